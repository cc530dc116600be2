/*
 * Builds the menu window and opens the others from it. Round creation, click-TT exchange, backup
 * and table editor run through exec() on top of the menu, while the main window becomes a second
 * page of `pages_` and the menu's own window grows around it. open_main_window() and
 * close_main_window() are a pair: the first notes the place, the second restores place and size.
 * An ended main window is kept in `ended_main_windows_` until a later opening finds that its code
 * can no longer be on the stack.
 */
#include "app_shell/ui/start_menu.h"

#include "app_shell/ui/backup_window.h"
#include "app_shell/ui/further_functions.h"
#include "app_shell/ui/table_editor.h"
#include "clicktt_exchange/ui/clicktt_window.h"
#include "data_store/desk.h"
#include "participants/ui/participant_window.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/widgets.h"
#include "swiss_rounds/ui/round_creation_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QStackedLayout>
#include <QThread>

namespace {

constexpr QSize menu_size(793, 574);

Button* make_task_button(const QString& name, const QString& caption, const QString& picture,
                         const QString& tooltip = {})
{
    Button* button = make_menu_button(name, caption, picture, tooltip, 190);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // Makes both columns equally wide.
    return button;
}

} // namespace

StartMenu::StartMenu(Desk& desk)
    : Window("Form_Start",
             "TT-Turnier  ( 9 bis 128 Teilnehmer  pro Altersklasse) im Schweizer System (Morvit)",
             Frame::with_close_box, nullptr),
      desk_(desk), pages_(new QStackedLayout(this)), menu_(named<QWidget>("ch_start1"))
{
    // Qt::Dialog contains the bit of Qt::Window, so clearing it takes that bit too, and Qt::Window
    // has to be added again.
    setWindowFlags((windowFlags() & ~Qt::Dialog) | Qt::Window | Qt::WindowMinimizeButtonHint);
    set_background("schweiz_0");
    set_content(menu_, column({make_header(), Stretch(),
                               row({make_pictures(),
                                    {make_buttons(), 1},
                                    new VerticalLabel("Lbl_Click_TT", "Click-TT  Version")}),
                               Stretch(), make_footer()}));
    pages_->addWidget(menu_);
    setFixedSize(menu_size);
    fit_to_screen(menu_size);
    // Found by the object name that make_buttons() gives it, so the two strings have to agree.
    menu_->findChild<Button*>("Command1")->setFocus();

    // Set anew on each activation: true while the main window's page hides the menu, false while
    // the menu shows.
    connect(this, &Window::activated, this, [this] { desk_.BCode_Orv = !menu_->isVisible(); });
}

QLayout* StartMenu::make_header()
{
    auto* title = column({make_label("Lbl_Turnier", "TT - Turnier", Role::title),
                          make_label("Lbl_System", "Schweizer System", Role::title)});
    title->setSpacing(0);
    return row({make_panel("Cont_Titel", row({make_picture("ch_start1_ico", "ch_start1"), title,
                                              make_label("Lbl_Morvit", "(Morvit)", Role::hint), Stretch(),
                                              make_picture("ch_flagge0", "ch_flagge0")}))});
}

QLayout* StartMenu::make_pictures()
{
    // Captures `tables` by value, since the gesture comes long after this function has returned.
    // "Gruppen" makes the editor offer a choice of tables instead of opening one.
    const auto leading_to = [this](const QString& name, const QString& tables) {
        QLabel* picture = make_picture(name, name);
        on_service_gesture(picture, [this, tables] { open_table_editor(tables); });
        return picture;
    };
    auto* pictures = column({leading_to("welo1", "ch_Ak_ausw"), leading_to("zarnquet1_z", "ch_Teiln"),
                             leading_to("tt_final", "Gruppen")});
    pictures->setContentsMargins(0, 0, spacing::margin, 0);
    return pictures;
}

QLayout* StartMenu::make_buttons()
{
    auto* participants = make_task_button("Command1", "   Eingabe der Teilnehmer   ", "input");
    auto* rounds = make_task_button(
        "Cmd_Gruppen_erstellen", "Spielfolge der Runden erstellen.", {},
        "Neue Runde einer Disziplin erstellen, Schiri-Zettel drucken, Spiele-Liste drucken.");
    auto* results = make_task_button("Cmd_Hpt", "Hauptprogramm", {}, "ohne Barcode-Scanner");
    auto* end = make_task_button("cmd_Beenden", "        Programm beenden     ", "exit");
    auto* backup = make_task_button("Backup", "           Backup / Restore        ", "backup",
                                    "Daten speichern / zurückladen.");
    auto* clicktt =
        make_task_button("Cmd_Neues_Turnier", "Neues Turnier - (Click-TT)   ", "clear",
                         "altes Turnier löschen  - Daten laden aus Click-tt XML-Datei  - Daten für "
                         "Uplink nach Click-tt aufbereiten.");
    auto* scanner = make_task_button(
        "Cmd_Hpt_BarCode", "Hauptprogramm für Bar-Code Scanner", {},
        "Wenn ein Bar-Code Laser angeschlossen ist, sind hier einige Vorsichtsmaßnahmen mit integriert, da "
        "Bar-Code Laser sonst jede vorhandene Eingabe, die den Fokus besitzen überschreiben.  (Schiri-Zettel mit "
        "eingeschaltetem Button \"BarCode\" ausdrucken ! )");

    on_click(participants, this, &StartMenu::open_participants);
    on_click(rounds, this, &StartMenu::open_round_creation);
    on_click(results, this, [this] { open_main_window(MainWindow::Mode::keyboard); });
    on_click(scanner, this, [this] { open_main_window(MainWindow::Mode::scanner); });
    on_click(clicktt, this, &StartMenu::open_clicktt);
    on_click(backup, this, &StartMenu::open_backup);
    // Accepting ends the exec() in run_program(), which then goes on to the shutdown.
    on_click(end, this, &QDialog::accept);
    press_on_escape(end);

    // On the left the road of a tournament, on the right what is needed besides.
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing::margin);
    // Fills the grid column by column with four rows each: `clicktt`, at place 5, lands in row 5 %
    // 4 = 1 and column 5 / 4 = 1.
    for (int place = 0; auto* button : {participants, rounds, results, end, backup, clicktt, scanner}) {
        grid->addWidget(button, place % 4, place / 4);
        ++place;
    }
    return grid;
}

QLayout* StartMenu::make_footer()
{
    auto* show_path = named<QCheckBox>("Check_path");
    auto* path =
        make_label("Lbl_Path", QDir::toNativeSeparators(QApplication::applicationDirPath()), Role::hint);
    // An explicitly hidden child stays hidden when its window is shown, so the path appears only
    // once the box is ticked.
    path->hide();
    connect(show_path, &QCheckBox::toggled, path, &QWidget::setVisible);
    return row({show_path, path, Stretch(), make_label("Lbl_Version", "Kwo  Version", Role::hint)});
}

void StartMenu::open_participants()
{
    ParticipantWindow::run(desk_, this);
}

void StartMenu::open_round_creation()
{
    // The menu follows each move of the window while exec() runs, so its own place is noted first.
    // pos() counts the frame in, as move() does.
    const QPoint own_place = pos();
    RoundCreationWindow window(desk_, this);
    // The menu stays hidden beneath the window wherever that goes.
    connect(&window, &RoundCreationWindow::moved, this, qOverload<const QPoint&>(&QWidget::move));
    window.exec();
    move(own_place);
}

void StartMenu::open_main_window(MainWindow::Mode mode)
{
    // Its inside: the frame goes while the main window is open.
    menu_place_ = geometry().topLeft();
    // The ended ones go now, unless this click came in through a loop of one of theirs. Not on a timer: that
    // would fire also while one of them waits for the focus to return from its box.
    const int level = QThread::currentThread()->loopLevel();
    // Holds the lowest loop level seen so far; starting from INT_MAX, the first call sets it. If
    // that was 2, a click arriving at level 3 comes through a nested loop and deletes nothing, and
    // the next one at level 2 clears the list.
    menu_loop_level_ = std::min(menu_loop_level_, level);
    if (level == menu_loop_level_)
        ended_main_windows_.clear();
    main_window_ = new MainWindow(desk_, mode, further_functions(desk_), this);
    // `button` is captured now, before the page changes, so that the focus can return to where it
    // was in the menu.
    connect(main_window_, &MainWindow::ended, this, [this, button = focusWidget()] {
        close_main_window();
        button->setFocus();
    });
    pages_->setCurrentIndex(pages_->addWidget(main_window_));
    // Only its own end button ends the main window.
    hold_frame(true);
    // The maximum still stands at the menu's size from setFixedSize() and would hold the window
    // small, so it is raised before the fitting. The size reached is then fixed in turn.
    setMaximumSize(MainWindow::wanted_size);
    fit_to_screen(MainWindow::wanted_size);
    setFixedSize(size());
    main_window_->open();
}

void StartMenu::close_main_window()
{
    // A second end, from a key that was on its way, finds the window gone already.
    if (!main_window_)
        return;
    desk_.BCode_Orv = false;
    // Keeps further signals of the ended window away from the menu. The lambda that called this
    // function belongs to the cut connection, but Qt keeps it alive until it returns.
    main_window_->disconnect(this);
    // Taking out the current page makes the menu the current one again; the main window itself is
    // not deleted by this.
    pages_->removeWidget(main_window_);
    main_window_->setEnabled(false);
    // The window also remains a child of the menu, yet is deleted once: members go before the base
    // class deletes its children, and a deleted child leaves its parent's list.
    ended_main_windows_.emplace_back(std::exchange(main_window_, nullptr));
    hold_frame(false);
    setFixedSize(menu_size);
    // `menu_place_` came from geometry(), which leaves the frame out, so setGeometry() is its
    // counterpart and not move().
    setGeometry({menu_place_, menu_size});
}

void StartMenu::open_clicktt()
{
    ClickttWindow(desk_, this).exec();
}

void StartMenu::open_backup()
{
    BackupWindow(desk_, this).exec();
}

void StartMenu::open_table_editor(const QString& tables)
{
    // The constructor reads a named table, so one that can't be read throws before the editor is
    // shown.
    TableEditor(desk_.ordner, tables, this).exec();
}
