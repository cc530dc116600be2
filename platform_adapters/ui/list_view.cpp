/*
 * A table view of whole rows that owns its model and paints its own heading bars. Contents enter
 * through set_rows() or set_cells(); both end in a model reset, which also makes fit_columns() run
 * again. Clicks and keys leave as row_chosen and row_activated, while set_current_row() by itself
 * emits neither. The size hints build on the widths that fit_columns() has set.
 */
#include "platform_adapters/ui/list_view.h"

#include "platform_adapters/ui/look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int row_height = 24;
constexpr int cell_padding = 14;
constexpr int usual_shared_width = 130;

/// Paints its sections itself, since the systems' own styles ignore a heading's background.
class Headings : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        const auto value = [&](int role) { return model()->headerData(section, orientation(), role); };
        const QVariant background = value(Qt::BackgroundRole);
        painter->fillRect(rect, background.isValid() ? background.value<QBrush>() : QColor(0xe9, 0xed, 0xf1));
        painter->setPen(colour::line);
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());

        const bool across = orientation() == Qt::Horizontal;
        // The right side gives up one pixel more, because the separating line is drawn there.
        const QRect inside = rect.adjusted(3, 0, -4, 0);
        const auto alignment = Qt::Alignment::fromInt(value(Qt::TextAlignmentRole).toInt());
        // The mark goes to the side the text leaves free: left of a right-aligned heading,
        // otherwise at the right end.
        const Qt::Alignment free_side = alignment.testFlag(Qt::AlignRight) ? Qt::AlignLeft : Qt::AlignRight;
        // Without a decoration this is a null icon, and painting it draws nothing.
        value(Qt::DecorationRole)
            .value<QIcon>()
            .paint(painter, inside, across ? free_side | Qt::AlignVCenter : Qt::AlignCenter);
        painter->setPen(colour::ink);
        painter->drawText(inside, across ? alignment.toInt() : int{Qt::AlignCenter},
                          value(Qt::DisplayRole).toString().trimmed());
    }

    // A heading looks the same whichever row is current or chosen, so moving in the rows paints none again.
    void currentChanged(const QModelIndex&, const QModelIndex&) override {}
    void selectionChanged(const QItemSelection&, const QItemSelection&) override {}
};

} // namespace

ListView::ListView(const QString& name, std::vector<ListColumn> columns)
    : model_(new ListModel(std::move(columns), this))
{
    setObjectName(name);
    setHorizontalHeader(new Headings(Qt::Horizontal, this));
    setVerticalHeader(new Headings(Qt::Vertical, this));
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // One column with a heading is enough to turn on the heading row, the grid lines and the
    // alternating colours together.
    const bool is_grid =
        std::ranges::any_of(model_->columns(), [](const auto& c) { return !c.heading.isEmpty(); });
    setShowGrid(is_grid);
    setAlternatingRowColors(is_grid);
    horizontalHeader()->setVisible(is_grid);
    // Sections must be clickable for the bar to emit sectionClicked, which stays available to
    // others after the disconnects below.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setFixedHeight(row_height + 2);
    // A click on a heading would otherwise mark its column and move the current row.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    // Dragging from heading to heading would mark columns too. Both disconnects must follow
    // setHorizontalHeader(), which connects the new bar to the view.
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    verticalHeader()->hide();
    // Rows keep one height whatever they contain; the size hints count on it when they multiply by
    // row_height.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(row_height);
    // Called directly this once, since the columns need their widths before any reset has
    // happened.
    fit_columns();

    // Comes with every click, even on the row that is already current.
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit row_chosen(index.row()); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit row_activated(index.row()); });
    connect(model_, &QAbstractItemModel::modelReset, this, &ListView::fit_columns);
}

void ListView::fit_columns()
{
    const QFontMetrics metrics = fontMetrics();
    // The style's own minimum could be wider than a column of one or two digits and would then
    // override its width.
    horizontalHeader()->setMinimumSectionSize(cell_padding);
    for (int i = 0; const ListColumn& column : model_->columns()) {
        // The wider of contents and heading counts. With digits 8 pixels wide, 5 characters take
        // 40; a heading of 52 wins, and the column becomes 52 + 14 = 66.
        const int content = std::max(column.characters * metrics.horizontalAdvance(u'0'),
                                     metrics.horizontalAdvance(column.heading.trimmed()));
        horizontalHeader()->setSectionResizeMode(i, column.characters > 0 ? QHeaderView::Fixed
                                                                          : QHeaderView::Stretch);
        // A stretched column gets its width from the heading bar, so none is set here.
        if (column.characters > 0)
            setColumnWidth(i, content + cell_padding);
        ++i;
    }
}

void ListView::set_rows(std::vector<QStringList> rows)
{
    // Must be taken before the vector is moved into the function below.
    const int count = static_cast<int>(rows.size());
    set_cells(count, [rows = std::move(rows)](int row, int column, int role) {
        // value() gives an empty string for a row that is too short, and also for the column
        // row_heading, which is -1.
        return role == Qt::DisplayRole ? rows[row].value(column) : QVariant();
    });
}

void ListView::set_cells(int rows, ListModel::Cells cells)
{
    model_->reset(rows, std::move(cells));
}

void ListView::redraw()
{
    // Cells and row headings are painted on two separate viewports, so each needs its own update.
    // The next paint asks the model again for what is visible.
    viewport()->update();
    verticalHeader()->viewport()->update();
}

void ListView::show_row_headings()
{
    model_->enable_row_headings();
    // sizeHint() adds this same width while the bar is shown, so the two must change together.
    verticalHeader()->setFixedWidth(row_height);
    verticalHeader()->show();
}

void ListView::set_current_row(int row, int column)
{
    const QModelIndex index = model_->index(row, column);
    // no_row, a row past the end and any row of an empty list end here, and nothing stays current
    // or marked.
    if (!index.isValid())
        return selectionModel()->clear();
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

std::vector<int> ListView::marked_rows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // selectedRows() promises no particular order.
    std::ranges::sort(rows);
    return rows;
}

QSize ListView::sizeHint() const
{
    // Counts the scroll bar even while it is hidden, so the columns still fit once the list grows
    // long enough to need it.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (!verticalHeader()->isHidden())
        width += row_height;
    for (int i = 0; const ListColumn& column : model_->columns()) {
        // A shared column's present width depends on the size of the view, so a fixed figure is
        // used in place of it.
        width += column.characters > 0 ? columnWidth(i) : usual_shared_width;
        ++i;
    }
    return {width, 8 * row_height};
}

QSize ListView::minimumSizeHint() const
{
    // Each shared column may shrink to half its usual width: with two of them the minimum is 2 *
    // 130 / 2 = 130 pixels below the hint.
    const auto shared = std::ranges::count(model_->columns(), 0, &ListColumn::characters);
    return {sizeHint().width() - static_cast<int>(shared) * usual_shared_width / 2, 3 * row_height};
}

void ListView::focusInEvent(QFocusEvent* event)
{
    // Not the item view's handler, which would silently make the first row current.
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    // Going past the item view's handler also skips its repainting, so it is done here.
    viewport()->update();
    // A closing menu hands the focus back as well, and that does not count as entering the list.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focus_gained();
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    // Kept to tell afterwards whether the key moved the current row.
    const int before = current_row();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held key activates the row once. Enter goes no further than this view, even when no
        // row is current.
        if (before != no_row && !event->isAutoRepeat())
            emit row_activated(before);
        return;
    }

    // Home and End go to the first and last row and keep the column, or take column 0 when nothing
    // is current. In an empty list they ask for rows 0 and -1, which are both invalid and just
    // clear the selection.
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        set_current_row(event->key() == Qt::Key_Home ? 0 : row_count() - 1,
                        std::max(currentIndex().column(), 0));
    else
        QTableView::keyPressEvent(event);
    // Space reports the current row even if it has not moved, so it can be chosen again; an arrow
    // key at the end of the list reports nothing.
    if (current_row() != no_row && (current_row() != before || event->key() == Qt::Key_Space))
        emit row_chosen(current_row());
}
