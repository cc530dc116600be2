#include "participants/teilnehmer_druck.h"
#include "participants/ui/participant_window.h"
#include "tests/support/paper_test.h"

#include <QComboBox>
#include <QJsonArray>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ParticipantPrintouts : public PaperTest {
protected:
    void open_with(const std::vector<Teilnehmer>& teilnehmer)
    {
        ordner.create<Teilnehmer>(datei::ch_Teiln, teilnehmer).save_whole();
        window = std::make_unique<ParticipantWindow>(desk, nullptr);
        show_window(*window);
    }

    /// The layout's name and its lines without headline and footer; of a row only the start number.
    QString outline_of(const QString& button)
    {
        will_preview();
        click(*window, button);
        QStringList outline = lines_of(previews.back());
        outline.first() = previews.back().name;
        outline.removeLast();
        for (QString& line : outline)
            line = line.section(u'|', 0, 0);
        return outline.join(u'/');
    }

    const Teilnehmer absent{.lfd_nr = 8, .name = "Fern", .ak = "Herren", .fehlt = true};
    const Teilnehmer marked{{.deleted = true}, 9, "Fort"};
    std::unique_ptr<ParticipantWindow> window;
};

TEST_F(ParticipantPrintouts, EachButtonPrintsThosePresentInItsOrder)
{
    open_with({{.lfd_nr = 3, .name = "Zeder", .verein = "TV Au", .ak = "Herren", .ttr = "980"},
               absent,
               {.lfd_nr = 1, .name = "Öztal", .verein = "tv au", .ak = "Damen", .ttr = "1200"},
               marked,
               {.lfd_nr = 2, .name = "Adler", .ak = "Herren"}});
    const QStringList list_before = rows_of(*window, "in_Grid1");

    EXPECT_EQ(outline_of("Cmd2_Druck"),
              "Tln_verein_g/Nr/ohne Verein  –  1 Teilnehmer/2/tv au  –  2 Teilnehmer/1/3");
    EXPECT_EQ(outline_of("Cmd3_Druck"),
              "Tln_alterskl_g/Nr/Damen  –  1 Teilnehmer/1/Herren  –  2 Teilnehmer/2/3");
    EXPECT_EQ(outline_of("Cmd4_Druck"), "Tln_allg_g/(nach Name sortiert)/Nr/2/1/3");
    EXPECT_EQ(outline_of("Cmd5_Druck"), "Tln_allg_g/(nach TTR sortiert)/Nr/1/3/2");
    EXPECT_EQ(outline_of("Cmd6_Druck"), "Tln_allg_g/(unsortiert)/Nr/3/1/2");

    EXPECT_EQ(rows_of(*window, "in_Grid1"), list_before);
    EXPECT_EQ(read_with_dbfread(ordner.path_of("ch_Tn_Copy.dbf"))["records"].toArray().size(), 3);
}

TEST_F(ParticipantPrintouts, AFilteredListPrintsEveryoneAndStaysFiltered)
{
    open_with(
        {sample_teilnehmer(1, "Herren"), sample_teilnehmer(2, "Damen"), sample_teilnehmer(3, "Herren")});
    for (const auto& [box, entry] : {std::pair{"Combo1", "Altersklasse"}, std::pair{"Combo2", "Herren"}}) {
        click(*window, box);
        press(Qt::Key_Home);
        for (int i = control<QComboBox>(*window, box).findText(entry); i > 0; --i)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
    }
    click_cell(*window, "in_Grid1", 1, 1);
    const QStringList filtered = rows_of(*window, "in_Grid1");
    ASSERT_EQ(filtered.size(), 2);

    EXPECT_EQ(outline_of("Cmd6_Druck"), "Tln_allg_g/(unsortiert)/Nr/1/2/3");
    EXPECT_EQ(rows_of(*window, "in_Grid1"), filtered);
    EXPECT_EQ(control<QTableView>(*window, "in_Grid1").currentIndex().row(), 1);
    EXPECT_EQ(text_of(*window, "Lbl_Filter_Anz"), "(2)");
}

TEST(ParticipantListOnPaper, TheLongestNamesFitAsTheyAre)
{
    const std::vector<Teilnehmer> teilnehmer(3, {.lfd_nr = 999,
                                                 .name = "Wümmelmann-Maßmüller",
                                                 .verein = "MTV Wümmewiese",
                                                 .geb_jahr = "1999",
                                                 .ak = "Se'in/Sen",
                                                 .ttr = "2999"});
    for (const Ordnung ordnung : {Ordnung::verein, Ordnung::ak, Ordnung::ttr})
        EXPECT_THAT(squeezed_texts(teilnehmerliste_druck(teilnehmer, ordnung)), IsEmpty());
}

TEST_F(ParticipantPrintouts, WithNobodyPresentABoxComesInPlaceOfThePreview)
{
    open_with({absent, marked});
    click(*window, "Cmd4_Druck");
    EXPECT_THAT(take_texts(), ElementsAre("Es wurden noch keine Altersklassen zugeordnet !"));
}

TEST_F(ParticipantPrintouts, TheToggleAsksForThePrinterOnlyWhenThePreviewPrints)
{
    open_with({sample_teilnehmer(1, "Herren")});
    click(*window, "Check_E1");
    will_work_in("PreviewForm", [this](QWidget&) {
        will_work_in("QPrintDialog", [](QWidget&) { press(Qt::Key_Escape); });
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
    });
    click(*window, "Cmd4_Druck");
    EXPECT_THAT(printed(), IsEmpty());
}

} // namespace
