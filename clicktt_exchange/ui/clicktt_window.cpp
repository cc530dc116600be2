/*
 * Leads the user through the click-TT exchange on a stack of pages, of which one is in front at a
 * time. The tournament page and the upload page both can request an update; it reads a newer
 * download, then matches the participants while an empty page is shown. If the matching needs the
 * user, the matching page comes to the front and its signal resumes the work later. Either way the
 * update ends on the page where it began, which is remembered in between.
 */
#include "clicktt_exchange/ui/clicktt_window.h"

#include "clicktt_exchange/aktualisierung.h"
#include "clicktt_exchange/ui/download_dialogs.h"
#include "clicktt_exchange/ui/matching_page.h"
#include "clicktt_exchange/ui/tournament_page.h"
#include "clicktt_exchange/ui/upload_page.h"
#include "data_store/desk.h"
#include "participants/lfd_nr.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/widgets.h"

#include <QStackedWidget>

namespace {

constexpr QSize window_size(1160, 660);

// The warning about start numbers comes first and does not replace the closing report. The line
// with the count is left out when nobody was added.
void report_update(QWidget* parent, const Zugang& zugang, QMessageBox::Icon icon)
{
    if (!zugang.alle_nummeriert)
        message::show(parent, {lfd_nr_max_erreicht});

    QString text = "Aktualisierung abgeschlossen !";
    if (zugang.anz_tln_hinzu > 0)
        text += "\n\n" + right_aligned(zugang.anz_tln_hinzu, 4) + "  Teilnehmer hinzugefügt !";
    message::show(parent, {text, "INFO:", icon});
}

} // namespace

ClickttWindow::ClickttWindow(Desk& desk, QWidget* parent)
    : Window("FORM_CLICKTT_ABGLEICH", "Form1", Frame::without_close_box, parent), desk_(desk),
      pages_(named<QStackedWidget>("Pageframe1"))
{
    setLayout(column({pages_}));
    // The first widget added to a QStackedWidget becomes the current one, so the window opens on
    // the start page.
    pages_->addWidget(make_start_page());
    pages_->addWidget(tournament_page_ = make_tournament_page());
    pages_->addWidget(upload_page_ = new UploadPage(desk_.ordner));
    pages_->addWidget(matching_page_ = new MatchingPage(desk_.ordner));
    pages_->addWidget(empty_page_ = named<QWidget>("Page5"));
    on(upload_page_, &UploadPage::update_requested, this, &ClickttWindow::update_participants);
    connect(upload_page_, &UploadPage::finished, this, &QDialog::accept);
    on(matching_page_, &MatchingPage::finished, this, &ClickttWindow::finish_matching);

    // Set by hand once, since the pages were added before the signal was connected. From then on
    // the background follows the page in front.
    set_background("schweiz_0");
    connect(pages_, &QStackedWidget::currentChanged, this, [this] {
        set_background(pages_->currentWidget() == matching_page_ ? "bg_h10_blau" : "schweiz_0");
    });
    fit_to_screen(window_size);
}

QWidget* ClickttWindow::make_start_page()
{
    auto* tournament = make_menu_button("cmd_neues_Turnier", "Neues Turnier  u. Aktualisieren", "download2",
                                        "Neues Turnier  und Aktualisierung der Click-tt Teilnehmer-Daten !");
    auto* upload = make_menu_button("Cmd_Upload_Clicktt", "Upload nach Click-tt", "upload2",
                                    "Click-tt  xml - Datei für Upload erstellen !");
    auto* end = make_menu_button("Cmd_Beenden", "Beenden  ", "exit", "zurück zum Hauptmenü");
    on_click(tournament, this, [this] { pages_->setCurrentWidget(tournament_page_); });
    on_click(upload, this, &ClickttWindow::enter_upload_page);
    on_click(end, this, &QDialog::accept);

    auto* page = named<QWidget>("Page4");
    set_content(page, make_menu({tournament, upload, end}));
    return page;
}

QWidget* ClickttWindow::make_tournament_page()
{
    auto* page = new TournamentPage(desk_);
    on(page, &TournamentPage::update_requested, this, &ClickttWindow::update_participants);
    connect(page, &TournamentPage::finished, this, &QDialog::accept);
    return page;
}

void ClickttWindow::enter_upload_page()
{
    // The page is brought to the front before its two calls, so whatever they show appears over
    // the upload page and not over the start page.
    pages_->setCurrentWidget(upload_page_);
    upload_page_->info_aktualisieren();
    upload_page_->aufruf_click_tt();
}

void ClickttWindow::update_participants()
{
    // When the reading is cancelled or refused, the page in front stays and no matching starts.
    if (!xml_Einlesen2(this, desk_.ordner, Einlesen::Neu_Einlesen))
        return;
    // Must be stored before the empty page comes to the front, because afterwards the current
    // widget no longer tells where the update began.
    page1_page2_ = pages_->currentWidget();
    work_on_empty_page([this] { match_participants(); });
}

/// The work ends by bringing a page to the front. If it fails, the update can simply be started again.
void ClickttWindow::work_on_empty_page(const std::function<void()>& work)
{
    pages_->setCurrentWidget(empty_page_);
    // Draws the empty page at once. Without it the old page would stay visible during the work,
    // which keeps the event loop from painting.
    repaint();
    if (!guarded(this, work))
        pages_->setCurrentWidget(page1_page2_);
}

void ClickttWindow::match_participants()
{
    const Abgleich abgleich = teilnehmer_abgleichen(desk_.ordner);
    // Here the update is only suspended: the function returns with the matching page in front, and
    // finish_matching completes it once that page has emitted its signal.
    if (abgleich == Abgleich::von_hand) {
        matching_page_->init_austausch_hand();
        pages_->setCurrentWidget(matching_page_);
        matching_page_->setFocus();
        return message::show(this, {"Handabgleich nötig !\n\nZuordnen:  Welche Spieler sind die Selben ?",
                                    "Zuordnung der Spieler:", message::information});
    }

    // The flag is true only for the outcome neue_personen. After matching by hand, the matching
    // page supplies it instead.
    const Zugang zugang = aktualisierung_abschliessen(desk_.ordner, abgleich == Abgleich::neue_personen);
    pages_->setCurrentWidget(page1_page2_);
    report_update(this, zugang, zugang.anz_tln_hinzu > 0 ? QMessageBox::NoIcon : message::information);
}

// Second half of an update that needed matching by hand. The page to return to is still the one
// stored by update_participants, although the matching page is in front now.
void ClickttWindow::finish_matching(bool var_alles_ok)
{
    work_on_empty_page([&] {
        const Zugang zugang = aktualisierung_abschliessen(desk_.ordner, var_alles_ok);
        pages_->setCurrentWidget(page1_page2_);
        report_update(this, zugang, QMessageBox::NoIcon);
    });
}
