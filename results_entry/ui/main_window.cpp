/*
 * Holds the pages in one stack and decides which is in front. Switching away from a page with
 * unsaved input goes through `leave_page`, which can refuse, and then `bring_to_front` sets the
 * menu bar to suit the new page. The results page and the "Sonstiges" menu exist from the start,
 * while the standings and further pages are built on first use and then kept. `open` has to be
 * called after construction: it fills `aTT_ausw_`, the class list that the results and standings
 * pages share.
 */
#include "results_entry/ui/main_window.h"

#include "data_store/desk.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/widgets.h"
#include "platform_adapters/ui/window.h"
#include "results_entry/ui/absences_page.h"
#include "results_entry/ui/class_list.h"
#include "results_entry/ui/results_page.h"
#include "results_entry/ui/standings_page.h"

#include <QDir>
#include <QStackedWidget>

namespace {

/// A click leaves the focus where it is, so that a typed score is judged once, by the button's action.
Button* make_bar_button(const QString& name, const QString& caption, const QString& picture,
                        const QString& tooltip = {})
{
    auto* button = new Button(name, caption, {.tooltip = tooltip, .picture = picture, .role = Role::primary});
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

MainWindow::MainWindow(Desk& desk, Mode mode, FurtherFunctions functions, QWidget* parent)
    : QWidget(parent), desk_(desk), mode_(mode), functions_(std::move(functions)),
      pages_(named<QStackedWidget>("PFrame1")), results_(new ResultsPage(desk, aTT_ausw_)),
      results_button_(make_bar_button("Cmd_Input", "&Eingabe Ergebnisse", "ergebnis")),
      standings_button_(make_bar_button("Cmd_Auswertung", "&Auswertung + Ausdrucke", "drucker")),
      other_functions_button_(make_bar_button("Cmd_Sonstiges", "&Sonstiges", "lampe")),
      certificate_buttons_(new QWidget)
{
    setObjectName("FORM_CH_HAUPT");
    setAutoFillBackground(true);
    // The bar and the menu page must exist before `bring_to_front` below, which hides or shows the
    // one and compares with the other.
    menu_bar_ = make_menu_bar();
    other_functions_ = make_other_functions();
    pages_->addWidget(results_);
    pages_->addWidget(other_functions_);
    setLayout(column({menu_bar_, {pages_, 1}}));
    layout()->setSpacing(0);
    bring_to_front(results_);
    connect(results_, &ResultsPage::round_opened, this, [this](const QString& ak) {
        // Kept even while there is no standings page, so that `standings` can pass it on when it
        // builds the page.
        proposed_class_ = ak;
        if (standings_)
            standings_->propose(ak);
    });
}

QWidget* MainWindow::make_menu_bar()
{
    Button* end = make_bar_button("Cmd_ende", "&BEENDEN", "exit");
    Button* certificates =
        make_bar_button("Cmd_Urkunden", {}, "urkunde",
                        "Überträgt die Langnamen der Click-TT Teilnehmer für einen WORD-Serienbrief nach " +
                            QDir::toNativeSeparators(desk_.anzeige.hauptordner() + "/__Urkunden_Daten.csv") +
                            ".  Bei anderen Teilnehmern müssen Vor- und "
                            "Nachname beim Drucken von Hand getauscht und ergänzt werden.");
    Button* certificates_help =
        make_bar_button("Cmd_Info_Urkunde", {}, "help0", "Info zum erstellen eines Serienbriefes mit WORD.");
    certificate_buttons_->setLayout(row({certificates, certificates_help}));

    on_click(results_button_, this, &MainWindow::show_results);
    on_click(standings_button_, this, &MainWindow::show_standings);
    on_click(other_functions_button_, this, &MainWindow::show_other_functions);
    // The program ends only if the page in front agrees to be left; otherwise the click has no
    // effect beyond what that page tells the user.
    on_click(end, this, [this] {
        if (leave_page())
            emit ended();
    });
    press_on_escape(end);
    // These buttons are visible only with the standings page in front, so `standings` returns the
    // page the user is looking at.
    on_click(certificates, this, [this] { functions_.urkunden(this, standings().tmp_Platz()); });
    on_click(certificates_help, this, [this] { functions_.info_urkunden(this); });

    return make_panel("CmdHptGroup", row({results_button_, standings_button_, other_functions_button_, end,
                                          Stretch(), certificate_buttons_}));
}

QWidget* MainWindow::make_other_functions()
{
    Button* absences =
        make_menu_button("Cmd_fehlende", "fehlende Teilnehmer sperren", "fehlt",
                         "Der Fehlende wird gesperrt und wird in der neuen Auslosung nicht mehr "
                         "berücksichtigt.  Schon gespielte Spiele werden beibehalten.");
    Button* html = make_menu_button("Cmd_Html", "Als HTML-Datei speichern", "html",
                                    "Für die Veröffentlichung im Internet.");
    Button* duration = make_menu_button("Cmd_Turnierdauer",
                                        "Turnierdauer   ------------   Anzahl fehlende Ergebnisse", "uhr");
    Button* excel = make_menu_button("Cmd_Excel", "Nach Excel übernehmen.", "exce1l",
                                     "ACHTUNG:  Excel öffnet sich automatisch für die Übergabe.");
    // The last argument tells whether the page needs a class: the HTML and Excel pages do, the
    // absences and the duration open without one.
    connect_further_page(
        absences, [this] { return new AbsencesPage(desk_.ordner); }, false);
    connect_further_page(html, functions_.html, true);
    connect_further_page(duration, functions_.turnierdauer, false);
    connect_further_page(excel, functions_.excel, true);

    auto* page = named<QWidget>("Page3");
    set_content(page, column({make_label("Label1", "Sonstiges", Role::title),
                              {make_menu({absences, html, duration, excel}), 1}}));
    // Focus given to the page goes to its first entry, so the keyboard works as soon as
    // `show_other_functions` has run.
    page->setFocusProxy(absences);
    return page;
}

/// The page is built when it is first wanted: most runs never see most pages.
void MainWindow::connect_further_page(Button* button, const FurtherFunctions::MakePage& make,
                                      bool needs_a_class)
{
    // Without a maker the button stays in the menu but gets no action.
    if (!make)
        return;
    on_click(button, this, [this, button, make, needs_a_class] {
        // Tested at each click and before the page is built, since classes can be added while the
        // program runs.
        if (needs_a_class && desk_.ordner.ch_Ak_ausw().empty())
            return message::show(this, {.text = "Noch keine Diszipline vorhanden !", .title = "ACHTUNG:"});
        // The button is the key to its page. The entry is assigned after `make` has returned, so a
        // maker that throws leaves it null and the next click tries again.
        FurtherPage*& page = further_pages_[button];
        if (!page)
            page = add_further_page(make(), button);
        show_further_page(page);
    });
}

FurtherPage* MainWindow::add_further_page(FurtherPage* page, Button* button)
{
    // The stack becomes the page's parent and deletes it with itself.
    pages_->addWidget(page);
    on(page, &FurtherPage::back_requested, this, [this, button] {
        if (!leave_page())
            return;
        // The menu page has to be in front before its button gets the focus. The user lands on the
        // entry from which the page was opened.
        bring_to_front(other_functions_);
        button->setFocus();
    });
    return page;
}

void MainWindow::open()
{
    desk_.BCode_Orv = true;
    // The classes must be read before the list is shown. A failure is reported, and the window
    // still opens with what was read up to then.
    guarded(this, [this] { x_init(); });
    results_->show_classes();
    if (mode_ == Mode::scanner)
        results_->switch_scanner_on();
}

void MainWindow::x_init()
{
    aTT_ausw_ = klassen_mit_runde(desk_.ordner);
    // By reference, so the mark is stored in the shared list and not in a copy.
    for (KlassenEintrag& eintrag : aTT_ausw_) {
        const Altersklasse& klasse = eintrag.klasse;
        // One damaged round must not keep the other classes from being played.
        guarded(this, [&] {
            // A round that is absent is reported and one that fails in reading goes to the guard;
            // in both cases the class stays in the list without the mark for complete.
            if (desk_.ordner.hat_runde(klasse.ak, klasse.akt_runde))
                eintrag.vollstaendig = desk_.ordner.runde_vollstaendig(klasse.ak, klasse.akt_runde);
            else
                show_missing_round(this, klasse.ak, klasse.akt_runde);
        });
    }
}

// True when the page may be left. A further page refuses by throwing from `leave`, which the guard
// reports and turns into false. In all other cases the results page answers, even if the standings
// or the "Sonstiges" menu is in front.
bool MainWindow::leave_page()
{
    if (auto* page = qobject_cast<FurtherPage*>(pages_->currentWidget()))
        return guarded(this, [page] { page->leave(); });
    return results_->leave();
}

/// Built when it is first wanted, like the further pages.
StandingsPage& MainWindow::standings()
{
    if (!standings_) {
        standings_ = new StandingsPage(desk_.ordner, aTT_ausw_);
        pages_->addWidget(standings_);
        // Makes up for a round that was opened before this page existed; later ones reach it
        // through the connection in the constructor.
        if (proposed_class_)
            standings_->propose(*proposed_class_);
    }
    return *standings_;
}

void MainWindow::bring_to_front(QWidget* page)
{
    // Else Qt would hand the focus from the control that goes to whichever comes next.
    setFocus();
    pages_->setCurrentWidget(page);
    // Further pages have the whole window and bring their own way back, so the bar goes.
    menu_bar_->setHidden(qobject_cast<FurtherPage*>(page) != nullptr);
    // The button of the page in front is disabled, so a page can't be entered again from itself.
    // While the standings page isn't built, `standings_` is null and matches no page, which leaves
    // its button enabled and the certificate buttons hidden.
    results_button_->setEnabled(page != results_);
    standings_button_->setEnabled(page != standings_);
    other_functions_button_->setEnabled(page != other_functions_);
    certificate_buttons_->setVisible(page == standings_);
}

void MainWindow::show_results()
{
    // There is no `leave_page` here: the button is disabled on the results page and hidden with
    // the bar on further pages, so the click comes from the standings or the menu page.
    bring_to_front(results_);
    results_->enter();
}

void MainWindow::show_standings()
{
    if (!leave_page())
        return;
    // The call builds the page if need be, so `standings_` can be used directly in the next line.
    bring_to_front(&standings());
    standings_->enter();
}

void MainWindow::show_other_functions()
{
    if (!leave_page())
        return;
    bring_to_front(other_functions_);
    other_functions_->setFocus();
}

void MainWindow::show_further_page(FurtherPage* page)
{
    // Entering comes first: if it throws, the lines below are skipped and the menu page stays in
    // front. The focus comes last, because the page must be visible to take it and
    // `bring_to_front` moves it to the window.
    page->enter();
    bring_to_front(page);
    page->setFocus();
}
