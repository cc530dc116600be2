/*
 * Lets the user choose a class, pick players for it from the rating list and save the picks at the
 * end. The rating list passes through two stages: sort_players() fills sorted_, and
 * filter_setzen1() narrows it to shown_, whose positions are the rows of the player grid. wahl_
 * holds the picks of all classes; when one is added or removed, the lower grid is filled from it
 * again and the work table is written. Only save() hands the picks to wahlen_speichern();
 * cancelling closes the window without that.
 */
#include "participants/ui/rating_list_picker.h"

#include "data_store/arbeitsordner.h"
#include "participants/ui/pick_grid.h"
#include "participants/ui/player_filter_bar.h"
#include "participants/wahl_speichern.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/widgets.h"

#include <QHeaderView>
#include <QScreen>

namespace {

using Feld = Verbandsliste::Feld;

// An anz without a value leaves the cell blank, while an anz of 0 is shown. A bestand of 0 is left
// blank.
QString class_cell(const Wahlklasse& klasse, int column)
{
    if (column == 0)
        return klasse.ak;
    if (column == 1)
        return klasse.anz ? right_aligned(*klasse.anz, 3) : QString();
    return klasse.bestand > 0 ? QString::number(klasse.bestand) : QString();
}

// If the refused pick has an internal number, the name comes from that pick, otherwise from the
// entry already there, and the title differs too. The club is that of the existing entry in both
// cases.
message::Box refusal_box(const AbgelehnteWahl& refused)
{
    const auto& [wahl, vorhanden] = refused;
    const bool by_number = !wahl.internalnr.isEmpty();
    return {.text = (by_number ? wahl.name + " " : vorhanden.name + "  ") + vorhanden.verein.trimmed() +
                    "   " + wahl.age_group.leftJustified(20) + "   schon vorhanden ! ",
            .title = by_number ? "" : "INFO:",
            .timeout_ms = 2500};
}

} // namespace

RatingListPicker::RatingListPicker(const Arbeitsordner& ordner, QWidget* parent)
    : Window("ctt_tln_wahl", "Click-tt  Auswahl", Frame::with_close_box, parent), ordner_(ordner),
      liste_(ordner), wahl_(liste_, wahlklassen(ordner.ak_xcode().records(), ordner.ch_Teiln().records()))
{
    // Written at once, so that the work table agrees with wahl_ even before the first pick.
    store_picks();
    const QString district = bezirk_vorgabe(ordner);
    filter_bar_ = new PlayerFilterBar(liste_, district);
    // The class list runs down the whole left side, so that the lists beside it have the height.
    auto* lists = column(
        {row({{filter_bar_, 3}, {make_info(), 2}}), {make_players(), 3}, {make_picks(), 2}, make_buttons()});
    auto* sides = row({make_class_list(), {lists, 1}});
    sides->setSpacing(spacing::margin);
    set_content(this, sides);
    on(filter_bar_, &PlayerFilterBar::changed, this, &RatingListPicker::filter_setzen1);

    players_->mark_heading(Feld::Name);
    // The first sort also fills the grid, so the filter bar and the player grid must exist by now.
    // It leaves the focus in the player grid; without a preset district the class list takes it
    // instead, as a class is needed before a pick can succeed.
    sort_players(Feld::Name);
    if (district.isEmpty())
        class_list_->setFocus();
    fit_to_screen({1100, screen()->availableGeometry().height()});
}

QLayout* RatingListPicker::make_class_list()
{
    class_list_ = new ListView(
        "Ak_Wahl", {{"Disziplin", 11}, {"Neu", 3, Qt::AlignRight}, {"Bestand", 3, Qt::AlignRight}});
    class_list_->setToolTip("Auswahl durch DblClick");
    class_list_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // The number of rows is set here once, but the texts are read from wahl_ whenever a cell is
    // asked for. That is why redraw() is enough after the picks have changed.
    class_list_->set_cells(static_cast<int>(wahl_.klassen().size()), [this](int row, int column, int role) {
        return role == Qt::DisplayRole ? class_cell(wahl_.klassen()[row], column) : QVariant();
    });
    on(class_list_, &ListView::row_activated, this, &RatingListPicker::choose_class);
    return column({make_label("Lbl_Altersklasse", "Altersklasse", Role::heading), {class_list_, 1}});
}

QLayout* RatingListPicker::make_info()
{
    auto* show_info = new Button("Cmd_Info1", "Info");
    auto* hide_info =
        new Button("Cmd_Ausblenden", "Info ausblenden", {.wrap_width = 80, .role = Role::compact});
    auto* text = make_paragraph(
        "Lbl_Info1",
        "Altersklassen nach \"Klasse 9\"  sind  speziell für den BYTTV.  (Nicht  aufgeführte BYTTV Klassen "
        "werden beim Einlesen auf vorhandene ähnlich lautende umgeleitet, und bei der Erstellung der "
        "Click-tt  XML-Upload Datei  wieder richtig gestellt.)",
        Role::hint);
    QFrame* panel = make_panel("Cont_Info1", row({{text, 1}, hide_info}));
    keep_room_when_hidden(panel);
    panel->hide();

    // The focus moves on to the other button each time. The panel is switched first, because
    // hide_info sits inside it and cannot take the focus while hidden.
    const auto switch_to = [panel](bool visible, Button* next) {
        panel->setVisible(visible);
        next->setFocus();
    };
    on_click(show_info, this, [=] { switch_to(true, hide_info); });
    on_click(hide_info, this, [=] { switch_to(false, show_info); });
    return row({column({Stretch(), show_info}), {panel, 1}});
}

QLayout* RatingListPicker::make_players()
{
    players_ = new PickGrid("Grid1", {.first_column = {.characters = 2, .alignment = Qt::AlignHCenter},
                                      .last_column = {.characters = 1},
                                      .sortable = {Feld::m_P, Feld::Name, Feld::Verein, Feld::Bezirk,
                                                   Feld::Geb_Jahr, Feld::ttr, Feld::InternalNr}});
    // With the height hint ignored, the stretch factors alone divide the height: 3 parts for the
    // players to 2 for the picks.
    players_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    on(players_, &PickGrid::row_entered, this, &RatingListPicker::pick);
    on(players_, &PickGrid::sort_requested, this, &RatingListPicker::sort_players);
    on(players_->horizontalHeader(), &QHeaderView::sectionClicked, this,
       &RatingListPicker::count_heading_click);
    return column({row({make_label("Lbl_Verband", "Spieler Auswahl Verband:", Role::heading), Stretch(),
                        make_label("Lbl_Sortieren", "(DblClick auf Überschrift zum sortieren)", Role::hint)}),
                   {players_, 1}});
}

QLayout* RatingListPicker::make_picks()
{
    picks_ = new PickGrid(
        "Grid2",
        {.first_column = {{}, 2, Qt::AlignHCenter, "Sortieren: Click auf  Überschrift."},
         .last_column = {.characters = 8},
         .sortable = {Feld::m_P, Feld::Name, Feld::Verein, Feld::Bezirk, Feld::Geb_Jahr, Feld::ttr}});
    picks_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    on(picks_, &PickGrid::row_entered, this, &RatingListPicker::remove_pick);
    on(picks_, &PickGrid::sort_requested, this, &RatingListPicker::sort_picks);

    age_group_ = make_label("Lbl_Disziplin", {}, Role::heading);
    class_frame_ = make_panel(
        "Cont_Disziplin",
        row({make_label("Lbl_Ausgewählte", "Ausgewählte Spieler für Disziplin: "), {age_group_, 1}}));
    class_frame_->layout()->setContentsMargins(spacing::gap, 3, spacing::gap, 3);
    QLabel* hint = make_label("Lbl_Auswählen", "Click zum Spieler auswählen.", Role::hint);
    hint->setAlignment(Qt::AlignTop);
    return column({row({{hint, 1}, {class_frame_, 2}}), {picks_, 1}});
}

QLayout* RatingListPicker::make_buttons()
{
    auto* save = new Button("Cmd_Speichern", "Speichern und Benden", {.role = Role::primary});
    auto* cancel = new Button("Cmd_Abrechen", "Abbruch");
    on_click(save, this, &RatingListPicker::save);
    on_click(cancel, this, &QDialog::reject);
    QLabel* hint = make_label("Lbl_Entfernen", "Click zum Spieler entfernen.", Role::hint);
    hint->setAlignment(Qt::AlignTop);
    return row({{hint, 1}, save, cancel});
}

void RatingListPicker::filter_setzen1()
{
    // shown_ must be replaced before the grid is filled, since the cells look up shown_[row] in
    // the member and not in a copy. pick() relies on the same match between rows and entries.
    shown_ = liste_.gefiltert(sorted_, filter_bar_->filter());
    players_->show_players(static_cast<int>(shown_.size()),
                           [this](int row, Feld feld) { return liste_.text(shown_[row], feld); });
    players_->setFocus();
}

void RatingListPicker::sort_players(Feld feld)
{
    // The single clicks that go with a double click are counted as well. Without this reset they
    // would add up and bring the hint to someone who has just sorted.
    if (feld == Feld::Name || feld == Feld::InternalNr)
        click_anz_ = 0;
    sorted_ = liste_.sortiert(feld);
    filter_setzen1();
}

void RatingListPicker::count_heading_click(int column)
{
    // Only clicks on the Name heading reach the increment. The first two return here, the third
    // shows the hint and starts over; clicks on other headings in between leave the count as it
    // is.
    if (column != Feld::Name || ++click_anz_ < 3)
        return;
    click_anz_ = 0;
    message::show(this,
                  {.text = "DblClick zum sortieren !", .icon = message::information, .timeout_ms = 1000});
}

void RatingListPicker::sort_picks(Feld feld)
{
    wahl_.sortieren(feld);
    show_picks();
}

void RatingListPicker::show_picks(int cursor_row)
{
    // Kept as a member because both the cell texts and remove_pick() use it to get from a row to
    // its pick.
    shown_picks_ = wahl_.der_klasse();
    const auto text = [this](int row, Feld feld) {
        const Wahl& wahl = shown_picks_[row];
        // Two fields come from the pick itself; the others are looked up in the rating list
        // through its listenzeile.
        return feld == Feld::m_P  ? wahl.m_m
               : feld == Feld::hf ? wahl.nachname
                                  : liste_.text(wahl.listenzeile, feld);
    };
    picks_->show_players(static_cast<int>(shown_picks_.size()), text, cursor_row);
    // The class list shows counts taken from wahl_, which may have changed along with the picks.
    class_list_->redraw();
}

void RatingListPicker::choose_class(int row)
{
    // When the class is turned down, the label, the frame and the picks on screen stay as they
    // were.
    if (!wahl_.klasse_waehlen(row))
        return message::show(this, {.text = byttv_hinweis});
    age_group_->setText(wahl_.klassen()[row].age_group);
    set_fill(class_frame_, Fill::yellow);
    show_picks();
    players_->setFocus();
}

void RatingListPicker::pick(int row)
{
    // Both refusals return with a message before anything is redrawn or stored.
    switch (wahl_.spi_uebernehmen(shown_[row])) {
    case Spielerwahl::Ergebnis::keine_klasse:
        return message::show(this,
                             {.text = "Noch keine Altesklasse-Disziplin ausgewählt !", .title = "INFO:"});
    case Spielerwahl::Ergebnis::schon_vorhanden:
        return message::show(this, {.text = "Spieler schon vorhanden ! ", .timeout_ms = 800});
    case Spielerwahl::Ergebnis::gewaehlt:
        break;
    }
    const std::vector<Wahl> picks = wahl_.der_klasse();
    // The picks may be sorted, so the new one need not be the last. The highest recno marks its
    // place: with 4, 9 and 7 the cursor goes to row 1.
    show_picks(static_cast<int>(std::ranges::max_element(picks, {}, &Wahl::recno) - picks.begin()));
    store_picks();
}

void RatingListPicker::remove_pick(int row)
{
    // The pick is read from shown_picks_ before show_picks() replaces that list. The cursor keeps
    // its row and so lands on the pick that moves up; when the last of 5 is removed, row 4 becomes
    // row 3.
    wahl_.entfernen(shown_picks_[row]);
    show_picks(row);
    store_picks();
}

void RatingListPicker::store_picks() const
{
    ordner_.write_work_table<Wahl>("tmp_Tln.dbf", wahl_.tmp_Tln());
}

void RatingListPicker::save()
{
    // This covers the picks of all classes, not just those on screen. Each refused one gets its
    // message but does not keep the window open, since accept() follows in any case.
    for (const AbgelehnteWahl& refused : wahlen_speichern(ordner_, wahl_.aller_klassen()))
        message::show(this, refusal_box(refused));
    accept();
}
