/*
 * Fills a two-list box with the tournament's classes and turns the user's selection back into data
 * for the exports. Each class travels as a row of text cells: `cells_of` writes the row, the box
 * moves it between its lists, and `chosen_classes` parses it again. `enter` must have run before
 * there is anything to choose.
 */
#include "exports/ui/class_choice.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/text.h"
#include "swiss_rounds/bilanz.h"

namespace {

// Positions in the row built by `cells_of`; both must keep the same order, since `chosen_cells`
// and `chosen_classes` index by these names.
enum Cell { code_cell, mark_cell, count_cell, round_cell, sets_cell };

QStringList cells_of(const Klassenzeile& zeile)
{
    return {zeile.ak, zeile.vollstaendig ? "^" : "", right_aligned(zeile.ak_anz, 3),
            right_aligned(zeile.akt_runde, 2), QString::number(zeile.t2_5satz)};
}

ListColumn number_column(int characters)
{
    return {.characters = characters, .alignment = Qt::AlignRight};
}

} // namespace

ClassChoice::ClassChoice(const Arbeitsordner& ordner, const QString& heading_tooltip)
    : TwoListBox("Container3",
                 {.offered_columns = {{}, {.characters = 1}, number_column(3), number_column(3)},
                  .chosen_columns = {{}, number_column(2), number_column(2)},
                  .chosen_cells = {code_cell, round_cell, sets_cell},
                  .offered_heading_tooltip = heading_tooltip,
                  .offered_legend = "Tln  Runde",
                  .offered_legend_tooltip = "Teilnehmer  //  gespielte Runden"}),
      ordner_(ordner)
{}

void ClassChoice::enter()
{
    turnier_name_ = turniername(ordner_);
    std::vector<QStringList> rows;
    for (const Klassenzeile& zeile : aGruppe1(ordner_))
        rows.push_back(cells_of(zeile));
    bilanzen_auffrischen(ordner_);
    offer(std::move(rows));
    offered_list()->set_current_row(0);
}

std::vector<GewaehlteKlasse> ClassChoice::chosen_classes() const
{
    std::vector<GewaehlteKlasse> klassen;
    for (const QStringList& cells : chosen())
        klassen.push_back({cells[code_cell], cells[round_cell].toInt(), cells[sets_cell].toInt()});
    return klassen;
}
