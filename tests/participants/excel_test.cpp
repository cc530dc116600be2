/*
 * Checks the participant lists written as Excel sheets, both by calling the list functions
 * directly and by clicking through the participant window. The fixture stores one small table in
 * the tournament folder, and the tests read the finished sheets back as rows of text, styles and
 * page settings. Tests that need click-TT data add it themselves, because one of them first checks
 * what happens without it.
 */
#include "participants/excel_felder.h"
#include "participants/excel_teilnehmer.h"
#include "participants/ui/participant_window.h"
#include "tests/support/seen_sheet.h"
#include "tests/support/window_test.h"

#include <QComboBox>

using testing::ElementsAre;

namespace {

class ParticipantExcelTest : public WindowTest {
protected:
    ParticipantExcelTest()
    {
        std::vector<Teilnehmer> alle{
            {.lfd_nr = 1, .name = "Zeder", .verein = "TTC", .geb_jahr = "1990", .ak = "Herren", .ttr = "987"},
            {.lfd_nr = 2, .name = "Öztal", .verein = "ttc", .geb_jahr = "1971", .ak = "Damen", .ttr = "1200"},
            {.lfd_nr = 3, .name = "=Adler", .verein = "TTC", .ak = "Herren", .ttr = "1200"},
            {.lfd_nr = 4, .name = "Birke", .verein = "SV", .ak = "Damen", .fehlt = true},
            {.lfd_nr = 5, .name = "Pirol", .ak = "Damen"},
        };
        // Number 5 is deleted and number 4 is marked fehlt. The ready-made lists show 5 and leave
        // out 4; the export from the window does the opposite.
        alle[4].deleted = true;
        ordner.create<Teilnehmer>(datei::ch_Teiln, alle).save();
    }

    /// Zeder plays in two classes; click-TT doesn't know Birke.
    void link_with_clicktt()
    {
        auto teilnehmer = ordner.ch_Teiln();
        teilnehmer[0].internalnr = "NU1";
        teilnehmer[1].internalnr = "NU2";
        teilnehmer[3].internalnr = "NU";
        // Shares NU1 with number 1, so the long names must list that person once, not once per
        // class.
        teilnehmer.append({.lfd_nr = 6, .name = "Zeder", .ak = "Senioren", .internalnr = "NU1"});
        teilnehmer.save();

        const SpielerTtr personen[] = {
            {{.nachname = "Zeder-Lindenau",
              .vorname = "Hans",
              .verein = "TTC Ahorntal",
              .internalnr = "NU1"}},
            {{.nachname = "Öztal", .internalnr = "NU2"}},
        };
        ordner.create<SpielerTtr>(datei::Spieler_ttr, personen).save();
    }

    // Takes the rows by value because replaceInStrings changes the list in place. Blanks inside
    // names go too, so expected texts have to be written without them.
    static QStringList squeezed(QStringList rows) { return rows.replaceInStrings(" ", ""); }

    const QString long_names = desk.anzeige.hauptordner() + "/Langname_Spieler_fuer_Urkunden.xlsx";
};

TEST_F(ParticipantExcelTest, CountsEachClubOfThosePresent)
{
    turniername_speichern(ordner, "Osterturnier");
    const SeenSheet seen(Excel_tln(ordner).value());
    QStringList rows = squeezed(seen.rows());
    EXPECT_THAT(rows.first(4),
                ElementsAre("||AusdrucknachVerein", "", "|Verein|LfdNr|Name|Geb.Jahr|Altersklasse|QTTR|Anz.",
                            "||#5|Pirol||Damen||#1"));
    // TTC and ttc count as separate clubs. The club name stands on the first row of its group and
    // the count on the last, so number 3 has no count and number 1 carries #2. The leading = of a
    // name must survive as text.
    EXPECT_THAT(rows.mid(4, 3), testing::UnorderedElementsAre("|ttc|#2|Öztal|1971|Damen|1200|#1",
                                                              "|TTC|#3|=Adler||Herren|1200",
                                                              "||#1|Zeder|1990|Herren|987|#2"));
    // The total is the sum of the club counts, 1 + 1 + 2, without the absent participant.
    EXPECT_THAT(rows.mid(7), ElementsAre("|||||gesamtAnzahl:||#4"));
    EXPECT_EQ(seen.style("H4"), "10 bold bottom:medium");
    EXPECT_EQ(seen.style("A3"), "10");
    EXPECT_EQ(seen.page(), "portrait centred grid");
    EXPECT_EQ(seen.header(), "Osterturnier" + QString(68, u' ') + "26.04.25");
}

TEST_F(ParticipantExcelTest, EachButtonOpensItsOwnList)
{
    ParticipantWindow window(desk, nullptr);
    show_window(window);
    // The orders are by club, name, TTR and number. Ö sorts before P, and TTR runs downward by
    // value with blanks last, so 1200 precedes 987. The closing empty entry of the first list is
    // its total row, which has nothing in column C.
    for (const auto& [button, numbers] : std::map<QString, QStringList>{
             {"Cmd3_Excel", {"#5", "#2", "#3", "#1", ""}},
             {"Cmd4_Excel", {"#3", "#2", "#5", "#1"}},
             {"Cmd5_Excel", {"#3", "#2", "#1", "#5"}},
             {"Cmd6_Excel", {"#1", "#2", "#3", "#5"}},
         }) {
        click(window, button);
        ASSERT_EQ(opened_files.size(), 1);
        // takeFirst empties the list again, so the size check holds on each pass.
        EXPECT_EQ(SeenSheet(opened_files.takeFirst()).column(xlsx::C, 4), numbers) << button.toStdString();
    }

    const SeenSheet seen(Excel_tln_6(ordner));
    EXPECT_EQ(seen.rows().value(3), "#1||#1|Zeder               |TTC           |1990|Herren   |987 ");
    // Row 7 is the last of the four participants, who start in row 4.
    EXPECT_EQ(seen.style("A7"), "8");
    EXPECT_EQ(seen.style("H7"), "10 center bottom:medium");
    EXPECT_EQ(seen.header(), "26.04.25");
}

TEST_F(ParticipantExcelTest, WithoutParticipantsAListIsItsTitleAtMost)
{
    ordner.create<Teilnehmer>(datei::ch_Teiln).save();
    EXPECT_FALSE(Excel_tln(ordner));
    EXPECT_EQ(SeenSheet(Excel_tln_3(ordner)).rows().size(), 1);
    EXPECT_EQ(SeenSheet(Excel_tln_4(ordner)).rows().size(), 1);
}

TEST_F(ParticipantExcelTest, ExportsTheChosenFieldsOfTheListedParticipants)
{
    ParticipantWindow window(desk, nullptr);
    show_window(window);
    will_work_in("fld_list_1excel", [](QWidget& dialog) {
        // With no field chosen yet, this click must leave the dialog open and its list complete.
        click(dialog, "Cmd_Excel");
        EXPECT_EQ(rows_of(dialog, "List1").size(), 79);
        for (const int field : {5, 0, 6})
            double_click_cell(dialog, "List1", field);
        control<QComboBox>(dialog, "Combo1").setCurrentText("TTR");
        click(dialog, "Check_Gitter");
        click(dialog, "Cmd_Excel");
        press(Qt::Key_Escape);
    });
    click(window, "Cmd_nach_Exel");

    ASSERT_EQ(opened_files.size(), 1);
    const SeenSheet seen(opened_files[0]);
    // Columns follow the order of picking. Sorting by TTR here compares text: blanks come first
    // and "1200" precedes "987". Which of the two 1200 rows comes first is left open.
    EXPECT_THAT(seen.rows(),
                ElementsAre("Ttr|Lfd_nr|Fehlt", "    |#4|Ja", HasText("1200"), HasText("1200"), "987 |#1"));
    EXPECT_EQ(seen.style("C1"), "9 bold right:hair bottom:medium");
    EXPECT_EQ(seen.style("C5"), "11 right:hair");
    EXPECT_EQ(seen.page(), "portrait grid");
    EXPECT_EQ(ordner.read("Excel_Dat.dbf").size(), 4);
}

TEST_F(ParticipantExcelTest, UnsortedKeepsTheOrderOfTheListAndOnlyTheFirstColumnsAreFitted)
{
    Feldauswahl auswahl{.sortierung = ExcelSortierung::unsortiert};
    for (const xbase::Field& feld : waehlbare_felder(ordner))
        auswahl.felder += feld.name;
    const auto alle = ordner.ch_Teiln();

    // The rows are passed as 3, 1, an order that no sorting by number upward would give.
    const SeenSheet seen(excel_spez1(ordner, {alle[2], alle[0]}, auswahl));
    EXPECT_THAT(seen.column(xlsx::A, 2), ElementsAre("#3", "#1"));
    // CA is column 79, the last one when every selectable field is exported. Widths are fitted up
    // to AL, column 38, and no further.
    EXPECT_EQ(seen.style("CA3"), "11 right:hair");
    EXPECT_GT(seen.width("AL"), 0);
    EXPECT_EQ(seen.width("AM"), 0);
}

TEST_F(ParticipantExcelTest, TheHiddenGestureSavesTheLongNamesOrKeepsTheOlderFile)
{
    ParticipantWindow window(desk, nullptr);
    show_window(window);
    service_gesture(window, "Cmd6_Excel");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Keine Teilnehmer mit Altersklasse")));

    // Has to follow the first gesture, which expects the message given while no participant has an
    // internalnr.
    link_with_clicktt();
    // No leaves no file behind, the first Yes saves it, and the second Yes meets the failing write
    // below.
    will_answer({QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes});
    service_gesture(window, "Cmd6_Excel");
    EXPECT_FALSE(QFile::exists(long_names));
    service_gesture(window, "Cmd6_Excel");
    EXPECT_THAT(take_texts().last(), HasText("gespeichert !"));

    const FailingWrite locked("Langname");
    service_gesture(window, "Cmd6_Excel");
    EXPECT_THAT(take_texts().last(), HasText("kann nicht geschrieben werden"));
    // The failed write leaves the earlier file readable. Name and club come from the click-TT
    // record, hence TTC Ahorntal instead of TTC, and a missing first name leaves its cell empty.
    EXPECT_THAT(squeezed(SeenSheet(long_names).rows()),
                ElementsAre("Name|Verein|Nachname|Vorname", "Öztal||Öztal|",
                            "HansZeder-Lindenau|TTCAhorntal|Zeder-Lindenau|Hans"));
    EXPECT_TRUE(opened_files.isEmpty());
}

} // namespace
