#include "clicktt_exchange/ui/clicktt_window.h"

#include "clicktt_exchange/ui/download_dialogs.h"
#include "data_store/desk.h"
#include "platform_adapters/ui/widgets.h"

#include <QStackedWidget>

namespace {

constexpr QSize window_size(1040, 660);

Button* make_start_button(const QString& name, const QString& caption, const QString& picture,
                          const QString& tooltip)
{
    auto* button = new Button(name, caption, {.tooltip = tooltip, .picture = picture, .role = Role::primary});
    button->setIconSize({48, 48});
    button->setMinimumSize(380, 88);
    return button;
}

} // namespace

ClickttWindow::ClickttWindow(Desk& desk, QWidget* parent)
    : Window("FORM_CLICKTT_ABGLEICH", "Form1", Frame::without_close_box, parent), desk_(desk),
      pages_(named<QStackedWidget>("Pageframe1")), upload_page_(named<QWidget>("Page2"))
{
    set_background("schweiz_0");
    setLayout(column({pages_}));
    pages_->addWidget(make_start_page());
    pages_->addWidget(upload_page_);
    fit_to_screen(window_size);
}

QWidget* ClickttWindow::make_start_page()
{
    auto* tournament = make_start_button("cmd_neues_Turnier", "Neues Turnier  u. Aktualisieren", "download2",
                                         "Neues Turnier  und Aktualisierung der Click-tt Teilnehmer-Daten !");
    auto* upload = make_start_button("Cmd_Upload_Clicktt", "Upload nach Click-tt", "upload2",
                                     "Click-tt  xml - Datei für Upload erstellen !");
    auto* end = make_start_button("Cmd_Beenden", "Beenden  ", "exit", "zurück zum Hauptmenü");
    on_click(upload, this, &ClickttWindow::enter_upload_page);
    on_click(end, this, &QDialog::accept);

    auto* buttons = column({Stretch(), tournament, upload, end, Stretch()});
    buttons->setSpacing(2 * spacing::margin);
    auto* page = named<QWidget>("Page4");
    set_content(page, row({Stretch(), buttons, Stretch()}));
    return page;
}

void ClickttWindow::enter_upload_page()
{
    pages_->setCurrentWidget(upload_page_);
}

void ClickttWindow::update_participants()
{
    xml_Einlesen2(this, desk_.ordner, Einlesen::Neu_Einlesen);
}
