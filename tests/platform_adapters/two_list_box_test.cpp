/*
 * Drives a box of two lists through clicks, keys and synthetic drops and compares the chosen rows
 * and their order. Each test starts from the four rows the fixture offers, and its later steps
 * build on the order left by earlier ones.
 */
#include "platform_adapters/ui/two_list_box.h"
#include "tests/support/window_test.h"

#include <QHeaderView>
#include <QMimeData>

using testing::ElementsAre;

namespace {

class TwoListBoxTest : public WindowTest {
protected:
    TwoListBoxTest()
    {
        box.offer({{"Damen", "1"}, {"Herren", "2"}, {"Herren A", "3"}, {"Mini", "4"}});
        show_window(box);
    }

    void drop_on(ListView* list)
    {
        // The payload stays empty, so what a drop moves follows from the row selected beforehand.
        const QMimeData data;
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &enter);
        QApplication::sendEvent(list->viewport(), &drop);
    }

    QStringList chosen() const { return rows_of(box, "List2"); }

    TwoListBox box{"Container3", {.offered_columns = {{}, {}}, .chosen_columns = {{}}}};
};

TEST_F(TwoListBoxTest, ChoosesEachRowOnceAndRemovesNeighboursTogether)
{
    double_click_cell(box, "List1", 2);
    click(box, "cmdAdd");
    click(box, "cmdAddall");
    EXPECT_THAT(chosen(), ElementsAre("Herren A", "Damen", "Herren", "Mini"));

    // Damen and Herren go in one step. Removed one by one from the top, Herren would slip from row
    // 1 to row 0 or Mini would be hit instead.
    click_cell(box, "List2", 1);
    click_cell(box, "List2", 2, 0, Qt::ControlModifier);
    click(box, "cmdRemove");
    EXPECT_THAT(chosen(), ElementsAre("Herren A", "Mini"));

    // A new offer leaves chosen rows alone: Mini keeps its 4 although 9 is offered now.
    box.offer({{"Mini", "9"}});
    EXPECT_EQ(box.chosen().back(), (QStringList{"Mini", "4"}));
    click(box, "cmdRemoveall");
    EXPECT_TRUE(box.chosen().empty());
}

TEST_F(TwoListBoxTest, TakesDropsAndReordersByHandleAndKey)
{
    click_cell(box, "List1", 3);
    drop_on(box.chosen_list());
    click(box, "cmdAddall");
    box.chosen_list()->verticalHeader()->moveSection(0, 2);
    EXPECT_THAT(chosen(), ElementsAre("Damen", "Herren", "Mini", "Herren A"));

    // Herren climbs from row 1 to row 0; the second press finds it at the top and changes nothing.
    // The selection moves along, so the drop below takes out Herren.
    click_cell(box, "List2", 1);
    press(Qt::Key_Up, Qt::ControlModifier);
    press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_THAT(chosen(), ElementsAre("Herren", "Damen", "Mini", "Herren A"));

    drop_on(box.offered_list());
    EXPECT_THAT(chosen(), ElementsAre("Damen", "Mini", "Herren A"));
}

} // namespace
