#include "results_entry/ui/results_grid.h"
#include "tests/results_entry/main_window_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QTableView>

namespace {

/// Gathers what a list paints, in the coordinates of its cells.
class Painted : public QObject {
public:
    /// From the next change on: what is due to be painted already is painted first.
    explicit Painted(QAbstractItemView& list) : list_(list)
    {
        QApplication::processEvents();
        list.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    /// Whether the whole of each cell was painted since the last question.
    bool cells(std::initializer_list<std::pair<int, int>> cells)
    {
        QApplication::processEvents();
        const bool all = std::ranges::all_of(cells, [this](const auto& cell) {
            return region_.contains(list_.visualRect(list_.model()->index(cell.first, cell.second)));
        });
        region_ = {};
        return all;
    }

    /// Whether nothing was painted since the last question.
    bool nothing()
    {
        QApplication::processEvents();
        return std::exchange(region_, {}).isEmpty();
    }

private:
    QAbstractItemView& list_;
    QRegion region_;
};

using ResultsGridTest = MainWindowTest;

// The grid paints only what changed, so each change must reach the screen: a result shown is a result right.
TEST_F(ResultsGridTest, EveryCellThatAScoreChangesIsPaintedAgain)
{
    constexpr int score = ResultsGrid::score_column;
    constexpr int marker = ResultsGrid::marker_column;
    open_first_class();
    auto& list = control<QTableView>(window, "Grid1");
    Painted grid(list);
    Painted headings(*list.horizontalHeader());

    type("3");
    EXPECT_TRUE(grid.cells({{0, score}}));
    type("1");
    EXPECT_TRUE(grid.cells({{0, score}}));
    press(Qt::Key_Delete);
    EXPECT_TRUE(grid.cells({{0, score}}));
    type("31\n");
    EXPECT_TRUE(grid.cells({{0, score}, {0, marker}, {1, score}}));
    EXPECT_EQ(shown_score(0), "3:1");
    // The headings show nothing of the rows, so they stay as they are while the cursor moves on.
    EXPECT_TRUE(headings.nothing());

    enter_sets("5,5,5\n");
    EXPECT_TRUE(grid.cells({{1, score}, {1, marker}}));
    EXPECT_EQ(shown_score(1), "3:0");

    // In the last row the cursor stays, so only the stored result can have the row painted again.
    press(Qt::Key_Down);
    EXPECT_TRUE(grid.cells({{1, score}, {2, score}}));
    type("03\n");
    EXPECT_TRUE(grid.cells({{2, score}, {2, marker}}));
    EXPECT_EQ(row_of(window, "Page1/List1", 0), "Herren|^");
}

} // namespace
