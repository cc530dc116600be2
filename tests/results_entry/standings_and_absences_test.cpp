/*
 * Walks through the standings and the absences pages of the same window. The standings are ranked
 * from results typed just before on the entry page, so that test passes through both pages. The
 * absence tests start from one mark set by a shared helper and follow it through saving,
 * discarding and a failed write. Marks live in the window until they are saved, and saving also
 * recounts ak_anz of the class.
 */
#include "tests/results_entry/main_window_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using StandingsPageTest = MainWindowTest;

class AbsencesPageTest : public MainWindowTest {
protected:
    // Enter twice leads from the page's buttons into the participants of the first class, Down to
    // the second one, and the space bar marks it. Nothing is stored on return: the record in
    // ordner is still without the mark.
    void mark_the_second_of_the_first_class()
    {
        open();
        click(window, "Cmd_Sonstiges");
        type("\n\n");
        press(Qt::Key_Down);
        type(" ");
    }
};

TEST_F(StandingsPageTest, OffersTheClassJustEnteredAndRanksItsNewResults)
{
    add_sample_class(ordner, "Damen", 4);
    add_sample_round(ordner, "Damen");
    open();
    // Herren is the second line, so the standings page can't arrive at it merely by offering the
    // first class.
    double_click_cell(window, "Page1/List1", 1);
    type("31\n23\n30\n");
    press(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(control(window, "Cmd_Urkunden").isVisible());
    EXPECT_EQ(text_of(window, "Label_Druck"), "nur Platzierung");
    type("\n");

    QStringList ranking;
    // Keeps columns 0, 1, 5 and 6. Winners come first, by set difference: 3 with 3:0, 1 with 3:1,
    // 5 with 3:2, then 7 with the bye. The losers follow with -1, -2 and -3 sets.
    for (const QString& row : rows_of(window, "Grid2"))
        ranking += row.section(u'|', 0, 1) + '|' + row.section(u'|', 5, 6);
    EXPECT_THAT(ranking, ElementsAre("1|3|1:0|0", "2|1|1:0|0", "3|5|1:0|0", "4|7|1:0|0", "5|2|0:1|1",
                                     "6|4|0:1|1", "7|6|0:1|1"));
    EXPECT_EQ(text_of(window, "Page2/Label2"), "Herren");

    // Choosing another line clears the old ranking at once, so it can't be taken for that of the
    // new choice. After a detour over the entry page without opening a class, Enter ranks Damen.
    click_cell(window, "Page2/List2", 1);
    EXPECT_THAT(rows_of(window, "Grid2"), IsEmpty());
    click(window, "Cmd_Input");
    click(window, "Cmd_Auswertung");
    type("\n");
    EXPECT_EQ(text_of(window, "Page2/Label2"), "Damen");
}

TEST_F(AbsencesPageTest, SavesTheMarksAndRecountsTheClass)
{
    mark_the_second_of_the_first_class();
    EXPECT_FALSE(control(window, "CmdHptGroup").isVisible());
    double_click_cell(window, "Grid_Tln_fehlt", 4, 5);
    EXPECT_FALSE(ordner.ch_Teiln()[1].fehlt);

    click(window, "Cmd_ok");
    press(Qt::Key_Escape);

    // Two marks of seven participants leave 5 in ak_anz.
    EXPECT_TRUE(ordner.ch_Teiln()[1].fehlt && ordner.ch_Teiln()[4].fehlt);
    EXPECT_EQ(ordner.klasse("Herren")->ak_anz, 5);
    EXPECT_EQ(focused(), "Cmd_fehlende");
}

TEST_F(AbsencesPageTest, AsksAboutUnsavedMarksAndKeepsThemWhenSavingFails)
{
    mark_the_second_of_the_first_class();
    // The answers are used in order: No at the change of class, then Yes for each of the two
    // Escapes.
    will_answer({QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes});
    double_click_cell(window, "List4", 0);
    EXPECT_THAT(take_texts(), ElementsAre("In Disziplin: 'Herren'  gab es Änderungen.  Speichern ?"));

    // The No has dropped the mark of the second participant; this one goes to the first. The write
    // fails at the first Escape, and the block ends before the second, which must ask again and
    // store the kept mark: 7 - 1 = 6.
    click(window, "Cmd_sperren");
    {
        const FailingWrite failing{QString("ch_Ak_ausw")};
        press(Qt::Key_Escape);
    }
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Änderungen.\n\nSpeichern ?"), HasText("ch_Ak_ausw")));
    press(Qt::Key_Escape);

    EXPECT_TRUE(ordner.ch_Teiln()[0].fehlt && !ordner.ch_Teiln()[1].fehlt);
    EXPECT_EQ(ordner.klasse("Herren")->ak_anz, 6);
}

} // namespace
