/*
 * Shows the participants through a callback instead of storing their texts: `cell` looks up text,
 * font, tooltip and colour in the referenced `Teilnehmerliste`. `show_rows` brings the row count,
 * the coloured header and the current row in line with that list. A click on a header or a new
 * size ends in a signal, and the receiver does the ordering or paging. The list must outlive the
 * grid.
 */
#include "participants/ui/participant_grid.h"

#include "participants/teilnehmerliste.h"
#include "platform_adapters/ui/look.h"

#include <QHeaderView>

#include <algorithm>
#include <array>

namespace {

// Also the width of the row headings, which makes them square.
constexpr int row_height = 18;
constexpr int height_without_rows = 35;

// The position is the column's number, as in `Column`. `fehlt`, column 6, has no order, so a click
// on its header does nothing.
constexpr std::array column_orders{Ordnung::lfd_nr,   Ordnung::name, Ordnung::verein,
                                   Ordnung::geb_jahr, Ordnung::ak,   Ordnung::ttr};

// The columns have to keep the sequence of `Column`, by which `text_of` and `cell` tell them
// apart.
std::vector<ListColumn> grid_columns()
{
    return {{"Lfd.Nr", 3, Qt::AlignRight},
            {"Name"},
            {"Verein", Teilnehmer::verein_width},
            {"G_Jahr", Teilnehmer::geb_jahr_width},
            {"  Alterskl.", Teilnehmer::ak_width},
            {"TTR", Teilnehmer::ttr_width, Qt::AlignRight, "TTR-Wert aus  click-tt  importiert."},
            {"fehlt", 1, Qt::AlignHCenter,
             "Fehlende Teilnehmer sperren im Hauptmenü -> Sonstiges -> Fehlende sperren"}};
}

QString text_of(const Teilnehmer& teilnehmer, int column)
{
    switch (column) {
    case ParticipantGrid::lfd_nr:
        return QString::number(teilnehmer.lfd_nr);
    case ParticipantGrid::name:
        return teilnehmer.name;
    case ParticipantGrid::verein:
        return teilnehmer.verein;
    case ParticipantGrid::geb_jahr:
        return teilnehmer.geb_jahr;
    case ParticipantGrid::ak:
        return teilnehmer.ak;
    case ParticipantGrid::ttr:
        return teilnehmer.ttr;
    case ParticipantGrid::fehlt:
        return teilnehmer.fehlt ? "ja" : "";
    // Serves the row heading, which lies outside `Column` and shows the deletion mark.
    default:
        return teilnehmer.deleted ? "X" : "";
    }
}

QVariant tooltip_of(int column)
{
    if (column == ParticipantGrid::lfd_nr)
        return "Sortieren: Click auf  Überschrift.";
    if (column == ParticipantGrid::fehlt)
        return "fehlende Teilnehmer sperren im Hauptmenü -> Sonstiges -> Fehlende sperren";
    return {};
}

QFont struck_out(QFont font)
{
    font.setStrikeOut(true);
    return font;
}

} // namespace

ParticipantGrid::ParticipantGrid(const Teilnehmerliste& liste)
    : ListView("in_Grid1", grid_columns()), liste_(liste)
{
    show_row_headings();
    verticalHeader()->setFixedWidth(row_height);
    verticalHeader()->setMinimumSectionSize(row_height);
    verticalHeader()->setDefaultSectionSize(row_height);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column < std::ssize(column_orders))
            emit order_chosen(column_orders[column]);
    });
}

void ParticipantGrid::show_rows()
{
    set_cells(liste_.size(), [this](int row, int column, int role) { return cell(row, column, role); });
    for (int column = 0; const Ordnung ordnung : column_orders) {
        // Columns other than the ordering one get an empty value, which wipes the colour of an
        // earlier order.
        list_model()->setHeaderData(column++, Qt::Horizontal,
                                    ordnung == liste_.ordnung() ? QBrush(colour::yellow) : QVariant(),
                                    Qt::BackgroundRole);
    }
    set_current_row(liste_.zeile());
}

void ParticipantGrid::resizeEvent(QResizeEvent* event)
{
    ListView::resizeEvent(event);
    // At a height of 215 this gives (215 - 35) / 18 = 10 rows. At 40 the division gives 0, and the
    // lower bound of 1 keeps paging from standing still.
    mSkip_ = std::max(1, (height() - height_without_rows) / row_height);
    emit page_size_changed();
}

QVariant ParticipantGrid::cell(int row, int column, int role) const
{
    // The list may have shrunk since the last `show_rows`, while the view still asks for its old
    // rows.
    if (row >= liste_.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text_of(liste_[row], column);
    case Qt::FontRole:
        // The "X" in the row heading stays readable, as it isn't struck out.
        return liste_[row].deleted && column != ListModel::row_heading ? struck_out(font()) : QVariant();
    case Qt::ToolTipRole:
        return tooltip_of(column);
    case Qt::BackgroundRole:
        // Relies on the sequence of `Column`: with a filter on, columns 1 to 4, `name` to `ak`,
        // turn yellow.
        return liste_.gefiltert() && column >= name && column <= ak ? QBrush(colour::yellow) : QVariant();
    default:
        return {};
    }
}
