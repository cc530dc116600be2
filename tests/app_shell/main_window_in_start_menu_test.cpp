/*
 * Checks how the main window opens within the start menu's own window and how it ends again.
 * Opening makes the menu wider and takes its frame away; ended() gives back the old size and the
 * focus on the button. The tests drive this with clicks, keys and emitted signals.
 */
#include "app_shell/ui/start_menu.h"
#include "tests/support/window_test.h"

#include <QDialog>

using testing::ElementsAre;

namespace {

using MainWindowInStartMenuTest = WindowTest;

TEST_F(MainWindowInStartMenuTest, EscStoresATypedResultAndTheFrameNeitherEndsNorMovesTheMainWindow)
{
    add_sample_class(ordner, "Herren", 4);
    add_sample_round(ordner, "Herren");
    StartMenu menu(desk);
    show_window(menu);
    const QSize menu_size = menu.size();
    EXPECT_FALSE(menu.windowFlags().testFlag(Qt::FramelessWindowHint));

    click(menu, "Cmd_Hpt");
    EXPECT_GT(menu.width(), menu_size.width());
    // One Return before the score leads to the first game and two lead to the second, as the
    // stored 31 and 23 show at the end.
    type("\n31");
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), "Cmd_Hpt");
    EXPECT_EQ(menu.size(), menu_size);

    click(menu, "Cmd_Hpt");
    const QPoint place = menu.geometry().topLeft();
    EXPECT_TRUE(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
    type("\n\n23");
    EXPECT_FALSE(menu.close());
    menu.move(place + QPoint(40, 30));
    menu.setWindowState(Qt::WindowMinimized);
    // The window system reports moves and state changes later, as events, so the test waits for
    // the old place to come back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.geometry().topLeft() == place; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.windowState() == Qt::WindowNoState; }));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(focused(), "Grid1") << "the typed score is still open";

    press(Qt::Key_Escape);
    EXPECT_FALSE(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(menu.close());
    const auto spiele = ordner.runde("Herren", 1);
    EXPECT_THAT((std::array{spiele[0].saetze, spiele[1].saetze}), ElementsAre(31, 23));
}

TEST_F(MainWindowInStartMenuTest, TwoEndsThatArriveTogetherEndItOnce)
{
    StartMenu menu(desk);
    show_window(menu);
    const QSize menu_size = menu.size();
    click(menu, "Cmd_Hpt");
    auto& main_window = control<MainWindow>(menu, "FORM_CH_HAUPT");
    emit main_window.ended();
    // Uses the same window again, so the first end must not have destroyed it yet.
    emit main_window.ended();
    EXPECT_EQ(menu.size(), menu_size);
    EXPECT_EQ(focused(), "Cmd_Hpt");

    click(menu, "Cmd_Hpt_BarCode");
    EXPECT_GT(menu.width(), menu_size.width());
}

TEST_F(MainWindowInStartMenuTest, AMainWindowThatEndsUnderItsOwnBoxLivesUntilTheBoxHasClosed)
{
    StartMenu menu(desk);
    show_window(menu);
    click(menu, "Cmd_Hpt");
    auto& ended = control<MainWindow>(menu, "FORM_CH_HAUPT");
    // The box is a child of the main window and lives on the stack. Deleting its parent during
    // exec() would delete the box as well, under its own running loop.
    QDialog box(&ended);
    box.setObjectName("Kasten");
    will_work_in("Kasten", [&](QWidget&) {
        emit ended.ended();
        // Opens the next main window while the old one must still live, so that the two addresses
        // compared at the end can't be the same.
        click(menu, "Cmd_Hpt");
        box.reject();
    });
    box.exec();
    EXPECT_FALSE(box.isVisible()) << "the box and its main window are still there";
    EXPECT_NE(&control<MainWindow>(menu, "FORM_CH_HAUPT"), &ended);
}

TEST_F(MainWindowInStartMenuTest, TheExportPagesNeedAClass)
{
    StartMenu menu(desk);
    show_window(menu);
    click(menu, "Cmd_Hpt");
    click(menu, "Cmd_Sonstiges");
    for (const char* button : {"Cmd_Html", "Cmd_Excel"}) {
        click(menu, button);
        EXPECT_THAT(take_texts(), ElementsAre("Noch keine Diszipline vorhanden !"));
    }
}

} // namespace
