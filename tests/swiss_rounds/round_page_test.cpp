/*
 * Drives the page that creates the next round of a class, or its latest round again, through key
 * presses and clicks on named controls. A test first puts classes and rounds into the folder, then
 * calls open_page, acts, and compares labels, message boxes and stored files. offer() condenses
 * the state of the page into one string. Answers to questions are queued with will_answer before
 * the click that asks them.
 */
#include "swiss_rounds/ui/round_creation_window.h"
#include "tests/support/window_test.h"
#include "tests/swiss_rounds/ergebnisse.h"

#include <QCheckBox>
#include <QSpinBox>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RoundPageTest : public WindowTest {
protected:
    void open_page()
    {
        show_window(window);
        press(Qt::Key_E, Qt::AltModifier);
    }

    /// A class "Herren" of eight whose rounds are complete or open as given.
    void add_rounds(std::initializer_list<bool> complete)
    {
        add_sample_class(ordner, "Herren", 8);
        // Round numbers follow the position in the list, starting at 1: {false, true} leaves round
        // 1 open and plays round 2. An empty list gives a class without rounds.
        for (int runde = 1; const bool played : complete) {
            add_sample_round(ordner, "Herren");
            if (played)
                runde_spielen(ordner, "Herren", runde);
            ++runde;
        }
    }

    /// What OK would create; empty while it is disabled.
    QString offer() const
    {
        const QString shown = text_of(window, "Lbl_Disziplin") + ' ' + text_of(window, "Lbl_Runde_neu");
        return control(window, "Cmd_ok").isEnabled() ? shown : QString();
    }

    bool visible(const QString& name) const { return control(window, name).isVisible(); }
    bool sets_locked() const { return !control(window, "Option2").isEnabled(); }

    RoundCreationWindow window{desk, nullptr};
};

TEST_F(RoundPageTest, CreatesARoundFromTheKeyboard)
{
    add_sample_class(ordner, "Herren", 9);
    add_sample_class(ordner, "Ältere", 4);
    add_sample_class(ordner, "Fort", 1);
    auto teilnehmer = ordner.ch_Teiln();
    // Rows lie in the order in which the classes were added: 0 to 8 Herren, 9 to 12 Ältere, 13
    // Fort. Ältere drops to three present entrants and Fort to none, which keeps Fort out of the
    // list.
    teilnehmer[9].fehlt = teilnehmer[13].fehlt = true;
    teilnehmer.save();
    desk.BCode_Orv = true;

    open_page();
    EXPECT_FALSE(desk.BCode_Orv);
    EXPECT_THAT(rows_of(window, "List1"), ElementsAre("Ältere|3", "Herren|9"));
    EXPECT_EQ(offer(), "");

    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(offer(), "Herren Runde 01");
    EXPECT_EQ(text_of(window, "Lbl_max_Runden"), "( max Runden = 06 )");
    type("\n\n");

    const auto boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Spieleliste der Runde: 01 für Herren erstellt !");
    EXPECT_EQ(boxes[0].timeout_ms, 4000);
    EXPECT_TRUE(ordner.hat_runde("Herren", 1));
    EXPECT_TRUE(visible("Cont_erledigt"));
    EXPECT_EQ(offer(), "");
    EXPECT_EQ(focused(), "List1");

    // Round 1 now exists but has no results, so round 2 is not offered and the info label appears
    // instead.
    press(Qt::Key_Space);
    EXPECT_THAT(rows_of(window, "List2"), ElementsAre("Runde 01|"));
    EXPECT_FALSE(visible("Cont_erledigt"));
    EXPECT_TRUE(visible("Lbl_erlaubt_Info"));
    EXPECT_EQ(offer(), "");

    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), "Cmd_Gr_erstellen");
    type("\n");
    EXPECT_THAT(rows_of(window, "List2"), IsEmpty());
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RoundPageTest, OnlyTheLatestRoundCanBeCreatedAgainAndOnlyAfterAYes)
{
    add_rounds({false, true});
    open_page();
    click_cell(window, "List1", 0);
    EXPECT_THAT(rows_of(window, "List2"), ElementsAre("Runde 01|", "Runde 02|^"));
    // Round 3 is offered although round 1 is still open, because the completeness of the latest
    // round decides. The caret in the second column marks a complete round.
    EXPECT_EQ(offer(), "Herren Runde 03");
    EXPECT_TRUE(sets_locked());

    click_cell(window, "List2", 0);
    EXPECT_EQ(offer(), "");
    EXPECT_FALSE(sets_locked());
    click_cell(window, "List2", 1);
    EXPECT_TRUE(sets_locked());

    const auto before = snapshot();
    will_answer({QMessageBox::No});
    click(window, "Cmd_ok");
    EXPECT_THAT(take_boxes(), ElementsAre(testing::Field(&SeenBox::preset, QMessageBox::No)));
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(offer(), "Herren Runde 02");

    // After the yes the pairing itself fails. That refusal must leave the files as they were and
    // withdraw the offer.
    will_answer({QMessageBox::Yes});
    click(window, "Cmd_ok");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("nochmals"), HasText("Keine Paarungen")));
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(offer(), "");
}

TEST_F(RoundPageTest, TheRoundBeforeOneJustCreatedIsNotOfferedAgain)
{
    add_rounds({true});
    open_page();
    click_cell(window, "List1", 0);
    click(window, "Cmd_ok");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("02 für Herren erstellt")));

    // The class is not clicked again, so the page must have taken in round 2 from the creation
    // itself; otherwise round 1 would still pass for the latest.
    click_cell(window, "List2", 0);
    EXPECT_EQ(offer(), "");
}

TEST_F(RoundPageTest, ClickBallGoesWithTwoWinningSetsOnly)
{
    add_rounds({});
    open_page();
    click_cell(window, "List1", 0);
    EXPECT_FALSE(visible("Check_Click_Ball"));
    click(window, "Option2");
    click(window, "Check_Click_Ball");
    click(window, "Cmd_ok");

    click_cell(window, "List1", 0);
    EXPECT_EQ(text_of(window, "Label_GSatz"), "2-Gewinnsätze Einstellung");
    EXPECT_TRUE(control<QCheckBox>(window, "Check_Click_Ball").isChecked());

    // While round 1 is the latest round, its winning sets can still be changed. Going from 2 to 4
    // must clear click_ball although the box was ticked before.
    click_cell(window, "List2", 0);
    click(window, "Option4");
    will_answer({QMessageBox::Yes});
    click(window, "Cmd_ok");
    EXPECT_EQ(ordner.klasse("Herren")->t2_5satz, 4);
    EXPECT_FALSE(ordner.klasse("Herren")->click_ball);
    // One message for the first creation, then the question and the message for the second.
    EXPECT_EQ(take_texts().size(), 3);
}

TEST_F(RoundPageTest, RaisingTheMaximumAllowsAnotherRoundAtOnce)
{
    add_rounds({true, true, true, true, true});
    open_page();
    click(window, "Cmd_Max_Runden");
    // Without a class there is nothing to apply the number to, so the entry stays open.
    type("6\n");
    EXPECT_TRUE(visible("Cont_MaxRu")) << "no class is chosen";

    click_cell(window, "List1", 0);
    EXPECT_EQ(offer(), "");
    click(window, "Cmd_Max_Runden");
    type("6\n");
    EXPECT_FALSE(visible("Cont_MaxRu"));
    EXPECT_EQ(offer(), "Herren Runde 06");

    // Five rounds already exist, so an entry of 4 ends up as 5, and no sixth round is on offer.
    click(window, "Cmd_Max_Runden");
    type("4\n");
    EXPECT_EQ(text_of(window, "Lbl_max_Runden"), "( max Runden = 05 )");
    EXPECT_EQ(offer(), "");
}

TEST_F(RoundPageTest, TheMaximumRunsFromFourToTenAlsoForAClassThatPlansFewer)
{
    add_sample_class(ordner, "Klein", 3);
    open_page();
    click_cell(window, "List1", 0);
    click(window, "Cmd_Max_Runden");
    // This refers to the live control, so the second check reads the value after the key press.
    // Pressing Down at 4 must change nothing, which shows that 4 is the lower limit.
    const auto& spinner = control<QSpinBox>(window, "Spinner1");
    EXPECT_EQ(spinner.value(), 4);
    press(Qt::Key_Down);
    EXPECT_EQ(spinner.value(), 4);
    EXPECT_EQ(spinner.maximum(), 10);
}

TEST_F(RoundPageTest, ADamagedRoundCanBeCreatedAgainAndAFailedWriteRepeated)
{
    add_rounds({true});
    files::replace(ordner.path_of("Herren_ru01.dbf"), "kaputt");
    open_page();
    click_cell(window, "List1", 0);
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Herren_ru01.dbf")));
    click_cell(window, "List2", 0);

    will_answer({QMessageBox::Yes, QMessageBox::Yes});
    {
        // The failure lasts only for this block. The second click on OK finds the round still
        // chosen, asks again, uses up the second yes and succeeds.
        const FailingWrite failing("ch_Teiln");
        click(window, "Cmd_ok");
    }
    EXPECT_THAT(take_texts(), ElementsAre(HasText("nochmals"), HasText("ch_Teiln.dbf")));
    EXPECT_FALSE(visible("Cont_erledigt"));

    click(window, "Cmd_ok");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("nochmals"), HasText("erstellt !")));
    EXPECT_EQ(kurz(ordner.runde("Herren", 1)), "1: 1-8, 2: 2-7, 3: 3-6, 4: 4-5");
}

} // namespace
