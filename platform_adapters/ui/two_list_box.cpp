/*
 * Keeps the rows of both lists in offered_ and chosen_, and the right list reads its cells from
 * chosen_ whenever it draws. Buttons, activated rows and drops all end in add() or in a removal,
 * which change chosen_ and then call show_chosen(). Dragged handles and Ctrl with an arrow key end
 * in move_chosen(), which only needs a redraw, since the number of rows stays the same.
 */
#include "platform_adapters/ui/two_list_box.h"

#include "platform_adapters/ui/widgets.h"

#include <QDropEvent>
#include <QHeaderView>

#include <numeric>

namespace {

Button* make_mover(const QString& name, const QString& caption)
{
    return new Button(name, caption, {.role = Role::compact});
}

} // namespace

TwoListBox::TwoListBox(const QString& name, const Options& options)
    : chosen_cells_(options.chosen_cells), offered_list_(new ListView("List1", options.offered_columns)),
      chosen_list_(new ListView("List2", options.chosen_columns))
{
    setObjectName(name);
    auto* add = make_mover("cmdAdd", ">");
    auto* add_all = make_mover("cmdAddall", ">>");
    auto* remove = make_mover("cmdRemove", "<");
    auto* remove_all = make_mover("cmdRemoveall", "<<");
    auto* offered_heading = make_label("Lbl_Auswahl", options.offered_heading, Role::heading);
    auto* chosen_heading = make_label("Lbl_Gewählt", options.chosen_heading, Role::heading);
    auto* legend = make_label("Lbl_Spalten", options.offered_legend, Role::hint);
    offered_heading->setToolTip(options.offered_heading_tooltip);
    legend->setToolTip(options.offered_legend_tooltip);
    setFocusProxy(offered_list_);
    setLayout(row({{column({row({offered_heading, Stretch(), legend}), offered_list_}), 1},
                   column({Stretch(), add, add_all, remove, remove_all, Stretch()}),
                   {column({chosen_heading, chosen_list_}), 1}}));
    set_tab_order({offered_list_, add, add_all, remove, remove_all, chosen_list_});

    on_click(add, this, &TwoListBox::add_marked);
    on_click(add_all, this, &TwoListBox::add_all);
    on_click(remove, this, &TwoListBox::remove_marked);
    on_click(remove_all, this, &TwoListBox::remove_all);
    on(offered_list_, &ListView::row_activated, this, &TwoListBox::add_marked);
    on(chosen_list_, &ListView::row_activated, this, &TwoListBox::remove_marked);
    enable_handles();

    // The handles and move keys are set up by now, so they work in this mode too; only multiple
    // marking and dragging are left out.
    if (options.one_row_at_a_time)
        return;
    for (ListView* list : {offered_list_, chosen_list_}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        // Drag events arrive at the viewport, while the filter for move keys sits on the list
        // itself. eventFilter() tells the two apart by this.
        list->viewport()->installEventFilter(this);
    }
}

void TwoListBox::enable_handles()
{
    chosen_list_->show_row_headings();
    chosen_list_->setToolTip("Reihenfolge ändern durch Verschieben der grauen Klötze.");
    chosen_list_->installEventFilter(this);

    QHeaderView* handles = chosen_list_->verticalHeader();
    handles->setSectionsMovable(true);
    handles->setCursor(Qt::SizeVerCursor);
    connect(handles, &QHeaderView::sectionMoved, this, [this, handles](int, int from, int to) {
        // The rows move instead of the view's sections, so that the two never disagree.
        const QSignalBlocker quiet(handles);
        // Puts the section back, so a section's position always equals its row number. The blocker
        // keeps this from emitting sectionMoved again. Dragging the first of A, B, C to the end
        // thus restores the header and then calls move_chosen(0, 2), giving B, C, A.
        handles->moveSection(to, from);
        move_chosen(from, to);
    });
}

void TwoListBox::offer(std::vector<QStringList> rows)
{
    // Keeps a copy with all cells, because add() looks up rows here by their number in the left
    // list.
    offered_ = rows;
    offered_list_->set_rows(std::move(rows));
}

void TwoListBox::add(const std::vector<int>& rows)
{
    for (const int row : rows) {
        // Compares first cells only, so every row needs at least one cell. As chosen_ grows within
        // the loop, two offered rows with the same first cell also give just one chosen row.
        const auto same = [&](const QStringList& chosen) { return chosen.first() == offered_[row].first(); };
        if (std::ranges::none_of(chosen_, same))
            chosen_.push_back(offered_[row]);
    }
    show_chosen();
}

void TwoListBox::add_marked()
{
    add(offered_list_->marked_rows());
}

void TwoListBox::add_all()
{
    std::vector<int> all(offered_.size());
    std::iota(all.begin(), all.end(), 0);
    add(all);
}

void TwoListBox::remove_marked()
{
    const std::vector<int> marked = chosen_list_->marked_rows();
    // Erases from the back so that the remaining numbers stay valid, which relies on marked_rows()
    // being in ascending order. With rows 1 and 3 of A, B, C, D, E marked, D goes and then B; from
    // the front, E would go instead of D.
    for (auto row = marked.rbegin(); row != marked.rend(); ++row)
        chosen_.erase(chosen_.begin() + *row);
    show_chosen();
}

void TwoListBox::remove_all()
{
    chosen_.clear();
    show_chosen();
}

void TwoListBox::move_chosen(int from, int to)
{
    // Ctrl+Up on the first row asks for -1 and Ctrl+Down on the last for the size; both do
    // nothing, as does a missing current row of -1.
    if (std::min(from, to) < 0 || std::max(from, to) >= std::ssize(chosen_))
        return;
    const QStringList moved = chosen_[from];
    chosen_.erase(chosen_.begin() + from);
    // The target counts positions after the removal: moving 0 to 2 in A, B, C, D leaves B, C, D
    // and then gives B, C, A, D.
    chosen_.insert(chosen_.begin() + to, moved);
    chosen_list_->set_current_row(to);
    chosen_list_->redraw();
}

void TwoListBox::show_chosen()
{
    // The row count is fixed by this call while the cells are read later, so whatever adds or
    // removes chosen rows must call show_chosen() again.
    chosen_list_->set_cells(
        static_cast<int>(chosen_.size()), [this](int row, int column, int role) -> QVariant {
            // Has to come before the lookup below, as the heading is not a column that
            // chosen_cells_ could map.
            if (column == ListModel::row_heading)
                return role == Qt::DecorationRole ? icon("griff") : QVariant();
            if (role != Qt::DisplayRole)
                return {};
            // With chosen_cells_ of {0, 3}, column 1 shows cell 3. A row too short for that cell
            // shows an empty text, but chosen_cells_, unless empty, needs an entry for each shown
            // column.
            return chosen_[row].value(chosen_cells_.empty() ? column : chosen_cells_[column]);
        });
}

bool TwoListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == chosen_list_)
        return filter_move_key(event);
    return filter_drag(watched == offered_list_->viewport() ? offered_list_ : chosen_list_, event);
}

/// A drop acts like the button that points at the list, whatever was dragged.
bool TwoListBox::filter_drag(ListView* list, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    // After a move action the source view would remove the dragged rows itself; here only chosen_
    // decides what the lists hold.
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    // A drop on the list it came from changes nothing but is still consumed, so the view doesn't
    // insert the rows itself.
    if (type == QEvent::Drop && drag->source() != list)
        list == chosen_list_ ? add_marked() : remove_marked();
    return true;
}

bool TwoListBox::filter_move_key(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->modifiers().testFlag(Qt::ControlModifier) ||
        (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
        return false;
    const int row = chosen_list_->current_row();
    move_chosen(row, key->key() == Qt::Key_Up ? row - 1 : row + 1);
    // Also consumed when the row can't move further, so that the list doesn't act on the key
    // itself.
    return true;
}
