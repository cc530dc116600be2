/*
 * Turns a list view into a grid whose first column works like a button. Mouse clicks, cursor keys
 * and row activation all end in enter(), which parks the cursor in the last column and then emits
 * row_entered. The texts come from a function handed to show_players(). A double click on a
 * sortable heading marks it and emits sort_requested; the sorting itself is left to the receiver.
 */
#include "participants/ui/pick_grid.h"

#include "platform_adapters/ui/look.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <utility>

namespace {

// The order is bound to the field numbers, because show_players() casts a column straight to a
// Feld. With the two outer columns there are nine, numbered 0 to 8.
std::vector<ListColumn> columns_of(const PickGrid::Options& options)
{
    return {options.first_column,
            {.heading = "Name"},
            {.heading = "Verein"},
            {.heading = "Bezirk", .characters = 14},
            {.heading = "m/w", .characters = 1, .alignment = Qt::AlignHCenter},
            {.heading = "Geb.J", .characters = 6, .tooltip = "Geburtsjahr aus  click-tt  importiert."},
            {"TTR", 5, Qt::AlignRight, "TTR-Wert aus  click-tt  importiert."},
            {.heading = "Click-tt  Int.Nr.", .characters = 14, .tooltip = "wegen älterer Programmversionen."},
            options.last_column};
}

} // namespace

PickGrid::PickGrid(const QString& name, const Options& options) : ListView(name, columns_of(options))
{
    connect(this, &ListView::row_activated, this, &PickGrid::enter);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this, sortable = options.sortable](int column) {
                if (const auto feld = std::ranges::find(sortable, column); feld != sortable.end()) {
                    mark_heading(*feld);
                    emit sort_requested(*feld);
                }
            });
}

void PickGrid::show_players(int count, std::function<QString(int, Feld)> text, int cursor_row)
{
    set_cells(count, [this, text = std::move(text)](int row, int column, int role) -> QVariant {
        if (role == Qt::ToolTipRole && column == 0)
            return list_model()->columns().front().tooltip;
        return role == Qt::DisplayRole ? text(row, static_cast<Feld>(column)) : QVariant();
    });
    // A cursor row past the end is pulled back: row 4 in a list of 4 rows becomes 3.
    rest_on(std::min(cursor_row, count - 1));
}

void PickGrid::mark_heading(Feld sorted_by)
{
    for (int column = 1; column < list_model()->columnCount(); ++column) {
        const bool marked = column == sorted_by;
        QString tooltip = list_model()->columns()[column].tooltip;
        // trimmed() drops the leading line break where a column has no tooltip of its own, such as
        // "Name".
        if (marked)
            tooltip = (tooltip + "\nDblClick auf Überschrift zum sortieren !").trimmed();
        list_model()->setHeaderData(column, Qt::Horizontal, marked ? icon("sortiert") : QVariant(),
                                    Qt::DecorationRole);
        list_model()->setHeaderData(column, Qt::Horizontal, tooltip, Qt::ToolTipRole);
    }
}

void PickGrid::rest_on(int row)
{
    set_current_row(row, list_model()->columnCount() - 1);
}

void PickGrid::enter(int row)
{
    // The cursor is parked before the signal, so a receiver that refills the grid can still place
    // it elsewhere.
    rest_on(row);
    emit row_entered(row);
}

void PickGrid::keyPressEvent(QKeyEvent* event)
{
    // The base class moves the cursor first; only then does its column show whether the key has
    // led into column 0.
    ListView::keyPressEvent(event);
    if (currentIndex().column() != 0)
        return;
    // A held key would run round and round the row and empty the list.
    if (event->key() == Qt::Key_Left && !event->isAutoRepeat())
        enter(current_row());
    else
        rest_on(current_row());
}

void PickGrid::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton ? indexAt(event->pos()) : QModelIndex();
    ListView::mousePressEvent(event);
}

void PickGrid::mouseReleaseEvent(QMouseEvent* event)
{
    ListView::mouseReleaseEvent(event);
    // Clearing the pressed cell makes one press good for one action. After another mouse button
    // the index is invalid and its column is -1, so the test below fails.
    const QModelIndex pressed = std::exchange(pressed_, {});
    if (pressed.column() == 0 && pressed == indexAt(event->pos()))
        enter(pressed.row());
    else if (currentIndex().column() == 0)
        rest_on(current_row());
}

/// Its first click has acted; the second would hit whoever has moved up into the row.
void PickGrid::mouseDoubleClickEvent(QMouseEvent*) {}
