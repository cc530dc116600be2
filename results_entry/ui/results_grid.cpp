/*
 * Shows the games of a round and takes set scores as typed digits in the current row. A digit
 * changes only typed_, which the cell shows in place of the stored score; leave_cell() checks it
 * against the winning sets and hands the changed game to the store function. Cursor keys, a click
 * on another cell and Tab settle the typed score before the cursor moves, and a refused one holds
 * it in place.
 */
#include "results_entry/ui/results_grid.h"

#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/message.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The order is shared with cell(), score_column and marker_column: counted from 0, the set score
// is column 5 and the marker column 7.
std::vector<ListColumn> grid_columns()
{
    return {{"Runde", 5, Qt::AlignHCenter},
            {"Nr.A", 5, Qt::AlignRight},
            {"Spieler A"},
            {"Nr.B", 5, Qt::AlignRight},
            {"Spieler B"},
            {"Sätze", 8, Qt::AlignHCenter},
            {"Spiel", 5, Qt::AlignRight},
            {"E", 3, Qt::AlignHCenter}};
}

/// Draws a cell's picture in its middle and in its own colours, also in the current row.
class MarkerDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class isn't called, so no selection colour is laid over the picture. Taking off
        // the margins shrinks the cell by 3 pixels on each side: 30 by 20 leaves 24 by 14.
        index.data(Qt::DecorationRole).value<QIcon>().paint(painter, option.rect - (QMargins() + 3));
    }
};

bool moves_between_rows(int key)
{
    constexpr int keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    return std::ranges::find(keys, key) != std::end(keys);
}

} // namespace

ResultsGrid::ResultsGrid(Store store) : ListView("Grid1", grid_columns()), store_(std::move(store))
{
    // The view doesn't own its delegates, so the grid is made the parent to have it deleted.
    setItemDelegateForColumn(marker_column, new MarkerDelegate(this));
}

void ResultsGrid::show_games(std::span<const Spiel> games, int gewinnsaetze)
{
    // Only a view of the caller's games, so a score changed there shows here after a redraw,
    // without setting the cells again.
    games_ = games;
    gewinnsaetze_ = gewinnsaetze;
    show_typed({});
    set_cells(static_cast<int>(games.size()), std::bind_front(&ResultsGrid::cell, this));
}

QVariant ResultsGrid::cell(int row, int column, int role) const
{
    const Spiel& spiel = games_[row];
    if (column == marker_column && role == Qt::DecorationRole)
        return icon(spiel.saetze == 0 ? "box_rot" : "box_blau");
    if (column == marker_column && role == Qt::ToolTipRole)
        return spiel.saetze == 0 ? "Sätze eingeben." : "Sätze ändern.";
    if (role != Qt::DisplayRole)
        return {};
    const QVariantList cells{spiel.runde, spiel.a.nr,   spiel.a.name,
                             spiel.b.nr,  spiel.b.name, satzstand(shown_score(row).saetze()),
                             spiel.spiel};
    // The list ends at column 6, so value() returns an empty variant for the marker column, which
    // shows a picture alone.
    return cells.value(column);
}

Stand ResultsGrid::shown_score(int row) const
{
    return typed_ && row == current_row() ? *typed_ : stand_von(games_[row]);
}

/// Only the current set score shows what is typed, so it alone is drawn again.
void ResultsGrid::show_typed(std::optional<Stand> typed, bool second_digit)
{
    if (typed == typed_ && second_digit == second_digit_)
        return;
    typed_ = typed;
    second_digit_ = second_digit;
    if (current_row() != no_row)
        list_model()->cell_changed(current_row(), score_column);
}

void ResultsGrid::go_to(int row)
{
    // Drops a typed score without storing it. A caller that wants to keep it must go through
    // leave_cell() first.
    show_typed({});
    set_current_row(row, score_column);
    setFocus();
    emit cell_entered();
}

/// Digits overwrite, and a third begins again at the left.
void ResultsGrid::type_digit(int digit)
{
    // Starts from what the cell shows: on 3:1, the key 2 gives 2:1, then 4 gives 2:4, and the next
    // key replaces the left digit again.
    Stand stand = shown_score(current_row());
    (second_digit_ ? stand.b : stand.a) = digit;
    show_typed(stand, !second_digit_);
}

bool ResultsGrid::leave_cell()
{
    if (!typed_)
        return true;
    const Stand stand = *typed_;
    if (!ist_gueltige_eingabe(stand, gewinnsaetze_)) {
        refuse(stand);
        return false;
    }
    return store(stand);
}

void ResultsGrid::refuse(Stand stand)
{
    QString entry = satzstand(stand.saetze());
    if (stand.a == 0)
        entry[0] = u' ';
    message::note_at_pointer(this, entry + " = falsche Eingabe:  " + QString::number(gewinnsaetze_) +
                                       "-Gewinnsätze eingestellt !");
    // Where not even 0:0 is valid, the cell could never be left.
    show_typed(sind_gewinnsaetze(gewinnsaetze_) ? std::optional(Stand()) : std::nullopt);
}

bool ResultsGrid::store(Stand stand)
{
    // Cleared first, so that the cell is back to the stored score even when store_ throws.
    show_typed({});
    return guarded(this, [&] { store_(mit_stand(games_[current_row()], stand)); });
}

/// An untouched score is not judged again: its round may have been played to other winning sets.
void ResultsGrid::confirm()
{
    const int row = current_row();
    // Enter on an untouched score stores the game too, but skips the check. On the last row the
    // cursor stays: with 8 rows, row 7 leads to min(8, 7) = 7.
    if (typed_ ? leave_cell() : store(stand_von(games_[row])))
        go_to(std::min(row + 1, row_count() - 1));
}

void ResultsGrid::move_by_key(QKeyEvent* event)
{
    if (!leave_cell())
        return;
    const int before = current_row();
    ListView::keyPressEvent(event);
    // The base class may have changed the column or left no row at all; go_to() returns to the set
    // score and restores the old row if needed.
    go_to(current_row() == no_row ? before : current_row());
}

/// Tab confirms; Shift and Tab lead out of the grid.
bool ResultsGrid::focusNextPrevChild(bool next)
{
    if (current_row() != no_row && next)
        confirm();
    else if (leave_cell())
        return ListView::focusNextPrevChild(next);
    // Tells Qt that the key is dealt with, so the focus stays here after a confirmation or a
    // refused score.
    return true;
}

void ResultsGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Left passes typed_ on unchanged and only sets second_digit_ back, so the next key replaces
    // the left digit. Delete types 0:0, which is stored when the cell is left. A held Enter
    // confirms once and doesn't run down the rows. After a refused score, Right falls through to
    // the last test, which doesn't know it, and nothing happens.
    if (current_row() == no_row || key == Qt::Key_Escape)
        event->ignore();
    else if (key >= Qt::Key_0 && key <= Qt::Key_5)
        type_digit(key - Qt::Key_0);
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat())
        confirm();
    else if (key == Qt::Key_Delete)
        show_typed(Stand());
    else if (key == Qt::Key_Left)
        show_typed(typed_);
    else if (key == Qt::Key_Right && leave_cell())
        emit sets_requested();
    else if (moves_between_rows(key))
        move_by_key(event);
}

void ResultsGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // leave_cell() is tested last, so that a click beside the rows, on the current cell or with
    // another button doesn't store anything.
    if (!index.isValid() || index == currentIndex() || event->button() != Qt::LeftButton || !leave_cell())
        return;
    go_to(index.row());
    // After go_to(), because the receiver takes the game from the current row.
    if (index.column() == marker_column)
        emit sets_requested();
}

void ResultsGrid::focusOutEvent(QFocusEvent* event)
{
    ListView::focusOutEvent(event);
    // Changing to another window or opening a menu keeps a half-typed score as it is.
    const bool leaves =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (!leaves || leave_cell())
        return;
    // After a refusal, a mouse click is answered by taking the focus back, queued so that the
    // change under way can finish first. If the focus went another way, it stays there and the
    // entry is dropped.
    if (event->reason() == Qt::MouseFocusReason)
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    else
        show_typed({});
}

/// Draws the current set score as an entry field, with a line under the digit that the next key replaces.
void ResultsGrid::paintEvent(QPaintEvent* event)
{
    ListView::paintEvent(event);
    if (!hasFocus() || current_row() == no_row)
        return;
    const QRect field = visualRect(currentIndex()) - (QMargins() + 1);
    const QString score = currentIndex().data().toString();
    QPainter painter(viewport());
    painter.fillRect(field, typed_ ? colour::yellow : QColor(Qt::white));
    painter.setPen(colour::ink);
    painter.drawText(field, Qt::AlignCenter, score);

    const QRect text = fontMetrics().boundingRect(field, Qt::AlignCenter, score);
    const int digit = fontMetrics().horizontalAdvance(u'0');
    // right() is the last pixel inside, hence the 1: a text from 40 to 59 with digits 8 wide gets
    // its second line from 52 to 59.
    painter.fillRect(second_digit_ ? text.right() + 1 - digit : text.left(), text.bottom(), digit, 2,
                     colour::blue);
}
