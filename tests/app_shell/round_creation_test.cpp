/*
 * Checks that the start menu moves along with the window for new rounds and goes back to its own
 * place once that window has closed.
 */
#include "app_shell/ui/start_menu.h"
#include "tests/support/window_test.h"

namespace {

using RoundCreationTest = WindowTest;

TEST_F(RoundCreationTest, TheStartMenuFollowsTheWindowAndReturnsToItsPlace)
{
    StartMenu menu(desk);
    show_window(menu);
    menu.move(20, 30);

    will_work_in("tab_erstellen", [&](QWidget& window) {
        EXPECT_EQ(menu.pos(), window.pos());
        window.move(200, 100);
        EXPECT_EQ(menu.pos(), QPoint(200, 100));
        press(Qt::Key_Escape);
    });
    click(menu, "Cmd_Gruppen_erstellen");

    EXPECT_EQ(menu.pos(), QPoint(20, 30));
}

} // namespace
