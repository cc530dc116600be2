#include "participants/ui/participant_window.h"
#include "tests/support/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QTableView>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString new_mode = "Modus:  Neueingabe";
const QString change_mode = "Modus: ->Ändern";

class ParticipantWindowTest : public WindowTest {
protected:
    void open()
    {
        window = std::make_unique<ParticipantWindow>(desk, nullptr);
        show_window(*window);
    }

    /// Start numbers 1 to 3 are "Herren", 4 and 5 "Damen".
    void open_with_five()
    {
        add_sample_class(ordner, "Herren", 3);
        add_sample_class(ordner, "Damen", 2);
        open();
    }

    void change_record(int position, const std::function<void(Teilnehmer&)>& change) const
    {
        auto teilnehmer = ordner.ch_Teiln();
        change(teilnehmer[position]);
        teilnehmer.save();
    }

    /// Picks an entry of the open drop-down list by the arrow keys.
    void pick(const QString& box, const QString& entry) const
    {
        const int position = control<QComboBox>(*window, box).findText(entry);
        ASSERT_TRUE(position >= 0 && QApplication::activePopupWidget()) << entry.toStdString();
        press(Qt::Key_Home);
        for (int i = 0; i < position; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
    }

    void filter_by_class(const QString& ak) const
    {
        click(*window, "Combo1");
        pick("Combo1", "Altersklasse");
        pick("Combo2", ak);
    }

    QString text(const QString& name) const { return text_of(*window, name); }
    bool visible(const QString& name) const { return control(*window, name).isVisible(); }
    QString save_ink() const { return control(*window, "Cmd_ok").property("ink").toString(); }

    /// The start numbers in the list, as "1 2 3".
    QString listed() const
    {
        QStringList numbers;
        for (const QString& row : rows_of(*window, "in_Grid1"))
            numbers += row.section(u'|', 0, 0);
        return numbers.join(u' ');
    }

    std::unique_ptr<ParticipantWindow> window;
};

TEST_F(ParticipantWindowTest, AFieldIsEnteredFromTheKeyboardAlone)
{
    open();
    EXPECT_EQ(text("Modus_txt"), new_mode);
    EXPECT_EQ(text("Lbl_Filter_Anz"), "(---)");

    type("müller Jörg\ntSV Überlauf\nherren\n1520\n1988\n");
    EXPECT_EQ(save_ink(), "red");
    type("\n");
    EXPECT_EQ(save_ink(), "blue");

    // Club and class are taken over from here on.
    type("Weiß Anna\t\t\t\t\t\t\t \t ");
    click(*window, "in_name");
    type("\n\n\n980\n\n\nZeder Ingo\n\nSen AK40\n\n\n\n");
    type("   \n\n\n\n\n\n");

    EXPECT_THAT(rows_of(*window, "in_Grid1"), ElementsAre("1|Müller Jörg|TSV Überlauf|1988|Herren|1520|",
                                                          "2|Weiß Anna|TSV Überlauf||Herren|980|",
                                                          "3|Zeder Ingo|TSV Überlauf||Sen AK40||"));
    EXPECT_EQ(text("in_lfdnr"), "4");
    EXPECT_EQ(text("in_Anzahl"), "   3");
    EXPECT_EQ(focused(), "in_name");

    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ordner.ch_Teiln()[2].age_group, "Senioren 40");
    EXPECT_EQ(ordner.klasse("Herren")->ak_anz, 2);
    EXPECT_EQ(ordner.klasse("Sen AK40")->code_name, "#B");
    EXPECT_THAT(take_texts(), IsEmpty());
}

TEST_F(ParticipantWindowTest, ANameOfLettersThatTheTablesLackIsRefusedWithItsReason)
{
    open();
    type("王 小明\n\n\n\n\n\n");
    EXPECT_THAT(take_texts(),
                ElementsAre(HasText("Der Name ist leer !\n\nDie Zeichen \"王小明\" gibt es im")));
    EXPECT_THAT(rows_of(*window, "in_Grid1"), IsEmpty());

    type("Mu\u0308ller U\u0308we\n\n\n\n\n\n");
    EXPECT_THAT(rows_of(*window, "in_Grid1"), ElementsAre("1|Müller Üwe|||||"));
    EXPECT_THAT(take_texts(), IsEmpty());
}

TEST_F(ParticipantWindowTest, AChangeTouchesOnlyItsFieldsAndWarnsAboutClickTt)
{
    add_sample_class(ordner, "Herren", 4);
    add_sample_round(ordner, "Herren");
    change_record(1, [](Teilnehmer& t) {
        t.internalnr = "NU77";
        t.runde(1).pp = 1;
    });
    open();
    Teilnehmer expected = ordner.ch_Teiln()[1];
    EXPECT_EQ(expected.bilanz, " 1:0") << "opening computes the records";

    press(Qt::Key_Down);
    EXPECT_EQ(control(*window, "Text1").toolTip(), "Click-tt Nr:   NU77");
    EXPECT_FALSE(visible("Combo_nr"));
    type("\n");
    QApplication::clipboard()->setText("o'Neil \"*\"\nŁukasz und noch viel mehr");
    press(Qt::Key_V, Qt::ControlModifier);
    type("\n\nDamen\n\n\n\n");

    expected.name = "O'Neil \"*\" Lukasz un";
    expected.ak = expected.age_group = "Damen";
    EXPECT_EQ(ordner.ch_Teiln()[1].name, expected.name);
    EXPECT_EQ(ordner.ch_Teiln()[1], expected);
    EXPECT_THAT(take_texts(), ElementsAre(HasText("muß auch im Click-tt erfolgen.")));
    EXPECT_EQ(focused(), "in_Grid1");
    EXPECT_EQ(text("in_lfdnr"), "2");
}

TEST_F(ParticipantWindowTest, AFailedWriteKeepsTheEntry)
{
    open_with_five();
    press(Qt::Key_N, Qt::AltModifier);
    {
        const FailingWrite failing("ch_Teiln");
        type("Linde Gero\n\n\n\n\n\n");
    }
    EXPECT_THAT(take_texts(), ElementsAre(HasText("ch_Teiln.dbf")));
    EXPECT_EQ(save_ink(), "red");
    EXPECT_EQ(listed(), "1 2 3 4 5");

    type("\n");
    EXPECT_EQ(row_of(*window, "in_Grid1", 5), "6|Linde Gero|||||");
}

TEST_F(ParticipantWindowTest, NeverWritesOverAnotherParticipant)
{
    open_with_five();
    change_record(0, [](Teilnehmer& t) { t.lfd_nr = 77; });
    const auto before = snapshot();
    click(*window, "Cmd_ok");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("ch_Teiln.dbf")));

    click(*window, "SuchName");
    type("niemand\n");
    click(*window, "Cmd_ok");
    click(*window, "Cmd_markieren");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ParticipantWindowTest, StartNumbersOutsideTheRangeAreRefused)
{
    add_sample_class(ordner, "Herren", hoechste_lfd_nr);
    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer.append({.name = "Ohne Nummer"});
    teilnehmer.save();
    open();
    const auto before = snapshot();

    click(*window, "Cmd_ok");
    click(*window, "Check_Neu");
    EXPECT_EQ(text("in_lfdnr"), "-1");
    EXPECT_EQ(text("Note"), "Keine Lfd-Nr mehr frei !!!");
    type("Linde Gero\n\n\n\n\n\n");
    EXPECT_THAT(take_texts(), ElementsAre("Fehler wegen Lfdnr = 0.\n\nSpeichern abgebrochen !",
                                          "Keine Lfd-Nr mehr frei !!!"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ParticipantWindowTest, DropDownsFillTheirFieldsOnlyOnAChoice)
{
    open_with_five();
    click(*window, "Check_Neu");

    const std::pair<QString, QString> typed_and_taken[] = {{"3", "-1"}, {"x", "-1"}, {"42", "42"}};
    for (const auto& [typed, taken] : typed_and_taken) {
        press(Qt::Key_F4);
        type(typed + '\n');
        EXPECT_EQ(text("in_lfdnr"), taken);
        EXPECT_EQ(focused(), "in_name");
    }
    click(*window, "Combo_nr");
    pick("Combo_nr", "  8");
    EXPECT_EQ(text("in_lfdnr"), "8");

    type("\nTTC Neu");
    press(Qt::Key_Down, Qt::AltModifier);
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_EQ(text("in_verein"), "TTC Neu");
    click(*window, "in_verein_cb");
    pick("in_verein_cb", "SV Bergblick");
    EXPECT_EQ(text("in_verein"), "SV Bergblick");
    EXPECT_EQ(focused(), "in_verein");

    click(*window, "Check_alle_Ak");
    for (const QString& entry : {QString("Hobby"), byttv_marke}) {
        click(*window, "in_alterskl_cb");
        pick("in_alterskl_cb", entry);
        EXPECT_EQ(text("in_altersklasse"), "Hobby");
    }
    EXPECT_THAT(take_texts(), ElementsAre(HasText("'BYTTV'  ist keine Altersklasse !")));
}

TEST_F(ParticipantWindowTest, SortingSearchingAndPagingLoadTheParticipant)
{
    open_with_five();
    click(*window, "Check_Neu");
    QHeaderView* headings = control<QTableView>(*window, "in_Grid1").horizontalHeader();
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, {headings->sectionPosition(1) + 20, 10});
    EXPECT_EQ(listed(), "2 4 5 1 3");
    EXPECT_TRUE(control<QAbstractButton>(*window, "Option2_Name").isChecked());
    EXPECT_EQ(text("Modus_txt"), change_mode);
    EXPECT_EQ(text("in_lfdnr"), "5");

    click(*window, "SuchLfdNr");
    EXPECT_EQ(listed(), "1 2 3 4 5");
    type("9\n");
    EXPECT_EQ(focused(), "SuchLfdNr");
    EXPECT_EQ(text("Lbl_Filter_Anz"), "(---)");

    click(*window, "SuchVerein");
    type("tsv überlauf   ");
    EXPECT_EQ(text("in_lfdnr"), "2") << "a full field searches by itself";
    EXPECT_EQ(focused(), "in_Grid1");
    EXPECT_EQ(text("SuchLfdNr"), "");

    click(*window, "Option7_unsort");
    const std::pair<const char*, const char*> moves[] = {{"vs_cmdNext", "3"},   {"vs_CmdPlus", "5"},
                                                         {"vs_cmdPrior", "4"},  {"vs_cmdTop", "1"},
                                                         {"vs_cmdBottom", "5"}, {"vs_CmdMinus", "1"}};
    for (const auto& [button, lfd_nr] : moves) {
        click(*window, button);
        EXPECT_EQ(text("in_lfdnr"), lfd_nr) << button;
    }
}

TEST_F(ParticipantWindowTest, TheLampsShowWhetherTheFilterIsOn)
{
    const auto expect_list = [this](const QString& numbers, bool filtered) {
        EXPECT_EQ(listed(), numbers);
        EXPECT_EQ(visible("Image_lampe"), filtered);
        EXPECT_EQ(visible("Image_Excel_Lampe"), filtered);
        EXPECT_EQ(text("Check_Filter_ein"), filtered ? "Filter \"AUS\"" : "Filter \"EIN\"");
    };
    open_with_five();
    filter_by_class("Damen");
    expect_list("4 5", true);
    EXPECT_EQ(text("Lbl_Filter_Anz"), "(2)");

    click(*window, "Check_Neu");
    type("Linde Gero\n\n\n\n\n\n");
    expect_list("1 2 3 4 5 6", false);
    const QJsonArray values = read_with_dbfread(ordner.path_of("tmp_Filter1.dbf"))["records"].toArray();
    EXPECT_EQ(values[0].toObject(), (QJsonObject{{"AK", "-ohne-"}, {"ANZ", "  1"}}));

    click(*window, "Combo2");
    pick("Combo2", "-ohne-");
    expect_list("6", true);
    EXPECT_EQ(text("Modus_txt"), change_mode);

    click(*window, "Check_Filter_ein");
    expect_list("1 2 3 4 5 6", false);
    type("\n\n\nDamen\n\n\n\n");
    expect_list("", true);

    window->close();
    EXPECT_EQ(ordner.klasse("Damen")->ak_anz, 3);
}

TEST_F(ParticipantWindowTest, MarkedParticipantsGoOnlyAfterYes)
{
    open_with_five();
    click(*window, "Löschen_Pack");
    EXPECT_THAT(take_texts(), ElementsAre("Keine Markierung vorhanden !"));

    click(*window, "Check_Neu");
    click(*window, "Cmd_markieren");
    EXPECT_FALSE(ordner.ch_Teiln()[4].deleted) << "the first press only leaves new mode";
    press(Qt::Key_L, Qt::AltModifier);
    filter_by_class("Herren");
    click(*window, "Cmd_markieren");

    will_answer({QMessageBox::No, QMessageBox::Yes});
    click(*window, "Löschen_Pack");
    EXPECT_EQ(take_boxes().at(0).preset, QMessageBox::No);
    EXPECT_EQ(listed(), "1 2 3 4 5");
    EXPECT_EQ(text("Combo1"), "kein Filter");

    click(*window, "Löschen_Pack");
    EXPECT_THAT(take_texts(),
                ElementsAre("    2  Teilnehmer mit Löschmarkierung !\n\nDaten wirklich löschen ?",
                            "    2   Teilnehmer gelöscht !"));
    EXPECT_EQ(listed(), "2 3 4");
    EXPECT_EQ(text("in_lfdnr"), "2");
    click(*window, "Check_Neu");
    EXPECT_EQ(text("in_lfdnr"), "5");
}

TEST_F(ParticipantWindowTest, DeletingShowsWhatTheTableHoldsWhicheverWriteFails)
{
    add_sample_class(ordner, "Herren", 1);
    change_record(0, [](Teilnehmer& t) { t.deleted = true; });
    const auto before = snapshot();
    for (int nth = 1, failed = true; failed; ++nth) {
        restore(before);
        open();
        const FailingWrite failing(nth);
        will_answer({QMessageBox::Yes});
        click(*window, "Löschen_Pack");
        failed = failing.happened();
        EXPECT_THAT(take_texts().last(), HasText(failed ? "Die Datei" : "gelöscht"));
        EXPECT_EQ(listed(), ordner.ch_Teiln().empty() ? "" : "1");
    }
    EXPECT_EQ(text("Modus_txt"), new_mode);
    EXPECT_EQ(text("in_lfdnr"), "1");
    click(*window, "Check_Neu");
    EXPECT_TRUE(control<QAbstractButton>(*window, "Check_Neu").isChecked()) << "there is nobody to change";
}

TEST_F(ParticipantWindowTest, ClassesAreRenamedOneAfterTheOtherWhateverTheFilter)
{
    add_sample_class(ordner, "Mini", 1);
    open_with_five();
    filter_by_class("Herren");
    will_work_in("ak_rename", [this](QWidget& merge) {
        EXPECT_THAT(rows_of(merge, "Grid1"), ElementsAre("|Damen|2", "|Herren|3", "|Mini|1"));
        will_answer({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No});
        type("Herren\nJungen\n");
        press(Qt::Key_Delete);
        type("\n\n");
        EXPECT_THAT(take_texts(), ElementsAre("\"Damen\"  wird nach: \"Herren\"  umbenannt !",
                                              "\"Herren\"  wird nach: \"Jungen\"  umbenannt !",
                                              "\"Mini\"  wird entfernt !"));
        EXPECT_THAT(rows_of(merge, "Grid1"), ElementsAre("|Jungen|5", "|Mini|1"));
        EXPECT_FALSE(control(merge, "Cmd_Speichern").isEnabled());

        press(Qt::Key_Escape);
        will_answer({QMessageBox::Yes});
        type("\t\tHerren\n\n\n\n");
    });
    click(*window, "Image1");

    EXPECT_EQ(listed(), "2 3 4 5 6");
    EXPECT_EQ(text("in_lfdnr"), "2");
    EXPECT_EQ(ordner.klasse("Herren")->ak_anz, 5);
    EXPECT_EQ(ordner.klasse("Damen")->max_runden, 0);
    click(*window, "Beenden");
    EXPECT_FALSE(ordner.klasse("Damen"));
}

TEST_F(ParticipantWindowTest, AMergeOfClassesWithRoundsSaysThatTheyAreLostAndPresetsNo)
{
    add_sample_class(ordner, "Herren", 4);
    add_sample_class(ordner, "Damen", 4);
    add_sample_round(ordner, "Damen");
    add_sample_round(ordner, "Damen");
    open();
    will_work_in("ak_rename", [this](QWidget& merge) {
        will_answer({QMessageBox::No});
        type("Herren\n\n\n");
        click(merge, "Cmd_Ende");
    });
    click(*window, "Image1");

    const std::vector<SeenBox> boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(
        boxes[0].text,
        "\"Damen\"  wird nach: \"Herren\"  umbenannt !\n\n"
        "ACHTUNG: Die schon erstellten Runden werden NICHT übernommen !\n"
        "\"Damen\": 2 Runden\n\n"
        "Die Klasse beginnt wieder mit Runde 1. Die Spiele der alten Runden gehen nicht "
        "in die Tabelle und nicht in den Click-tt Upload ein: dort stehen sie unter 'Nicht übernommene Spiele'.");
    EXPECT_EQ(boxes[0].preset, QMessageBox::No);
    EXPECT_EQ(ordner.teilnehmer_der_klasse("Damen").size(), 4);
    EXPECT_EQ(ordner.klasse("Damen")->akt_runde, 2);
}

TEST_F(ParticipantWindowTest, StaysShutWithoutItsEditBuffer)
{
    ordner.remove(datei::gnd_g_ch);
    ParticipantWindow::run(desk, nullptr);
    EXPECT_THAT(take_texts(),
                ElementsAre("FILE: 'gnd_g_ch.dbf'  fehlt !\n\nEingabe-Programm wird abgebrochen !"));
}

TEST_F(ParticipantWindowTest, AFailedUpkeepIsToldAndLetsTheUserOut)
{
    open();
    type("Linde Gero\n\nHerren\n\n\n\n");
    const FailingWrite failing("ch_Ak_ausw");
    press(Qt::Key_Escape);
    EXPECT_THAT(take_texts(), ElementsAre(HasText("ch_Ak_ausw.dbf")));
    EXPECT_FALSE(window->isVisible());
}

} // namespace
