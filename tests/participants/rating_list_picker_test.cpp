#include "participants/ui/participant_window.h"
#include "participants/ui/rating_list_picker.h"
#include "platform_adapters/ui/list_view.h"
#include "tests/support/window_test.h"

#include <QComboBox>
#include <QHeaderView>

#include <memory>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RatingListPickerTest : public WindowTest {
protected:
    // The rows of the list as it opens.
    enum Row { adler, birke, lang_1, lang_2, oeztal };

    RatingListPickerTest()
    {
        write_rating_list(
            ordner, {{"Öztal", "Cleo", "TTC Ahorntal", "Nord", "w", "1970", "1800", "NU3"},
                     {"Birke", "Jörg", "SV Bergblick", "Süd", "m", "2009", "950", "NU2"},
                     {"Langer-Doppelname", "Anna", "Turnverein Eichfeld", "Süd", "w", "1990", "1100", ""},
                     {"Langer-Doppelname", "Anne", "Turnverein Eichfeld", "Süd", "w", "1990", "1200", ""},
                     {"Adler", "Emil", "Turnverein Eichfeld", "Süd", "m", "1985", "1500", "NU1"}});
    }

    void open()
    {
        picker = std::make_unique<RatingListPicker>(ordner, nullptr);
        show_window(*picker);
    }

    static int class_row(const QString& ak)
    {
        const std::vector<AkXcode> rows = ak_xcode_zeilen();
        return static_cast<int>(std::ranges::find(rows, ak, &AkXcode::ak) - rows.begin());
    }

    void pick(const QString& ak, std::initializer_list<Row> rows)
    {
        double_click_cell(*picker, "Ak_Wahl", class_row(ak));
        for (const Row row : rows)
            click_cell(*picker, "Grid1", row);
    }

    /// The last names in a grid.
    QString names(const QString& grid) const
    {
        QStringList names;
        for (const QString& row : rows_of(*picker, grid))
            names += row.section(u'|', 1, 1).section(u',', 0, 0).section(u'-', 0, 0);
        return names.join(u' ');
    }

    void on_heading(const QString& grid, int column, QTest::MouseAction action)
    {
        const QHeaderView* headings = control<ListView>(*picker, grid).horizontalHeader();
        QTest::mouseEvent(
            action, headings->viewport(), Qt::LeftButton, {},
            {headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2, 10});
    }

    std::unique_ptr<RatingListPicker> picker;
};

TEST_F(RatingListPickerTest, TheListsHaveTheRoomOfALaptopsScreen)
{
    open();
    const auto rows_shown = [&](const QString& name) {
        const auto& list = control<ListView>(*picker, name);
        return list.viewport()->height() / list.verticalHeader()->defaultSectionSize();
    };
    EXPECT_GE(rows_shown("Ak_Wahl"), 20);
    EXPECT_GE(rows_shown("Grid1"), 10);
    EXPECT_GE(rows_shown("Grid2"), 5);
}

TEST_F(RatingListPickerTest, EachClickOrKeyActsOnceAndTheFocusNever)
{
    add_sample_class(ordner, "Herren", 3);
    open();
    for (int i = 0; i < 12; ++i)
        type("\t");
    click_cell(*picker, "Grid1", birke, 1);
    EXPECT_THAT(take_texts(), IsEmpty());
    click_cell(*picker, "Grid1", birke);
    pick(byttv_marke, {});
    EXPECT_THAT(take_texts(),
                ElementsAre("Noch keine Altesklasse-Disziplin ausgewählt !", HasText("'BYTTV'")));

    pick("Herren", {});
    EXPECT_EQ(text_of(*picker, "Lbl_Disziplin"), "Herren");
    EXPECT_EQ(focused(), "Grid1");
    double_click_cell(*picker, "Grid1", oeztal);
    press(Qt::Key_Home);
    type("\n");
    press(Qt::Key_Down);
    for (int column = 8; column > 0; --column)
        press(Qt::Key_Left);
    press(Qt::Key_Down);
    EXPECT_EQ(names("Grid2"), "Öztal Adler Birke");
    EXPECT_EQ(row_of(*picker, "Grid2", 0), "-|Öztal,Cleo|TTC Ahorntal|Nord|w|1970|1800|NU3|Öztal");
    EXPECT_THAT(take_texts(), IsEmpty());

    click_cell(*picker, "Grid1", adler);
    EXPECT_THAT(take_texts(), ElementsAre("Spieler schon vorhanden ! "));
    double_click_cell(*picker, "Grid2", 0);
    EXPECT_EQ(names("Grid2"), "Adler Birke");
    EXPECT_EQ(row_of(*picker, "Ak_Wahl", class_row("Herren")), "Herren|2|3");
    type("\n\n\n");
    EXPECT_EQ(row_of(*picker, "Ak_Wahl", class_row("Herren")), "Herren|0|3");
    click_cell(*picker, "Grid1", adler);
    EXPECT_EQ(names("Grid2"), "Adler");

    press(Qt::Key_Escape);
    click(*picker, "Cmd_Abrechen");
    EXPECT_EQ(ordner.ch_Teiln().size(), 3);
    EXPECT_FALSE(ordner.contains(datei::Spieler_ttr));
}

TEST_F(RatingListPickerTest, FiltersAndSortsKeepEachOther)
{
    auto einstellungen = ordner.f_vari_ch();
    einstellungen.append({.daten = " süd", .ko_orv = "ORV", .zweck = "BEZ_FILTER"});
    einstellungen.save();
    open();
    EXPECT_EQ(names("Grid1"), "Adler Birke Langer Langer");
    on_heading("Grid1", 6, QTest::MouseDClick);
    EXPECT_EQ(names("Grid1"), "Adler Langer Langer Birke");

    control(*picker, "Cb_Verein").setFocus();
    type("t\n");
    EXPECT_EQ(names("Grid1"), "Adler Langer Langer");
    EXPECT_EQ(focused(), "Grid1");

    for (const QString box : {"Cb_Bezirk", "Cb_Verein"}) {
        control(*picker, box).setFocus();
        press(Qt::Key_Down);
        press(Qt::Key_Home);
        type("\n");
    }
    EXPECT_EQ(control<QComboBox>(*picker, "Cb_Verein").count(), 4);
    click(*picker, "Check_Ein_Aus");
    EXPECT_EQ(names("Grid1"), "Birke");
    click(*picker, "Option2");
    EXPECT_EQ(names("Grid1"), "Öztal Adler Langer Langer");

    for (int i = 0; i < 5; ++i)
        on_heading("Grid1", 1, QTest::MouseClick);
    EXPECT_THAT(take_texts(), ElementsAre("DblClick zum sortieren !"));
}

TEST_F(RatingListPickerTest, SavesInTheOrderShownAndRefusesThoseWhoAreThere)
{
    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer.append(
        {.lfd_nr = 1, .name = "Birke J.", .verein = "Alter Verein", .ak = "Herren", .internalnr = "NU2"});
    teilnehmer.append(
        {.lfd_nr = 2, .name = "Adler,Emil", .verein = "Turnverein Eic", .geb_jahr = "1985", .ak = "Herren"});
    teilnehmer.append({.lfd_nr = 3, .ak = "Damen", .internalnr = "NU3"}).deleted = true;
    teilnehmer.save();

    open();
    pick("Herren", {birke, adler});
    pick("Damen", {lang_1, lang_2, oeztal, adler});
    on_heading("Grid2", 6, QTest::MouseDClick);
    EXPECT_EQ(names("Grid2"), "Öztal Adler Langer Langer");
    click(*picker, "Cmd_Speichern");

    EXPECT_FALSE(picker->isVisible());
    EXPECT_THAT(
        take_texts(),
        ElementsAre("Langer-Doppelname,An  Turnverein Eic   Damen                  schon vorhanden ! ",
                    "Birke,Jörg Alter Verein   Herren                 schon vorhanden ! "));
    QStringList stored;
    for (const Teilnehmer& t : ordner.ch_Teiln())
        stored += QStringList{QString::number(t.lfd_nr),
                              t.name,
                              t.verein,
                              t.geb_jahr,
                              t.ak,
                              t.ttr,
                              t.internalnr,
                              t.age_group}
                      .join(u'|');
    EXPECT_THAT(stored.mid(3), ElementsAre("0|Öztal,Cleo|TTC Ahorntal|1970|Damen|1800|NU3|Damen",
                                           "0|Adler,Emil|Turnverein Eic|1985|Herren|1500|NU1|Herren",
                                           "0|Adler,Emil|Turnverein Eic|1985|Damen|1500|NU1|Damen",
                                           "0|Langer-Doppelname,An|Turnverein Eic|1990|Damen|1200||Damen"));
    QStringList persons;
    for (const Person& p : ordner.Spieler_ttr())
        persons += QStringList{p.internalnr, p.nachname, p.vorname, p.verein}.join(u'|');
    EXPECT_THAT(persons, ElementsAre("NU3|Öztal|Cleo|TTC Ahorntal", "NU1|Adler|Emil|Turnverein Eichfeld",
                                     "NU2|Birke|Jörg|SV Bergblick"));
    EXPECT_EQ(ordner.read(datei::Spieler_ttr).layout().size(), 23);
}

TEST_F(RatingListPickerTest, KeepsThePicksWhenSavingFails)
{
    const auto before = snapshot();
    for (int nth = 1;; ++nth) {
        restore(before);
        open();
        pick("Herren", {birke, adler});
        {
            const FailingWrite failing(nth);
            click(*picker, "Cmd_Speichern");
            if (!failing.happened())
                break;
        }
        EXPECT_THAT(take_texts(), ElementsAre(HasText(".dbf")));
        click(*picker, "Cmd_Speichern");
        EXPECT_THAT(take_texts(), IsEmpty());
        EXPECT_EQ(ordner.ch_Teiln().size(), 2);
        EXPECT_EQ(ordner.Spieler_ttr().size(), 2);
    }
}

TEST_F(RatingListPickerTest, TheParticipantWindowNumbersThePicksAndSurvivesADamagedList)
{
    add_sample_class(ordner, "Herren", 3);
    will_work_in("ch_inp_tln", [&](QWidget& window) {
        will_work_in("ctt_tln_wahl", [](QWidget& opened) {
            double_click_cell(opened, "Ak_Wahl", class_row("Damen"));
            click_cell(opened, "Grid1", oeztal);
            click(opened, "Cmd_Speichern");
        });
        click(window, "Cmd_ctt_Tln");

        write_rating_list(ordner, {}, "TTR");
        click(window, "Cmd_ctt_Tln");
        EXPECT_THAT(take_texts(), ElementsAre(HasText("hat kein Feld 'TTR'")));
        click(window, "Beenden");
    });
    ParticipantWindow::run(desk, nullptr);
    EXPECT_EQ(ordner.teilnehmer_der_klasse("Damen")[0].lfd_nr, 4);
}

} // namespace
