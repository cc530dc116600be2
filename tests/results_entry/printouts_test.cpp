/*
 * Prints standings, game lists and referee slips from sample classes and examines the resulting
 * pages. Most tests work through the main window with clicks or keys, so they also cover which
 * list the options select and when printing is possible. The last one closes the circle by
 * scanning a printed slip page and typing the codes back into the window.
 */
#include "platform_adapters/ui/report/output.h"
#include "results_entry/platzierung_druck.h"
#include "swiss_rounds/druckklassen.h"
#include "swiss_rounds/schirizettel.h"
#include "tests/results_entry/main_window_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ResultsOnPaper = MainWindowTest;

TEST_F(ResultsOnPaper, TheStandingsPagePrintsWhatIsChosenWhileItShowsAClass)
{
    add_sample_round(ordner, "Herren");
    add_sample_round(ordner, "Herren");
    // With the file of round 2 gone, rounds 1 and 3 remain, and the game list must skip the gap.
    ordner.remove(Runden_Dateiname("Herren", 2));
    open();
    click(window, "Cmd_Auswertung");
    double_click_cell(window, "Page2/List2", 0);

    for (const char* option : {"Option3", "Option1", "Option2"}) {
        click(window, QString("Option_Dru_Group1/") + option);
        will_preview();
        click(window, "Drucken");
    }
    const QStringList standings = lines_of(previews.at(0));
    // Three lines above, one for each of the seven participants, one below.
    EXPECT_EQ(standings.size(), 3 + 7 + 1);
    EXPECT_EQ(standings.mid(3, 7), rows_of(window, "Grid2"));
    const QStringList games = lines_of(previews.at(1));
    // Two lines above, then for each of two rounds a heading and three games, then one below. The
    // bye of the seventh participant takes no line.
    EXPECT_EQ(games.size(), 2 + 2 * (1 + 3) + 1);
    EXPECT_THAT(games.filter("Runde"), ElementsAre("Runde 01", "Runde 03"));
    EXPECT_THAT(take_previews(),
                ElementsAre("platzieru: Platzierung Herren", "spiel_o_erg: Spieleliste Herren",
                            "spiel_u_saetze: Spieleliste Herren"));

    // After this click the output goes to the printer instead of the preview. The count stays at 1
    // after the single click in List2, because that leaves no class shown to print.
    click(window, "Page2/Check1");
    click(window, "Label_Druck");
    EXPECT_EQ(printed().size(), 1);
    click_cell(window, "Page2/List2", 0);
    click(window, "Label_Druck");
    EXPECT_EQ(printed().size(), 1);
}

TEST_F(ResultsOnPaper, TabbingFromTheGridToDruckenKeepsTheChosenList)
{
    add_sample_round(ordner, "Herren");
    open();
    click(window, "Cmd_Auswertung");
    type("\n");
    ASSERT_EQ(focused(), "Grid2");

    // One Tab leads from the grid to the options and another to Drucken; two Backtabs return to
    // the grid, so each call starts where the last one did.
    const auto print_from_the_grid = [&](std::initializer_list<Qt::Key> keys_on_the_options) {
        press(Qt::Key_Tab);
        for (const Qt::Key key : keys_on_the_options)
            press(key);
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), "Drucken");
        will_preview();
        press(Qt::Key_Space);
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        EXPECT_EQ(focused(), "Grid2");
    };
    // The first run keeps the standings, the next Up selects spiel_u_saetze, and one more Up
    // spiel_o_erg. That third result comes out only if the second choice survived the trip to the
    // grid and back.
    print_from_the_grid({});
    print_from_the_grid({Qt::Key_Up});
    print_from_the_grid({Qt::Key_Up});
    EXPECT_THAT(take_previews(),
                ElementsAre("platzieru: Platzierung Herren", "spiel_u_saetze: Spieleliste Herren",
                            "spiel_o_erg: Spieleliste Herren"));
    EXPECT_EQ(text_of(window, "Label_Druck"), "Spiele-Liste ohne Platzierung");
}

TEST(StandingsOnPaper, TheLongestNamesAndNumbersFitAsTheyAre)
{
    // Long names and wide numbers meet in one row, so no column can borrow room from a short
    // neighbour.
    const Teilnehmer longest{.lfd_nr = 999,
                             .name = "Wümmelmann-Maßmüller",
                             .verein = "MTV Wümmewiese",
                             .geb_jahr = "1999",
                             .fehlt = true,
                             .bilanz = "10:10",
                             .bhz = 999,
                             .fbhz = 9999,
                             .s_dif = -999,
                             .b_dif = -999};
    const std::vector<Platzierung> zeilen(3, {128, longest});
    EXPECT_THAT(squeezed_texts(platzieru({"Se'in/Sen", 10, zeilen})), IsEmpty());
}

TEST_F(ResultsOnPaper, WhatAScannerReadsOnAPrintedSlipOpensItsGame)
{
    add_sample_class(ordner, "Damen", 10);
    add_sample_round(ordner, "Damen");
    add_sample_round(ordner, "Damen");
    // The codes have to be stored in the round before zettel_spiele reads its games for the slips.
    schiri_codes_schreiben(ordner, *ordner.klasse("Damen"), 2);
    const std::vector<Spiel> spiele = zettel_spiele(ordner, "Damen", 2);
    report::put_out(nullptr, schirizettel(spiele, 3, report::BarcodeSettings()), {.preview = {}});

    open(MainWindow::Mode::scanner);
    QStringList opened;
    for (const QString& code : scan_barcodes(printed().at(0))) {
        // The steps are prepared before the code is typed, because its Enter opens the pop-up.
        // They end with Cmd_Abbruch, so the next code is typed into the main window again.
        in_popup([&](QWidget& popup) {
            opened += code + " " + text_of(popup, "Text1");
            click(popup, "Cmd_Abbruch");
        });
        type(code + "\n");
    }
    // Ten participants play five games a round, so round 2 holds games 6 to 10. In /CBBA-C the
    // letters BA give game 10 and the final C round 2, with A counting as 0.
    EXPECT_THAT(opened, ElementsAre("/CBBA-C 10", "/CBG-C 6", "/CBH-C 7", "/CBI-C 8", "/CBJ-C 9"));
}

} // namespace
