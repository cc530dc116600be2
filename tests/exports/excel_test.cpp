/*
 * Checks the Excel exports twice over: the sheets built directly from a job, and the page whose
 * buttons build and open them. The fixture writes three classes with their rounds; tests change
 * the tables, save them and read the resulting file back through SeenSheet. Cells are compared as
 * text, with a few styles picked out to show where the borders and colours end.
 */
#include "exports/ui/excel_page.h"
#include "tests/support/seen_sheet.h"
#include "tests/support/window_test.h"

using testing::ElementsAre;

namespace {

class ExcelExportTest : public WindowTest {
protected:
    ExcelExportTest()
    {
        // The last number is the sets needed to win. A class gets twice that less one set columns,
        // so 2 gives three and 4 gives seven.
        add_sample_class(ordner, "Herren", 4, 2);
        add_sample_class(ordner, "Mini", 2);
        add_sample_class(ordner, "Se'in/Sen", 2, 4);
        for (const char* ak : {"Herren", "Herren", "Se'in/Sen"})
            add_sample_round(ordner, ak);
    }

    void change_games(const QString& ak, int runde, const std::function<void(Spiel&)>& change)
    {
        auto spiele = ordner.runde(ak, runde);
        std::ranges::for_each(spiele, change);
        spiele.save();
    }

    void open_page()
    {
        page.enter();
        show_window(page);
    }

    QStringList last_rounds() const
    {
        return SeenSheet(opened_files.last()).column(xlsx::A, 1).filter("Runde");
    }

    // The title starts with an equals sign to show that it arrives as text and not as a formula.
    // Each class carries its name, its current round and the sets needed to win.
    const Blattauftrag auftrag{"=Pokal", {{"Herren", 2, 2}, {"Mini", 0, 3}, {"Se'in/Sen", 1, 4}}};
    // Constructed before the fixture's constructor body writes the samples, so the page has to
    // read the tables in enter().
    ExcelPage page{ordner};
};

TEST_F(ExcelExportTest, RanksThePresentParticipantsOfEachClass)
{
    auto teilnehmer = ordner.ch_Teiln();
    for (Teilnehmer& t : teilnehmer) {
        t.bilanz = " 1:1";
        // Numbers run on across the classes: 1 to 4 are Herren, 5 and 6 Mini, 7 and 8 Se'in/Sen.
        // Number 2 loses its row, and Mini, with nobody present, its whole block.
        t.fehlt = t.lfd_nr == 2 || t.ak == "Mini";
    }
    // With equal records the set difference decides: number 4 has 0, number 3 has -2 and number 1
    // has -5. A ball difference of 0 is shown blank, a set difference of 0 as a figure.
    teilnehmer[0].s_dif = -5;
    teilnehmer[2].s_dif = -2;
    teilnehmer[2].b_dif = -7;
    teilnehmer.save();

    const SeenSheet seen(excel_platzierung(ordner, auftrag));
    EXPECT_THAT(seen.rows().first(9),
                ElementsAre("=Pokal", "", "||Herren",
                            "Platz|Nr.|Name|Verein|Geb.Jahr| Bilanz | Bhz| fBhz|Satzdif|Balldif.",
                            "  1.|#4|Dachs Emil|TV Eichfeld|1964| 1:1|#0|#0|#0| ",
                            "  2.|#3|Weiß René|DJK Moorbach|1963| 1:1|#0|#0|#-2|#-7",
                            "  3.|#1|Öztal Jörg|SV Bergblick|1961| 1:1|#0|#0|#-5| ", "", "||Se'in/Sen"));
    EXPECT_EQ(seen.style("E4"), "9 bold FFFF80 right:thin bottom:medium");
    EXPECT_EQ(seen.style("F4"), "9 bold C8FFC8 right:thin bottom:medium");
    EXPECT_EQ(seen.style("A7"), "11 bold center right:thin bottom:medium");
    EXPECT_EQ(seen.height(3), 20);
}

TEST_F(ExcelExportTest, HeadsTheSetScoresWithTheAgeGroupThatTheFirstGameShares)
{
    change_games("Herren", 1, [](Spiel& s) { s.a.ak_group = s.b.ak_group = "Herren offen"; });
    // Only one side gets the group, so the two sides differ and the heading falls back to the
    // class name.
    change_games("Se'in/Sen", 1, [](Spiel& s) { s.a.ak_group = "Senioren 40"; });

    const SeenSheet seen(excel_spieleliste1(ordner, auftrag, Rundenwahl::ALL));
    EXPECT_THAT(seen.column(xlsx::D, 3),
                ElementsAre("Herren offen", "Name_A", "", "Öztal Jörg", "Birke Cleo", "", "Öztal Jörg",
                            "Birke Cleo", "", "", "Se'in/Sen", "Name_A", "", "Falke Hanna"));
    EXPECT_EQ(seen.rows().first(), "||=Pokal");
    EXPECT_EQ(seen.style("J4"), "9 bold FFFFE1 right:thin bottom:medium");
    EXPECT_EQ(seen.page(), "portrait centred");
}

TEST_F(ExcelExportTest, GivesEachClassItsOwnNumberOfSetColumns)
{
    change_games("Herren", 2, [](Spiel& s) {
        // The set score is one number, tens for side A and units for side B: 20 reads 2:0.
        s.saetze = 20;
        s.satz = {Satz{11, 9}, Satz{12, 10}};
    });
    // Without its round the class still gets a heading row, and that row ends at Satz7.
    ordner.remove(Runden_Dateiname("Se'in/Sen", 1));

    const SeenSheet seen(excel_spieleliste2(ordner, auftrag, Rundenwahl::AKTUELL));
    const QStringList rows = seen.rows();
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows[3].section(u'|', xlsx::J), "Sätze|  |Satz1|Satz2|Satz3");
    EXPECT_EQ(rows[5].section(u'|', xlsx::J), "2:0||11: 9|12:10| ");
    EXPECT_EQ(rows[10].section(u'|', -1), "Satz7");
    EXPECT_EQ(seen.style("N7"), "9 center right:thin bottom:medium");
    // Herren has its three sets in L to N, so O has no border; the seven sets of the other class
    // reach R.
    EXPECT_EQ(seen.style("O7"), "9");
    EXPECT_EQ(seen.style("R11"), "9 bold FFC8C8 right:thin bottom:medium");
    EXPECT_EQ(seen.page(), "landscape centred");
}

TEST_F(ExcelExportTest, EnteringMarksCompleteClassesAndBringsTheStandingsUpToDate)
{
    // Only the second round gets results, which leaves Herren without the mark for a complete
    // class.
    change_games("Herren", 2, [](Spiel& s) { s.saetze = 20; });
    change_games("Se'in/Sen", 1, [](Spiel& s) { s.saetze = 4; });
    auto teilnehmer = ordner.ch_Teiln();
    // Only the entry for the round changes, not the stored balance. The 1:0 expected in the sheet
    // therefore has to be worked out when the page is entered.
    teilnehmer[7].runde(1).pp = 1;
    teilnehmer.save();
    turniername_speichern(ordner, "Osterturnier");

    open_page();
    EXPECT_THAT(rows_of(page, "List1"), ElementsAre("Herren||4|2", "Mini||2|0", "Se'in/Sen|^|2|1"));
    for (const char* button : {"Cmd_Platz", "Cmd_Liste", "Cmd_Einzelsaetze"}) {
        click(page, button);
        EXPECT_THAT(take_texts(), ElementsAre("keine Disziplin ausgewählt !"));
    }

    double_click_cell(page, "List1", 2);
    click(page, "Cmd_Platz");
    ASSERT_EQ(opened_files.size(), 1);
    const QStringList rows = SeenSheet(opened_files[0]).rows();
    EXPECT_EQ(rows.first(), "Osterturnier");
    EXPECT_THAT(rows.value(4), HasText("  1.|#8|Zeder Ingo|DJK Moorbach|1968| 1:0"));
}

TEST_F(ExcelExportTest, AsksForTheRoundsUntilTheSingleSetsHaveBeenGivenAChoice)
{
    open_page();
    double_click_cell(page, "List1", 0);
    click(page, "Cmd_Einzelsaetze");
    // The first click only puts the question about the rounds; no file may appear yet.
    EXPECT_TRUE(opened_files.isEmpty());

    press(Qt::Key_Down);
    // Choosing the current round carries out the waiting export at once and gives the focus back
    // to its button.
    press(Qt::Key_Space);
    ASSERT_EQ(opened_files.size(), 1);
    EXPECT_THAT(last_rounds(), ElementsAre("Runde:  2"));
    EXPECT_EQ(focused(), "Cmd_Einzelsaetze");

    click(page, "Option1");
    // With no export waiting, a choice is merely kept. The next click on the list uses it without
    // asking, and the click after that asks again.
    EXPECT_EQ(opened_files.size(), 1);
    click(page, "Cmd_Liste");
    ASSERT_EQ(opened_files.size(), 2);
    EXPECT_THAT(last_rounds(), ElementsAre("Runde:  1", "Runde:  2"));
    EXPECT_FALSE(control(page, "Cont_Zusatz").isVisible());

    click(page, "Cmd_Liste");
    EXPECT_EQ(opened_files.size(), 2);
    EXPECT_EQ(focused(), "Option1");
}

} // namespace
