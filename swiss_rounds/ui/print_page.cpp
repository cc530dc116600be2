/*
 * Fills the list of classes on entry, shows the rounds of the chosen class and puts out slips,
 * game lists or the score grid. Each print button is made by `make_print_row`, which reads its
 * toggles at the click and calls the print method given to it. A row of the class list has the
 * same index as its entry in `classes_`, so `enter` replaces both together. Slips and game lists
 * run over the marked classes, while the grid takes the current row; the marked rounds matter to
 * the slips alone.
 */
#include "swiss_rounds/ui/print_page.h"

#include "platform_adapters/text.h"
#include "platform_adapters/ui/list_view.h"
#include "platform_adapters/ui/widgets.h"
#include "swiss_rounds/raster.h"
#include "swiss_rounds/schiri_code.h"
#include "swiss_rounds/schirizettel.h"
#include "swiss_rounds/spielliste_druck.h"
#include "swiss_rounds/ui/barcode_switch.h"

#include <algorithm>

using namespace report;

namespace {

ListView* make_class_list()
{
    auto* list = new ListView(
        "List1",
        {{"Disziplin"},
         {"Spiele", 4, Qt::AlignRight,
          "Schiri-Zettel: 2 Gewinnsätze = 10 pro Blatt,  3 = 8  ,  4 = 6   ,  5 = 6 pro Blatt."},
         {"DinA4", 4, Qt::AlignRight,
          "Benötigte Anzahl Din A4 Blätter für die Schiri-Zettel. (hilfreich, wenn man für jede Gruppe eine "
          "andere Papierfarbe verwendet.)"}});
    list->setSelectionMode(ListView::ExtendedSelection);
    return with_tooltip(list, "Disziplin für den Ausdruck markieren. (kein DblClick)");
}

ListView* make_round_list()
{
    auto* list = new ListView("List2", {{}, {.characters = 1}});
    list->setSelectionMode(ListView::ExtendedSelection);
    list->setFixedWidth(115);
    return with_tooltip(list, "Auswählen nur wenn Runde nochmals erstellt werden soll. (z.B. Defekte "
                              "Runden-Datei) Ergebnisse dieser Runde müssen dann erneut eigegeben werden !");
}

// A class without a number of slips gets its name alone; the cells for slips and sheets are left
// out, not shown as 0.
QStringList cells_of(const Druckklasse& row)
{
    if (!row.zettel)
        return {row.klasse.ak};
    return {row.klasse.ak, right_aligned(*row.zettel, 3),
            right_aligned(blaetter_fuer(*row.zettel, row.klasse.t2_5satz), 2)};
}

PrintToggles make_toggles(const QString& preview, const QString& dialog)
{
    return {make_preview_toggle(preview),
            make_printer_dialog_toggle(dialog, {"Einschalten Drucker-Einstellungen.",
                                                "Ausschalten Drucker-Einstellungen",
                                                "Einschalten Drucker-Einstellungen"}),
            PrinterDialog::before_preview};
}

// Gives each toggle a single tooltip, where `make_toggles` passes three texts for the printer
// dialog. The dialog comes before the preview in both.
PrintToggles make_unchanging_toggles(const QString& preview, const QString& dialog)
{
    return {make_preview_toggle(preview, {"Vorschau ausschalten."}),
            make_printer_dialog_toggle(dialog, {"Einschalten Drucker-Einstellungen."}),
            PrinterDialog::before_preview};
}

// The name serves twice: "Schiri" gives the panel `Cont_Schiri` and the heading `Lbl_Schiri`.
QWidget* make_section(const QString& name, const QString& heading, QLayout* controls)
{
    return make_panel("Cont_" + name, column({make_label("Lbl_" + name, heading, Role::heading), controls}));
}

} // namespace

PrintPage::PrintPage(const Arbeitsordner& ordner)
    : TaskPage("Page3"), ordner_(ordner), class_list_(make_class_list()), round_list_(make_round_list()),
      no_classes_(
          make_paragraph("Lbl_keine_Runde", "Noch keine Spielfolge einer Runde erstellt !", Role::notice)),
      barcodes_(new BarcodeSwitch)
{
    set_content(this, column({make_label("Lbl_Ausdruck", "Ausdruck der Gruppen:", Role::title),
                              {row({{make_lists(), 1}, {make_sections(), 1}}), 1}}));
    on(class_list_, &ListView::row_chosen, this, &PrintPage::show_rounds);
    // Otherwise resolutions once revealed by the gesture would still be open at the next visit.
    connect(this, &TaskPage::left, barcodes_, &BarcodeSwitch::hide_resolutions);
}

QLayout* PrintPage::make_lists()
{
    no_classes_->setAlignment(Qt::AlignCenter);
    // The class list and the notice share this place, as `enter` shows one and hides the other.
    return row({{class_list_, 1}, {no_classes_, 1}, round_list_});
}

QLayout* PrintPage::make_sections()
{
    QLayout* slips =
        make_print_row("Cmd_Schiri", make_toggles("Check2", "Check_E2"), &PrintPage::print_slips);
    QLayout* games =
        make_print_row("Cmd_SpListe", make_toggles("Check1", "Check_E1"), &PrintPage::print_game_lists);
    QLayout* grid =
        make_print_row("Cmd_Hand", make_unchanging_toggles("Check3", "Check_E3"), &PrintPage::print_grid);
    return column({make_section("Schiri", "Schiedsrichter- Zettel", column({slips, barcodes_})),
                   make_section("SpListe", "Name A   >  Name B  (Spieleliste)", games),
                   make_section("Hand", "Spielraster (für Handauswertung)", grid), Stretch(),
                   row({Stretch(), make_back_button("Command1")})});
}

QLayout* PrintPage::make_print_row(const QString& name, const PrintToggles& toggles, Print print)
{
    auto* button = new Button(name, "Drucken", {.picture = "drucker", .role = Role::primary});
    // The toggles are captured by copy, but `output()` runs inside the handler, so their state at
    // the click counts and not the one when the page was built.
    on_click(button, this, [this, toggles, print] { (this->*print)(toggles.output()); });
    return row({{button, 1}, toggles.no_preview, toggles.printer_dialog});
}

// `classes_` is replaced before the rows are set, so that a row number coming from the list finds
// its class in the new vector.
void PrintPage::enter()
{
    classes_ = druckklassen(ordner_);
    std::vector<QStringList> rows;
    std::ranges::transform(classes_, std::back_inserter(rows), cells_of);
    class_list_->set_rows(std::move(rows));
    class_list_->setVisible(!classes_.empty());
    no_classes_->setVisible(classes_.empty());
    // Without classes the list is hidden and cannot take the focus, so the back button gets it. It
    // is found by its object name, which has to match the one given in `make_sections`.
    setFocusProxy(classes_.empty() ? findChild<QWidget*>("Command1") : class_list_);
}

// Reads the class from the folder again, because the entry in `classes_` dates from the last
// `enter`. If the class is no longer found, the list of rounds stays empty.
void PrintPage::show_rounds(int row)
{
    round_list_->clear();
    const std::optional<Altersklasse> klasse = ordner_.klasse(classes_[row].klasse.ak);
    if (!klasse)
        return;
    std::vector<QStringList> rows;
    // A round without its file keeps its row as "Fehlt". Leaving it out would shift the later rows
    // and break the rule that row 0 is round 1, on which `marked_rounds` relies.
    for (int runde = 1; runde <= klasse->akt_runde; ++runde)
        rows.push_back({ordner_.hat_runde(klasse->ak, runde) ? runden_titel(runde) : "Fehlt", " "});
    round_list_->set_rows(std::move(rows));
    // Puts the current row on the latest round: with `akt_runde` 3 that is row 2.
    round_list_->set_current_row(klasse->akt_runde - 1);
}

/// The first marked class without a round ends the printing.
std::vector<Altersklasse> PrintPage::classes_to_print() const
{
    std::vector<Altersklasse> marked;
    for (const int row : class_list_->marked_rows()) {
        // Marked classes with 3, 0 and 2 rounds give the first class alone; the third is not
        // reached.
        if (classes_[row].klasse.akt_runde == 0)
            break;
        marked.push_back(classes_[row].klasse);
    }
    return marked;
}

// Turns rows into round numbers: marked rows 0 and 2 become rounds 1 and 3.
std::vector<int> PrintPage::marked_rounds() const
{
    std::vector<int> rounds = round_list_->marked_rows();
    for (int& round : rounds)
        ++round;
    return rounds;
}

// Reports a missing round itself, so callers only skip the class and go on with the next one.
bool PrintPage::check_round_table(const QString& ak, int runde)
{
    if (ordner_.hat_runde(ak, runde))
        return true;
    message::show(this, {"Datei nicht vorhanden. Gelöscht ?", "Error", message::stop});
    return false;
}

// Asks only if at least one game is no longer open; an empty list passes `all_of` and raises no
// question. Yes removes the games that are not open, No keeps them all. The list is taken by
// value, so the removal affects the slips and not the stored round.
std::vector<Spiel> PrintPage::ask_which_slips(std::vector<Spiel> spiele)
{
    if (!std::ranges::all_of(spiele, &Spiel::ist_offen) &&
        message::ask(this, {"Sollen Schiri-Zettel übersprungen werden,\n\n"
                            "bei denen schon ein Ergebniss eingegeben wurde ?",
                            "ACHTUNG:"}))
        std::erase_if(spiele, std::not_fn(&Spiel::ist_offen));
    return spiele;
}

void PrintPage::print_slips(const Output& output)
{
    // One copy serves the whole run. Dropping it in the loop leaves the switch on the page as the
    // user set it.
    std::optional<BarcodeSettings> barcode = barcodes_->settings();
    for (const Altersklasse& klasse : classes_to_print()) {
        // The marked rounds belong to the list of one class but are passed on for each marked
        // class, and `zettel_runde` settles the round for the class at hand.
        const int runde = zettel_runde(klasse, marked_rounds());
        if (!check_round_table(klasse.ak, runde))
            continue;
        if (!hat_schiri_code(klasse.code_name))
            barcode.reset(); // Also for the classes that follow.
        // Has to come before `zettel_spiele` reads the round, because the slips print the barcode
        // that each game carries.
        if (barcode)
            schiri_codes_schreiben(ordner_, klasse, runde);
        const std::vector<Spiel> spiele = ask_which_slips(zettel_spiele(ordner_, klasse.ak, runde));
        put_out(this, schirizettel(spiele, klasse.t2_5satz, barcode), output);
    }
}

// Takes the current round of each class and ignores the marks in the list of rounds.
void PrintPage::print_game_lists(const Output& output)
{
    for (const Altersklasse& klasse : classes_to_print()) {
        if (check_round_table(klasse.ak, klasse.akt_runde))
            put_out(this, spiel_o_erg(klasse.ak, ordner_.runde(klasse.ak, klasse.akt_runde)), output);
    }
}

void PrintPage::print_grid(const Output& output)
{
    if (class_list_->current_row() == ListView::no_row)
        return;
    const Altersklasse& klasse = classes_[class_list_->current_row()].klasse;
    // The check uses the stored class size and stands before the players are read, so a class
    // above the limit ends with the message and no grid is laid out.
    if (klasse.ak_anz > groesstes_raster)
        return message::show(this,
                             {"Ausdruck der Raster nur bis 20 Teilnehmer !", "Abbruch:", message::stop});
    put_out(this, spielraster(klasse, ordner_.teilnehmer_der_klasse(klasse.ak)), output);
}
