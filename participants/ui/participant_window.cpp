/*
 * Runs the dialog in which participants are entered, changed, marked, deleted, printed and
 * exported. List and mask share one `Teilnehmerliste`; when the list announces its current
 * participant, `griddat_in_input` loads the mask from it. A change follows one path: fetch the
 * table with `ch_Teiln`, alter it, save it, and hand its records to `show_table`. In new mode
 * storing appends a record, otherwise it overwrites the current one. Steps after which records may
 * have moved end in `start_over`.
 */
#include "participants/ui/participant_window.h"

#include "data_store/desk.h"
#include "participants/eingabe.h"
#include "participants/klassen_pflege.h"
#include "participants/lfd_nr.h"
#include "participants/teilnehmer_druck.h"
#include "participants/ui/class_merge_window.h"
#include "participants/ui/entry_mask.h"
#include "participants/ui/excel_actions.h"
#include "participants/ui/field_export_window.h"
#include "participants/ui/participant_list.h"
#include "participants/ui/print_group.h"
#include "participants/ui/rating_list_picker.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/widgets.h"
#include "swiss_rounds/bilanz.h"

#include <QScreen>

#include <algorithm>

namespace {

constexpr int window_width = 795;
const QString caption = "Eingabe der Teilnehmer:";

// Without the rating list the button stays visible but disabled, and its tooltip names the file it
// needs.
Button* make_picker_button(bool has_rating_list)
{
    const QString tooltip =
        has_rating_list ? "QTTR - Teiln. aus Click-tt  (Daten vom Verband), 3-monatige Aktualisierung nötig."
                        : "Nur aktiv wenn Click-tt File: 'ttr_tabelle.dbf' vorhanden.";
    auto* button = new Button("Cmd_ctt_Tln", "Click-tt  QTTR Teiln.", {.tooltip = tooltip});
    button->setEnabled(has_rating_list);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}

} // namespace

// Blocks until the window closes. The check comes before construction because the constructor
// already works on the folder's data.
void ParticipantWindow::run(const Desk& desk, QWidget* parent)
{
    if (desk.ordner.contains(datei::gnd_g_ch))
        ParticipantWindow(desk, parent).exec();
    else
        message::show(parent,
                      {.text = "FILE: 'gnd_g_ch.dbf'  fehlt !\n\nEingabe-Programm wird abgebrochen !"});
}

// `mask_` takes the `Teilnehmerliste` inside `list_`, so `list_` has to be initialized before it.
ParticipantWindow::ParticipantWindow(const Desk& desk, QWidget* parent)
    : Window("ch_inp_tln", caption, Frame::with_close_box, parent), desk_(desk),
      heading_(make_label("Text1", caption, Role::title)), list_(new ParticipantList(desk.ordner)),
      mask_(new EntryMask(desk.ordner, list_->liste())), print_group_(new PrintGroup)
{
    set_content(this, column({make_header(), mask_, {list_, 1}, print_group_}));
    connect_parts();
    place_on_screen();

    eingabepuffer_leeren(desk_.ordner);
    // Comes after `connect_parts`, since it announces the first participant and the mask is filled
    // through that connection.
    start_over(bilanzen_auffrischen(desk_.ordner));
}

QLayout* ParticipantWindow::make_header()
{
    Button* pick = make_picker_button(desk_.ordner.contains(datei::ttr_tabelle));
    auto* merge =
        new Button("Image1", {},
                   {.tooltip = "zum Zusammenlegen von Altersklassen bei zu geringer Teilnehmerzahl.",
                    .picture = "red2a",
                    .role = Role::compact});
    auto* end =
        new Button("Beenden", "&Zurück zum Startmenü",
                   {.tooltip = "Zurück zum Startprogramm.", .picture = "exit", .role = Role::compact});
    on_click(pick, this, &ParticipantWindow::pick_from_rating_list);
    on_click(merge, this, &ParticipantWindow::merge_classes);
    on_click(end, this, &ParticipantWindow::leave);
    press_on_escape(end);
    return row({{heading_, 1}, pick, merge, end});
}

void ParticipantWindow::connect_parts()
{
    on(mask_, &EntryMask::new_mode_requested, this, &ParticipantWindow::enter_new_mode);
    on(mask_, &EntryMask::change_mode_requested, this, &ParticipantWindow::return_to_list);
    on(mask_, &EntryMask::store_requested, this, &ParticipantWindow::store);
    on(list_, &ParticipantList::current_announced, this, &ParticipantWindow::griddat_in_input);
    on(list_, &ParticipantList::edit_requested, mask_, &EntryMask::focus_name);
    on(list_, &ParticipantList::mark_requested, this, &ParticipantWindow::toggle_deletion_mark);
    on(list_, &ParticipantList::delete_requested, this, &ParticipantWindow::delete_marked);
    on(list_, &ParticipantList::export_requested, this, &ParticipantWindow::export_fields);
    on(print_group_, &PrintGroup::print_requested, this, &ParticipantWindow::teiln_ausdrucke);
    on(print_group_, &PrintGroup::excel_requested, this,
       [this](Ordnung ordnung) { write_excel_list(this, desk_.ordner, ordnung); });
    on(print_group_, &PrintGroup::certificate_names_requested, this,
       [this] { write_certificate_names(this, desk_); });
}

/// As tall as the screen allows, for as many rows as possible.
void ParticipantWindow::place_on_screen()
{
    constexpr int narrow_screen = 850, left_edge = 60;
    const QRect room = screen()->availableGeometry();
    setMaximumWidth(window_width);
    fit_to_screen({window_width, room.height()});
    // On a screen 1920 wide that starts at 0, the window moves to x = 60. At a width of 850 or
    // less it stays where `fit_to_screen` put it.
    if (room.width() > narrow_screen)
        move(room.left() + left_edge, y());
}

void ParticipantWindow::enter_new_mode()
{
    // A filter could hide the participant about to be added. It is just switched off and keeps its
    // value, so `store_change` can switch it on again.
    if (list_->liste().gefiltert())
        list_->switch_filter(false);
    // Follows the change of filter, so that the size counts all rows. `go_to` announces nothing,
    // and the mask isn't loaded with the last participant.
    list_->go_to(list_->liste().size() - 1);
    heading_->setToolTip({});
    mask_->neu_clear_inp();
}

// Without a current participant, mask and heading stay as they are.
void ParticipantWindow::griddat_in_input()
{
    if (const Teilnehmer* teilnehmer = list_->liste().aktuell()) {
        mask_->load(*teilnehmer);
        const QString& nr = teilnehmer->internalnr;
        heading_->setToolTip(nr.isEmpty() ? QString() : "Click-tt Nr:   " + nr);
    }
}

void ParticipantWindow::return_to_list()
{
    list_->activate();
    // `activate` has announced the current participant and so loaded the mask. If the mask is in
    // new mode even now, as when the list is empty, typing goes on there.
    if (mask_->in_new_mode())
        mask_->focus_name();
}

// The list comes first, since the mask works with the same `Teilnehmerliste`.
void ParticipantWindow::show_table(std::vector<Teilnehmer> alle)
{
    list_->show_table(std::move(alle));
    mask_->show_record_count();
}

/// For a table whose records may have moved: no filter, the first row, and the numbering from scratch.
void ParticipantWindow::start_over(std::vector<Teilnehmer> alle)
{
    show_table(std::move(alle));
    // Dropped before the move, so that row 0 is the first of the whole table and not of a filtered
    // part.
    list_->reset_filter();
    list_->go_to(0);
    mask_->restart_numbering();
    // An empty table has nothing to show or change, so the window goes straight to entering a
    // participant.
    if (list_->liste().aktuell())
        list_->activate();
    else
        enter_new_mode();
}

void ParticipantWindow::store()
{
    // If storing fails, the entry stays in the mask and counts as edited, and the filter values
    // aren't counted again.
    if (!guarded(this, [this] { mask_->in_new_mode() ? store_new() : store_change(); }))
        return mask_->show_edited(true);
    // The stored entry may have brought in a new class or club or removed the last participant of
    // one.
    list_->offer_filter_values();
}

void ParticipantWindow::store_new()
{
    auto tabelle = desk_.ordner.ch_Teiln();
    Teilnehmer& neuer = tabelle.append({});
    eingabe_uebernehmen(neuer, mask_->entry(), desk_.ordner.ak_xcode().records());
    tabelle.save();

    // `neuer` refers into `tabelle`, so this has to happen before the records are moved out below.
    mask_->note_stored_as_new(neuer);
    show_table(std::move(tabelle).records());
    // Stays in new mode, ready for the next participant.
    enter_new_mode();
}

void ParticipantWindow::store_change()
{
    // Points into the list's data, which `show_table` replaces, so it must not be used after that
    // call.
    const Teilnehmer* gezeigt = list_->liste().aktuell();
    // With no participant to overwrite, nothing is written and the entry still counts as edited.
    if (!gezeigt)
        return mask_->show_edited(true);
    auto tabelle = desk_.ordner.ch_Teiln();
    // Changes the record in the freshly fetched table that belongs to the shown participant. The
    // result is kept for the message at the end, which waits until the change is saved and on
    // screen.
    const ClickTt click_tt =
        eingabe_uebernehmen(satz_von(tabelle, *gezeigt), mask_->entry(), desk_.ordner.ak_xcode().records());
    tabelle.save();

    show_table(std::move(tabelle).records());
    // Works only if a value is chosen. It then also brings back a filter that was switched off,
    // whether for new mode or by the user.
    list_->switch_filter(true);
    list_->activate();
    if (click_tt == ClickTt::klasse_weicht_ab) {
        message::show(this,
                      {.text = "ACHTUNG:  Änderungen in der Altersklasse muß auch im Click-tt erfolgen.\n\n"
                               "Danach mit dem neuem Download die Teilnehmer neu einlesen. (Aktualisieren)",
                       .title = "INFO:",
                       .icon = message::stop});
    }
}

void ParticipantWindow::toggle_deletion_mark()
{
    // In new mode the mask doesn't show the list's current participant, so the first click just
    // leads back to the list and marks nothing.
    if (mask_->in_new_mode())
        return return_to_list();
    if (const Teilnehmer* gezeigt = list_->liste().aktuell()) {
        auto tabelle = desk_.ordner.ch_Teiln();
        // Turns round the mark that the user sees, taken from the list and not from the fetched
        // table.
        satz_von(tabelle, *gezeigt).deleted = !gezeigt->deleted;
        tabelle.save();
        show_table(std::move(tabelle).records());
    }
}

void ParticipantWindow::delete_marked()
{
    const QString title = "LÖSCHEN:";
    if (mask_->in_new_mode())
        griddat_in_input();
    auto tabelle = desk_.ordner.ch_Teiln();
    // Counts in the whole table, so marked participants that the filter hides are counted and
    // deleted too.
    const auto marked = static_cast<int>(std::ranges::count(tabelle, true, &Teilnehmer::deleted));
    // Made before `pack`, because the closing message needs the number as well. A count of 3
    // becomes "    3".
    const QString count = right_aligned(marked, 5);
    const message::Box question{.text =
                                    count + "  Teilnehmer mit Löschmarkierung !\n\nDaten wirklich löschen ?",
                                .title = title,
                                .icon = message::question};
    if (marked == 0)
        message::show(this, {.text = "Keine Markierung vorhanden !", .title = title});
    // With nothing marked or a "no", nothing is saved, but the list still starts over from the
    // fetched table, without filter and at the first row.
    if (marked == 0 || !message::ask(this, question, message::Default::no))
        return start_over(std::move(tabelle).records());

    tabelle.pack();
    tabelle.save();
    start_over(std::move(tabelle).records());
    // Gets the folder and not the table, so the table has to be saved before.
    i_tt_alle(desk_.ordner);
    message::show(this, {.text = count + "   Teilnehmer gelöscht !", .title = title});
}

// The table is fetched after the picker closes, so it includes what the picker stored. Numbering
// and restart follow however the picker was left, since its result isn't asked for. If the numbers
// run out, the table is saved all the same and the message comes last.
void ParticipantWindow::pick_from_rating_list()
{
    RatingListPicker(desk_.ordner, this).exec();
    auto tabelle = desk_.ordner.ch_Teiln();
    const bool all_numbered = lfd_nr_vergeben(tabelle);
    tabelle.save();
    start_over(std::move(tabelle).records());
    i_tt_alle(desk_.ordner);
    if (!all_numbered)
        message::show(this, {.text = lfd_nr_max_erreicht});
}

void ParticipantWindow::merge_classes()
{
    ClassMergeWindow(desk_.ordner, this).exec();
    // Reads the table anew after the merging. Unlike `start_over`, this keeps the filter and lets
    // new mode go on.
    show_table(desk_.ordner.ch_Teiln().records());
    list_->go_to(0);
    if (mask_->in_new_mode())
        mask_->focus_name();
    else
        list_->activate();
    // Merging can change the classes, and with them the values and counts that the filter offers.
    list_->offer_filter_values();
}

/// A failed upkeep is made up for on the next leaving, so it doesn't lock the user in.
void ParticipantWindow::leave()
{
    guarded(this, [this] { Ak_Ausw_abgleichen(desk_); });
    accept();
}

void ParticipantWindow::teiln_ausdrucke(Ordnung ordnung)
{
    if (mask_->in_new_mode())
        griddat_in_input();
    // Works from the folder's table, so the filter on screen doesn't limit the print. The order
    // comes with the request from the print group.
    const std::vector<Teilnehmer> anwesende = druckkopie_schreiben(desk_.ordner);
    if (anwesende.empty())
        message::show(this, {.text = "Es wurden noch keine Altersklassen zugeordnet !"});
    else
        report::put_out(this, teilnehmerliste_druck(anwesende, ordnung), print_group_->output());
}

void ParticipantWindow::export_fields()
{
    // Hands over the rows that the list shows, so a filter does limit this export.
    FieldExportWindow(desk_.ordner, list_->liste().gezeigte(), this).exec();
    // Without a current participant `return_to_list` would have nothing to load into the mask, so
    // the first row is tried.
    if (!list_->liste().aktuell())
        list_->go_to(0);
    return_to_list();
}
