/*
 * Looks up the game between two participants, one picked in each of two lists with the same rows.
 * start() takes over the search data and fills both lists, pick() keeps a row for each side until
 * end(), and the second pick triggers the lookup. A hit is reported by found and then searched, a
 * miss by searched alone.
 */
#include "results_entry/ui/pairing_search.h"

#include "platform_adapters/text.h"
#include "platform_adapters/ui/list_view.h"
#include "platform_adapters/ui/widgets.h"

PairingSearch::PairingSearch()
    : first_{new ListView("List2", {{}})}, second_{new ListView("List3", {{}})},
      same_player_(make_label("Lbl_Info_List", "gleicher Spieler", Role::heading)),
      game_(make_label("Lbl_Paarung", {}, Role::heading))
{
    set_ink(same_player_, Ink::red);
    keep_room_when_hidden(same_player_);
    setLayout(column({{row({first_.list, second_.list}), 1}, row({game_, Stretch(), same_player_})}));
    for (Side* side : {&first_, &second_}) {
        side->list->setFixedWidth(170);
        // Not the arrow keys: passing an opponent would take the focus away to that game.
        on(side->list, &ListView::clicked, this, [this, side] { pick(*side, side->list->current_row()); });
        on(side->list, &ListView::row_activated, this, [this, side](int row) { pick(*side, row); });
    }
    // Gives the new widget the same hidden, empty state that a finished search leaves.
    end();
}

void PairingSearch::start(PaarSuche suche)
{
    suche_ = std::move(suche);
    std::vector<QStringList> names;
    // One row for each participant in this order, so that pick() can use a row as an index into
    // teilnehmer().
    for (const Teilnehmer& teilnehmer : suche_->teilnehmer())
        names.push_back({teilnehmer.name});
    first_.list->set_rows(names);
    second_.list->set_rows(names);
    show();
    first_.list->setFocus();
}

void PairingSearch::end()
{
    hide();
    same_player_->hide();
    game_->hide();
    for (Side* side : {&first_, &second_}) {
        side->list->clear();
        side->picked_row.reset();
    }
    suche_.reset();
}

void PairingSearch::pick(Side& side, int row)
{
    side.picked_row = row;
    if (!first_.picked_row || !second_.picked_row)
        return;

    // Both lists hold the same names in the same order, so equal rows mean one person, who has no
    // game to look up.
    const bool same = first_.picked_row == second_.picked_row;
    same_player_->setVisible(same);
    game_->setText(same && &side == &first_ ? "Spiel:    " : "");
    if (same)
        return;

    // Needs both rows to be picked, which the return above ensures.
    const auto number_of = [this](const Side& s) { return suche_->teilnehmer()[*s.picked_row].lfd_nr; };
    if (const Spiel* spiel = suche_->spiel_zwischen(number_of(first_), number_of(second_))) {
        game_->setText("Spiel: " + right_aligned(spiel->spiel, 3));
        game_->show();
        emit found(suche_->ak(), spiel->runde, spiel->spiel);
    }
    emit searched();
}
