/*
 * Keeps a stack of pages with the menu at index 0. `add_page` ties a menu button to a page: a
 * click fills and shows the page, and its `left` signal brings back the menu with the focus on
 * that button. The window also reports its own moves and resets a flag of the desk when it is
 * activated.
 */
#include "swiss_rounds/ui/round_creation_window.h"

#include "data_store/desk.h"
#include "data_store/ordnung.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/widgets.h"
#include "swiss_rounds/ui/print_page.h"
#include "swiss_rounds/ui/round_excel_page.h"
#include "swiss_rounds/ui/round_page.h"

#include <QStackedWidget>

namespace {

/// Just covers the start menu.
constexpr QSize window_size(795, 574);

} // namespace

RoundCreationWindow::RoundCreationWindow(Desk& desk, QWidget* parent)
    : Window("tab_erstellen", {}, Frame::without_close_box, parent), pages_(new QStackedWidget),
      create_button_(make_menu_button("Cmd_Gr_erstellen", "Spielfolge Ablauf &erstellen", "runden")),
      print_button_(make_menu_button("Cmd_Ausdrucke", "&Ausdrucke von den Runden", "drucker")),
      excel_button_(make_menu_button("Cmd_Excel", "           Excel      ", "exce1l",
                                     "Übernahme der Gruppen nach Excel"))
{
    i_tt_alle(desk.ordner);

    setLayout(column({pages_}));
    // Must be the first page added, since leaving any other page returns to index 0.
    pages_->addWidget(make_menu_page());
    add_page(create_button_, new RoundPage(desk));
    add_page(print_button_, new PrintPage(desk.ordner));
    add_page(excel_button_, new RoundExcelPage(desk.ordner));

    setFixedSize(window_size);
    fit_to_screen(window_size);
    create_button_->setFocus();
    // The desk is captured by reference and must therefore outlive the window.
    connect(this, &Window::activated, this, [&desk] { desk.BCode_Orv = false; });
}

// The base class handles the move first; listeners then get `pos()`, which for a window includes
// the frame.
void RoundCreationWindow::moveEvent(QMoveEvent* event)
{
    Window::moveEvent(event);
    emit moved(pos());
}

// Places the three buttons that the constructor's initialiser list has already created, so it
// cannot run before them.
QWidget* RoundCreationWindow::make_menu_page()
{
    auto* end = make_menu_button("Cmd_Beenden", "&Beenden u. Zurück", "exit");
    on_click(end, this, &QDialog::accept);
    press_on_escape(end);

    auto* title = make_label("Lbl_Ablauf", "Ablauf erstellen    -->    Ausdrucken.", Role::title);
    auto* hint = make_label(
        "Lbl_Zuordnung", "( Die Zuordnung der Spieler erfolgte schon durch die Eingabe der Altersklasse )");
    title->setAlignment(Qt::AlignCenter);
    hint->setAlignment(Qt::AlignCenter);

    auto* page = named<QWidget>("Page5");
    set_content(page, column({make_panel("Cont_Titel", column({title, hint})),
                              {make_menu({create_button_, print_button_, excel_button_, end}), 1}}));
    return page;
}

void RoundCreationWindow::add_page(Button* opener, TaskPage* page)
{
    pages_->addWidget(page);
    on_click(opener, this, [this, page] {
        // Filling comes before showing, so stale rows do not appear. The focus comes last, because
        // `enter` may just have chosen another focus proxy, as the print page does when it has no
        // classes.
        page->enter();
        pages_->setCurrentWidget(page);
        page->setFocus();
    });
    connect(page, &TaskPage::left, this, [this, opener] {
        pages_->setCurrentIndex(0);
        opener->setFocus();
    });
}
