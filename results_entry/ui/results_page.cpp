/*
 * Lets the user choose a class and round, shows its games and stores their results. A chosen class
 * or round, a found pairing and a scanned slip all lead to open_round(), which settles the typed
 * score, closes the old round and fills the page from runde_. Scores typed in the grid come back
 * through store(), while single sets are entered in a pop-up. While that is open,
 * Ergebnis_Eingabe_aktiv in the shared desk keeps the scanner field from taking the focus and a
 * second pop-up from opening.
 */
#include "results_entry/ui/results_page.h"

#include "data_store/desk.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/widgets.h"
#include "results_entry/ui/class_list.h"
#include "results_entry/ui/help_windows.h"
#include "results_entry/ui/pairing_search.h"
#include "results_entry/ui/results_grid.h"
#include "results_entry/ui/scanner_input.h"
#include "results_entry/ui/set_entry_popup.h"

#include <QScopedValueRollback>

ResultsPage::ResultsPage(Desk& desk, Klassenliste& klassen)
    : desk_(desk), klassen_(klassen), heading_(make_label("Label2", "___", Role::title)),
      winning_sets_(make_label("Label3", "...", Role::heading)),
      class_list_(new ClassList("List1", "Auswahl Disziplin mit DblClick.", klassen)),
      round_list_(with_tooltip(new ListView("List5", {{}}), "DblClick auf Runde, für Ergebniskorrektur")),
      grid_(new ResultsGrid([this](const Spiel& spiel) { store(spiel); })),
      search_button_(
          new Button("Cmd_Spi_einblenden", "Spielpaarung suchen  E/A",
                     {.tooltip = "In der einen Liste den Spieler markieren, in der anderen seinen Gegner."})),
      help_button_(new Button("Cmd_Info_Maus", "Info",
                              {.tooltip = "Click für Info über die Einzelsatz- Ergebniseingabe per Maus.",
                               .picture = "help0",
                               .role = Role::compact})),
      search_(new PairingSearch), scanner_(new ScannerInput(desk, [this] { return grid_->is_half_typed(); }))
{
    setObjectName("Page1");
    set_ink(winning_sets_, Ink::red);
    // Usable only while a round is open, because closing the search moves the cursor to a game of
    // runde_.
    search_button_->setEnabled(false);
    // A click leaves the focus, and a half-typed score, in the grid, where the next key belongs.
    help_button_->setFocusPolicy(Qt::TabFocus);
    auto* title = row({make_label("Label1", "Disziplin: ", Role::title), heading_, Stretch(), winning_sets_,
                       Stretch(), scanner_, help_button_});
    set_content(this, column({title, {row({make_choices(), {make_games(), 1}, search_}), 1}}));
    // Tab never leaves the grid, so all else comes before it.
    set_tab_order({class_list_, round_list_, search_button_, search_->findChild<QWidget*>("List2"),
                   search_->findChild<QWidget*>("List3"), help_button_, grid_});
    connect_controls();
}

QLayout* ResultsPage::make_choices()
{
    return column({{class_list_->with_legend(), 3}, {round_list_, 2}, search_button_});
}

QWidget* ResultsPage::make_games()
{
    return make_tooltip_frame(
        "Shape_Kaestchen",
        "Mausklick auf das rote oder blaue Kästchen öffnet die genaue Satz-Eingabe. Rot: "
        "das Ergebnis fehlt. Blau: es ist eingetragen und kann korrigiert werden.",
        grid_);
}

void ResultsPage::connect_controls()
{
    on(class_list_, &ListView::row_chosen, this, &ResultsPage::choose_class);
    on(class_list_, &ListView::row_activated, this, &ResultsPage::open_class);
    on(round_list_, &ListView::row_activated, this, &ResultsPage::reopen_round);
    on(grid_, &ResultsGrid::sets_requested, this, &ResultsPage::genaue_satzeingabe);
    // Each cell entered starts the scanner's timer afresh, so the bar-code field gets the focus
    // only once the user pauses.
    on(grid_, &ResultsGrid::cell_entered, this, [this] { scanner_->return_focus(); });
    on_click(search_button_, this, &ResultsPage::toggle_search);
    on_click(help_button_, this, &ResultsPage::show_help);
    on(search_, &PairingSearch::found, this, &ResultsPage::show_found_game);
    on(search_, &PairingSearch::searched, this,
       [this] { scanner_->return_focus(ScannerInput::after_click); });
    on(scanner_, &ScannerInput::slip_scanned, this, &ResultsPage::call_up);
}

void ResultsPage::show_classes()
{
    class_list_->show_classes();
    class_list_->set_current_row(0);
    list_rounds(klassen_.empty() ? 0 : klassen_.front().klasse.akt_runde, 0);
    class_list_->setFocus();
}

void ResultsPage::switch_scanner_on()
{
    scanner_->switch_on();
}

void ResultsPage::enter()
{
    class_list_->setFocus();
    // Hiding the page stopped the scanner's timer, so it has to be armed again.
    scanner_->return_focus();
}

bool ResultsPage::leave()
{
    // Comes first, because storing the score needs the round that close_round() ends.
    if (!grid_->leave_cell())
        return false;
    search_->end();
    close_round();
    return true;
}

void ResultsPage::list_rounds(int last, int selected)
{
    std::vector<QStringList> rounds;
    for (int runde = 1; runde <= last; ++runde)
        rounds.push_back({runden_titel(runde)});
    round_list_->set_rows(std::move(rounds));
    // Rounds count from 1 and rows from 0: round 3 is row 2, and a selected of 0 becomes -1, so
    // that no round is marked.
    round_list_->set_current_row(selected - 1);
}

// Lists the rounds of the class only. The open round stays in the grid until a class or round is
// activated.
void ResultsPage::choose_class()
{
    scanner_->return_focus(ScannerInput::after_click);
    if (const Altersklasse* klasse = class_list_->current_class())
        list_rounds(klasse->akt_runde, klasse->akt_runde);
}

void ResultsPage::open_class()
{
    // The search lists hold the participants of the class it was started for, so they are cleared
    // before another is opened.
    search_->end();
    if (const Altersklasse* klasse = class_list_->current_class())
        open_round(klasse->ak, klasse->akt_runde);
}

void ResultsPage::reopen_round(int row)
{
    if (const Altersklasse* klasse = class_list_->current_class())
        open_round(klasse->ak, row + 1);
}

/// The class must be in the list. A round that it doesn't have stands for its current one.
bool ResultsPage::open_round(const QString& ak, int runde)
{
    // A refused score ends the attempt here, with the old round still open and its lists
    // untouched.
    if (!grid_->leave_cell())
        return false;
    close_round();
    class_list_->select(ak);
    const Altersklasse& klasse = *class_list_->current_class();
    if (runde < 1 || runde > klasse.akt_runde)
        runde = klasse.akt_runde;
    list_rounds(klasse.akt_runde, runde);
    scanner_->return_focus(ScannerInput::after_click);

    // The old round is already closed, so after this failure the grid is empty while the lists
    // mark the round that was asked for.
    if (!desk_.ordner.hat_runde(ak, runde)) {
        show_missing_round(this, ak, runde);
        return false;
    }
    runde_.emplace(desk_, klasse, runde);
    show_round();
    return true;
}

void ResultsPage::close_round()
{
    // The grid only views the games that runde_ holds, so it must let go of them before reset()
    // destroys them.
    grid_->show_games({}, 0);
    runde_.reset();
    heading_->clear();
    search_button_->setEnabled(false);
}

void ResultsPage::show_round()
{
    const Altersklasse& klasse = runde_->klasse();
    heading_->setText(klasse.ak.leftJustified(Teilnehmer::ak_width));
    winning_sets_->setText(right_aligned(klasse.t2_5satz, 2) + "-Gewinnsätze erforderlich !");
    search_button_->setEnabled(true);
    refresh_mark();
    grid_->show_games(runde_->spiele(), klasse.t2_5satz);
    // Only after show_games(), since the row counts among the games now shown.
    grid_->go_to(runde_->anfang());
    emit round_opened(klasse.ak);
    if (runde_->war_ganz_gesperrt())
        message::show(this, {.text = "Keine Paarung, da Teilnehmer als gesperrt markiert !"});
}

void ResultsPage::refresh_mark()
{
    // Relies on the open class being in klassen_; open_round() finds it in the class list before
    // runde_ is made.
    const int row = *position_von(klassen_, runde_->klasse().ak);
    // A reference into the shared list, so the assignment below changes the mark itself. It is
    // worked out afresh from the games and can therefore also be taken back.
    bool& vollstaendig = klassen_[row].vollstaendig;
    if (const bool jetzt = ist_vollstaendig(runde_->spiele()); jetzt != vollstaendig) {
        vollstaendig = jetzt;
        class_list_->redraw_rows(row, row);
    }
}

void ResultsPage::store(const Spiel& spiel)
{
    // If this throws, nothing is repainted, and the exception passes up to the grid, whose
    // leave_cell() then returns false.
    runde_->speichern(spiel);
    show_stored(spiel);
}

/// Repaints the stored game's row alone, and the class's row when its mark changes.
void ResultsPage::show_stored(const Spiel& spiel)
{
    refresh_mark();
    const std::vector<Spiel>& spiele = runde_->spiele();
    // Found by recno, since the game passed in may be a changed copy from outside this vector.
    if (const auto row = std::ranges::find(spiele, spiel.recno, &Spiel::recno); row != spiele.end()) {
        const int position = static_cast<int>(row - spiele.begin());
        grid_->redraw_rows(position, position);
    }
}

void ResultsPage::genaue_satzeingabe()
{
    if (const std::optional<Zettel> next = enter_sets())
        call_up(*next);
}

std::optional<Zettel> ResultsPage::enter_sets()
{
    // Set while an entry window is open, so that a second one can't be opened on top of it.
    if (desk_.Ergebnis_Eingabe_aktiv)
        return std::nullopt;
    const Altersklasse& klasse = runde_->klasse();
    // The pop-up is built for 2 to 5 winning sets, so any other setting stops here, before a
    // window appears.
    if (!sind_gewinnsaetze(klasse.t2_5satz))
        throw Failure("In Disziplin '" + klasse.ak + "' sind nicht 2 bis 5 Gewinnsätze eingestellt !");

    // Stays false when the pop-up is closed without storing, and zur_anzeige() is then left out.
    bool stored = false;
    SetEntryPopup popup(
        runde_->spiele()[grid_->current_row()], {klasse.t2_5satz, klasse.click_ball},
        [&](const Spiel& spiel) {
            runde_->eintragen(spiel);
            stored = true;
            show_stored(spiel);
        },
        this);
    run_entry_window([&] { popup.exec(); });
    // Once the pop-up has gone, so that a failure's box stands beside the main window and the keys go on.
    if (stored)
        runde_->zur_anzeige();
    // Returned instead of opened here, so that this pop-up is gone before the next slip's game is
    // called up.
    return popup.next_slip();
}

void ResultsPage::show_help()
{
    run_entry_window([this] { show_mouse_entry_help(this); });
}

void ResultsPage::run_entry_window(const std::function<void()>& run)
{
    // Puts the old value back when the function ends, also if run() throws. return_focus() may run
    // before that, as it only arms the timer and the flag is read when the timer fires.
    const QScopedValueRollback active(desk_.Ergebnis_Eingabe_aktiv, true);
    run();
    scanner_->return_focus();
}

void ResultsPage::toggle_search()
{
    if (search_->isVisible()) {
        search_->end();
        grid_->go_to(runde_->erstes_offenes());
    } else if (const Altersklasse* klasse = class_list_->current_class()) {
        // Searches the class marked in the list, which after a single click can be another than
        // that of the open round. found therefore names its class.
        search_->start(PaarSuche(desk_.ordner, *klasse));
    }
}

void ResultsPage::show_found_game(const QString& ak, int runde, int spiel)
{
    if (open_round(ak, runde))
        grid_->go_to(runde_->position_von(spiel).value_or(0));
}

/// A slip that is scanned into the set entry calls up its own game in turn.
void ResultsPage::call_up(const Zettel& zettel)
{
    // Slips scanned one after another run through this loop rather than nesting calls. It ends
    // when a pop-up closes without a new slip or a slip can't be opened.
    for (std::optional<Zettel> next = zettel; next;)
        next = open_slip(*next);
}

std::optional<Zettel> ResultsPage::open_slip(const Zettel& zettel)
{
    auto alle = desk_.ordner.ch_Ak_ausw();
    const Altersklasse* klasse = alle.find(&Altersklasse::code_name, zettel.code_name);
    // The class must also be among those listed on this page, because open_round() selects it
    // there and relies on finding it.
    if (!klasse || !position_von(klassen_, klasse->ak)) {
        scanner_->refuse(falscher_code());
        return std::nullopt;
    }
    if (!open_round(klasse->ak, zettel.runde)) {
        // The user has already been told why. The field takes the keys, so that those meant for
        // this slip's game don't alter another.
        scanner_->take_keys();
        return std::nullopt;
    }

    const std::optional<int> position = runde_->position_von(zettel.spiel);
    // The round exists but has no game of this number. It stays open, and no set entry is started.
    if (!position) {
        scanner_->refuse(alter_zettel());
        return std::nullopt;
    }
    // enter_sets() works on the grid's current row, so the cursor must be on the slip's game
    // first.
    grid_->go_to(*position);
    return enter_sets();
}
