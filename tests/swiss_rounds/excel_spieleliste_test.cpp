/*
 * Checks the game list for Excel twice: as a sheet made directly from chosen classes and rounds,
 * and through the window's page, where the user picks the classes. Both read the finished file
 * back with `SeenSheet`, so contents and formatting are judged as stored.
 */
#include "swiss_rounds/excel_spieleliste.h"
#include "swiss_rounds/ui/round_creation_window.h"
#include "tests/support/seen_sheet.h"
#include "tests/support/window_test.h"

using testing::ElementsAre;

namespace {

class RoundExcelTest : public WindowTest {
protected:
    RoundExcelTest()
    {
        add_sample_class(ordner, "Se'in/Sen", 7);
        add_sample_class(ordner, "Damen", 2);
        add_sample_class(ordner, "Mini", 2);
        add_sample_round(ordner, "Se'in/Sen");
        add_sample_round(ordner, "Se'in/Sen");
        add_sample_round(ordner, "Damen");
    }
};

TEST_F(RoundExcelTest, ListsThePlayableGamesOfEachClassInABlock)
{
    auto spiele = ordner.runde("Se'in/Sen", 2);
    // A score of 3 reads 0:3 and keeps its game in the list, while the locked game 005 drops out.
    // The bye of the seventh player has no line either.
    spiele[0].saetze = 3;
    spiele[1].sperr = true;
    spiele.save();

    // Mini has no round at all, so neither of its entries may leave a block or a gap.
    const KlassenRunde runden[] = {{"Mini", 0}, {"Se'in/Sen", 2}, {"Mini", 1}, {"Damen", 1}};
    const SeenSheet seen(excel_spieleliste(ordner, runden));
    const QString headings = "|Spiel|Nr.|Name_A|||Nr.|Name_B||Sätze";
    EXPECT_THAT(seen.rows(),
                ElementsAre("|||Se'in/Sen", headings, "Runde:  2",
                            "| 004|#1|Öztal Jörg|SV Bergblick|è|#5|Müller Frida|TTC Ahorntal|0:3",
                            "| 006|#3|Weiß René|DJK Moorbach|è|#4|Dachs Emil|TV Eichfeld|:", "", "|||Damen",
                            headings, "Runde:  1",
                            "| 001|#8|Zeder Ingo|DJK Moorbach|è|#9|Häher Anna|TV Eichfeld|:"));

    // J5 is the last game of the first block and carries its closing line; J6 below it is plain
    // again.
    for (const auto& [cell, style] : std::map<QString, QString>{
             {"D1", "12 bold italic bottom:medium"},
             {"A2", "9 bold right:thin bottom:medium"},
             {"H2", "9 bold center right:thin bottom:medium"},
             {"A3", "8 bold right:thin"},
             {"F4", "9 Wingdings center right:thin"},
             {"J5", "9 center right:thin bottom:medium"},
             {"J6", "11"},
         })
        EXPECT_EQ(seen.style(cell), style) << cell.toStdString();
    EXPECT_EQ(seen.height(3), 11.2);
    EXPECT_EQ(seen.height(4), 12.2);
    EXPECT_EQ(seen.page(), "portrait centred");
    EXPECT_EQ(seen.margins(), "0.2874 0.2874 0.2874 0.3274");
}

TEST_F(RoundExcelTest, ExportsEachClassWithTheRoundItHadWhenChosen)
{
    RoundCreationWindow window(desk, nullptr);
    show_window(window);
    click(window, "Cmd_Excel");
    EXPECT_THAT(rows_of(window, "Page6/List1"), ElementsAre("Damen|1", "Mini|", "Se'in/Sen|2"));
    click(window, "Page6/Cmd_Liste");
    EXPECT_THAT(take_texts(), ElementsAre("keine Disziplin ausgewählt !"));
    press(Qt::Key_Escape);

    // Return chooses Damen in the first row, and the choice outlasts leaving the page. The round
    // added afterwards must not change it: the list still shows round 1, not 2.
    click(window, "Cmd_Excel");
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    add_sample_round(ordner, "Damen");
    click(window, "Cmd_Excel");
    click(window, "Page6/Cmd_Liste");
    ASSERT_EQ(opened_files.size(), 1);
    const SeenSheet seen(opened_files[0]);
    EXPECT_THAT(seen.column(xlsx::A, 3), ElementsAre("Runde:  1", ""));
    EXPECT_LT(seen.width("B"), 5) << "fitted to the game numbers below the first headings";
}

} // namespace
