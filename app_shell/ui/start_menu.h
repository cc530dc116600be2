#pragma once

#include "platform_adapters/ui/window.h"
#include "results_entry/ui/main_window.h"

#include <climits>
#include <memory>
#include <vector>

struct Desk;
class QStackedLayout;

/// `ch_start1`, the only way to every other window. Closing it ends the program.
class StartMenu : public Window {
    Q_OBJECT

public:
    explicit StartMenu(Desk& desk);

private:
    QLayout* make_header();
    QLayout* make_pictures();
    QLayout* make_buttons();
    QLayout* make_footer();

    void open_participants();
    void open_round_creation();
    void open_main_window(MainWindow::Mode mode);
    void close_main_window();
    void open_clicktt();
    void open_backup();
    void open_table_editor(const QString& tables);

    Desk& desk_;
    QStackedLayout* pages_; ///< The menu, and above it the main window while that is open.
    QWidget* menu_;
    MainWindow* main_window_ = nullptr;
    /// Main windows that have ended. A key may have ended one while a box of its own was about to open or
    /// close, so its code can still be on the stack: they go when the menu opens the next one.
    std::vector<std::unique_ptr<MainWindow>> ended_main_windows_;
    int menu_loop_level_ = INT_MAX; ///< Where the menu's own clicks arrive.
    QPoint menu_place_;             ///< Where the window stood before it grew for the main window.
};
