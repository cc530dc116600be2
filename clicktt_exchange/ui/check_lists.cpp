/*
 * Builds a panel of buttons from a constant table and connects each button to the function that
 * shows its list. A click reads the comparison table from the working folder, hands its rows to
 * that function, and the function has a report list built from them. The list then goes to the
 * preview, or a message takes its place when the list has no groups. Nothing is kept between
 * clicks, so a list reflects the table as it stands at that moment.
 */
#include "clicktt_exchange/ui/check_lists.h"

#include "clicktt_exchange/prueflisten.h"
#include "data_store/arbeitsordner.h"
#include "platform_adapters/ui/report/output.h"
#include "platform_adapters/ui/widgets.h"

namespace {

using Games = std::span<const Vergleichsspiel>;

// The layout follows the list itself: a landscape list opens in the wide preview form, any other
// in the normal one. A list without groups is never laid out.
void preview_or(QWidget* parent, const report::List& list, const message::Box& when_empty)
{
    if (list.groups.empty())
        return message::show(parent, when_empty);
    const bool wide = list.orientation == report::Orientation::landscape;
    report::put_out(parent, report::lay_out(list),
                    {.preview = wide ? report::Preview::Preview2_Form : report::Preview::PreviewForm});
}

void show_uploaded(QWidget* parent, const Arbeitsordner&, Games games)
{
    // The notice comes before the list and needs one game that is both reportable and from a
    // preliminary round. It does not replace the list, which follows in either case.
    if (std::ranges::any_of(games, [](const Vergleichsspiel& s) { return s.ist_meldbar() && s.vorrunde; })) {
        message::show(parent,
                      {"Übernommene Spiele aus Vorrunden werden für Click-tt in der Endrunde gestrichen. "
                       "(sonst Spiel doppelt !)",
                       "INFO:"});
    }
    preview_or(parent, Einzelergebn_1(games),
               {"Keine Spiele die übernommen werden konnten !\n\n"
                "Die 3 unteren Listen helfen die Ursache dafür zu finden.",
                "INFO:", message::stop});
}

/// The persons of the download name whose player id a game held back carries.
void show_left_out(QWidget* parent, const Arbeitsordner& ordner, Games games)
{
    std::vector<Person> persons;
    // The file of persons is optional. Without it the lookup is built from no persons, and the
    // games held back are still listed.
    if (ordner.contains(datei::Spieler_ttr))
        persons = TableOf<Person>(ordner.read(datei::Spieler_ttr)).records();
    preview_or(parent, Einzelergebn_2(games, PersonenNachId(persons)),
               {"Keine Spiele die nicht übernommen werden konnten !", "INFO", message::information});
}

void show_players_without_keys(QWidget* parent, const Arbeitsordner&, Games games)
{
    // Decides only the icon of the message for an empty list: the information icon if no game
    // fails on its data, otherwise none. When the list has groups, the value has no effect.
    const bool all_fine = std::ranges::none_of(games, scheitert_an_den_daten);
    preview_or(parent, No_Export_Tln(games),
               {"Keine Spieler ohne Click-tt_Daten.",
                "INFO:", all_fine ? message::information : QMessageBox::NoIcon});
}

void show_mixed_age_groups(QWidget* parent, const Arbeitsordner&, Games games)
{
    preview_or(parent, No_Export_Ak(games),
               {"Keine Spiele mit verschiedenen Altersklassen !", "INFO", message::information});
}

void show_unknown_age_groups(QWidget* parent, const Arbeitsordner&, Games games)
{
    preview_or(
        parent, Einzelergebn_4(games),
        {"Alle Altersklassen stimmen mit diesem Click-TT Turnier überein !", "INFO:", message::information});
}

// One row of the button table. All handlers share one signature so that they fit the same pointer;
// those that need no folder leave that parameter unnamed.
struct CheckList {
    const char* name;
    const char* caption;
    const char* tooltip;
    void (*show)(QWidget* parent, const Arbeitsordner& ordner, Games games);
};

constexpr const char* keys_missing = "Ursache für nicht Übernahme:  (Fehlende Click-TT Daten)";

// The order here is the order of the buttons on the panel. The array has static storage, which
// lets the click handlers keep references to its entries.
constexpr CheckList check_lists[]{
    {"Cmd_Liste", "Liste der übernommnen Spiele", "Alle in der XML-Export Datei enthaltenen Spiele.",
     show_uploaded},
    {"Cmd_Fehler1_Tabelle", "Nicht übernommene Spiele",
     "Alle Spiele die nicht übernommen werden konnten. Mögliche Ursachen aus den nachfolgenden Menüpunkten "
     "ersichtlich.  ((eventuell. nachträgliche Handeingabe in Click-tt erforderlich.)",
     show_left_out},
    {"Cmd_Fehler2_Tabelle", "Teilnehmer ohne Click-tt Daten", keys_missing, show_players_without_keys},
    {"Cmd_Fehler_Ak", "Gruppen mit verschiedenen Altersklassen",
     "Ursache verschiedene Altersklassen: ( vermutlich Filter bei der Gruppenzuteilung nicht gesetzt.)  Soll "
     "Ergebnis trotzdem übernommen werden, muß im Click-tt Spieler in richtige Altersklasse wechseln. Dann neu "
     "Aktualisieren und Upload-Datei neu erstellen.)",
     show_mixed_age_groups},
    {"Cmd_Fehler_Ak2", "Nicht aktualisierte Click-tt Altersklassen", keys_missing, show_unknown_age_groups}};

void open(QWidget* parent, const Arbeitsordner& ordner, const CheckList& list)
{
    // Without the table a click does nothing, whereas a table without rows brings the request to
    // create the XML file anew.
    if (!ordner.contains(datei::ak_CH_Vergleich))
        return;
    const auto games = ordner.open<Vergleichsspiel>(datei::ak_CH_Vergleich);
    if (games.empty())
        return message::show(parent, {"Bitte XML-Datei neu erstellen !", "INFO:", message::stop});
    list.show(parent, ordner, games.records());
}

} // namespace

QWidget* make_check_list_buttons(const Arbeitsordner& ordner)
{
    QBoxLayout* buttons = column({make_label("Lbl_Listen", "Kontroll-Listen", Role::heading)});
    QFrame* panel = make_panel("Cont_Listen", buttons);
    for (const CheckList& list : check_lists) {
        auto* button = new Button(list.name, list.caption, {.tooltip = list.tooltip});
        // The folder is captured by reference and must outlive the panel. The window is looked up
        // at the click, because the panel has no parent yet while it is being built here.
        on_click(button, panel, [panel, &ordner, &list] { open(panel->window(), ordner, list); });
        buttons->addWidget(button);
    }
    return panel;
}
