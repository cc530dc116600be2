/*
 * Drives the table editor with key presses and mouse clicks, then reads the stored records back to
 * see what arrived. A test writes its rows first and then calls open, which builds the window over
 * them and keeps it until the fixture ends. Edits go through the grid, while the checks look at
 * the grid, the label with the reason for a refusal, and the tables themselves. One test does
 * without a window and sends typed text straight through set_raw_value and raw_value.
 */
#include "app_shell/raw_value.h"
#include "app_shell/ui/start_menu.h"
#include "app_shell/ui/table_editor.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

using testing::ElementsAre;
using testing::IsEmpty;
using xbase::Type;

namespace {

TEST(RawValue, TakesWhatFitsTheFieldAndNothingElse)
{
    // A missing `shown` means that the value must be refused; otherwise it is what is read back,
    // which may differ from what was typed. "-99" fills the three places of the number field and
    // "-100" needs four. "Łuk" is short enough for its field, so its refusal is about the letter
    // and not the length. 29 February in the year 00 is taken, and 1900 had no such day.
    const struct {
        xbase::Field field;
        QString typed;
        std::optional<QString> shown;
    } cases[] = {
        {{"N", Type::number, 3}, " -99", "-99"},
        {{"N", Type::number, 3}, "", "0"},
        {{"N", Type::number, 3}, "-100", std::nullopt},
        {{"N", Type::number, 3}, "1.5", std::nullopt},
        {{"C", Type::text, 5}, " Weiß", " Weiß"},
        {{"C", Type::text, 5}, "Müller", std::nullopt},
        {{"C", Type::text, 5}, "Łuk", std::nullopt},
        {{"L", Type::flag, 1}, "t", "T"},
        {{"L", Type::flag, 1}, "", "F"},
        {{"L", Type::flag, 1}, "x", std::nullopt},
        {{"D", Type::date, 8}, "29.2.00", "29.02.00"},
        {{"D", Type::date, 8}, "", ""},
        {{"D", Type::date, 8}, "31.04.25", std::nullopt},
        {{"W", Type::memo, 4}, "zwei\r\nZeilen", "zwei\r\nZeilen"},
    };
    for (const auto& c : cases) {
        // Each case gets its own table with one field and one record, so no value is left over
        // from the case before.
        xbase::Table table{xbase::Layout({c.field})};
        table.append();
        const bool taken = failure_of([&] { set_raw_value(table, {}, c.typed); }).isEmpty();
        EXPECT_EQ(taken ? std::optional(raw_value(table, {})) : std::nullopt, c.shown)
            << c.typed.toStdString();
    }
}

class TableEditorTest : public WindowTest {
protected:
    TableEditor& open(const QString& tables)
    {
        // Calling open again destroys the earlier editor, and references to it with it.
        show_window(editor_.emplace(ordner, tables, nullptr));
        return *editor_;
    }

    void click_mark(int row) const
    {
        // The marks are the grid's vertical header. Mouse events of a scroll area go to its
        // viewport, and 12 pixels below the top of the section must still be inside the row.
        QHeaderView* marks = control<QTableView>(*editor_, "Grid1").verticalHeader();
        QTest::mouseClick(marks->viewport(), Qt::LeftButton, {},
                          {5, marks->sectionViewportPosition(row) + 12});
    }

    std::vector<int> start_numbers() const
    {
        // A deleted record shows up as its negated number, so one list tells both order and marks:
        // -2 is number 2, marked. Number 0 looks the same either way.
        std::vector<int> numbers;
        for (const Teilnehmer& teilnehmer : ordner.ch_Teiln())
            numbers.push_back(teilnehmer.deleted ? -teilnehmer.lfd_nr : teilnehmer.lfd_nr);
        return numbers;
    }

private:
    std::optional<TableEditor> editor_;
};

TEST_F(TableEditorTest, StoresEachTypedValueAtOnceAndTheLastOneOnClosing)
{
    add_sample_class(ordner, "Herren", 9);
    TableEditor& editor = open("ch_Ak_ausw");
    EXPECT_EQ(editor.size() - control(editor, "Grid1").size(), QSize(20, 50));

    // Tab stores the name and moves on to the count, and Enter stores the 12. The focus is then
    // back on the grid, so no cell is left open.
    type("Damen\t12\n");
    EXPECT_EQ(focused(), "Grid1");
    EXPECT_EQ(ordner.klasse("Damen").value().ak_anz, 12);

    click_cell(editor, "Grid1", 0, 5);
    // No Tab or Enter follows, so closing the window has to store this value.
    type("t");
    editor.close();
    EXPECT_TRUE(ordner.klasse("Damen").value().gr_sp);
}

TEST_F(TableEditorTest, ARefusedValueStaysInItsCellWithTheReasonUntilEscLeavesTheCell)
{
    add_sample_class(ordner, "Herren", 1);
    TableEditor& editor = open("ch_Teiln");
    // Gives null when the focus is not in a line edit, which is why the loop asserts it before
    // reading the text.
    const auto open_cell = [&] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    const struct {
        QString keys;
        QString reason;
    } cases[] = {{"1000\n", "passt nicht in das Feld 'LFD_NR'"},
                 {"abc\t", "passt nicht in das Feld 'LFD_NR'"}};
    for (const auto& c : cases) {
        type(c.keys);
        QCoreApplication::processEvents(); // Enter stores once its key has passed.
        ASSERT_TRUE(open_cell()) << c.keys.toStdString();
        // The last key of each case ends the input and is not part of the text, so it is chopped
        // off.
        EXPECT_EQ(open_cell()->text(), c.keys.chopped(1));
        EXPECT_THAT(text_of(editor, "Lbl_Abgelehnt"), HasText(c.reason));
        click(editor, "Cmd_Beenden");
        EXPECT_TRUE(editor.isVisible()) << "the typed text would be lost";
        // The first Esc gives up the cell and leaves the window open. The record keeps its number
        // 1, which the next case starts from.
        press(Qt::Key_Escape);
        EXPECT_EQ(focused(), "Grid1");
        EXPECT_EQ(text_of(editor, "Lbl_Abgelehnt"), "");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_TRUE(row_of(editor, "Grid1", 0).startsWith("1|"));
    }

    const FailingWrite failing("ch_Teiln");
    // 7 fits the field, so this refusal comes from the failing write. The cell stays open for
    // editing, and the list further down shows that neither 7 nor 8 was stored.
    type("7\n");
    QCoreApplication::processEvents();
    EXPECT_THAT(text_of(editor, "Lbl_Abgelehnt"), HasText("kann nicht geschrieben werden"));
    press(Qt::Key_Backspace);
    type("8");
    EXPECT_EQ(open_cell()->text(), "8");
    press(Qt::Key_Escape);
    EXPECT_THAT(take_texts(), IsEmpty());
    EXPECT_THAT(start_numbers(), ElementsAre(1));
    press(Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(TableEditorTest, InsertsAppendsMarksAndPacks)
{
    add_sample_class(ordner, "Herren", 3);
    TableEditor& editor = open("ch_Teiln");

    // From 1, 2, 3 the insert makes 1, 0, 2, 3, and the 9 goes into the appended record. Row 2
    // then holds number 2, which Ctrl+Delete marks. Row 0 is clicked twice, so its mark is gone
    // again, and packing removes 2 and 3.
    click(editor, "Cmd_insert");
    click(editor, "Cmd_Append");
    type("9\n");
    click_cell(editor, "Grid1", 2);
    press(Qt::Key_Delete, Qt::ControlModifier);
    click_mark(0);
    click_mark(3);
    click_mark(0);
    EXPECT_THAT(start_numbers(), ElementsAre(1, 0, -2, -3, 9));

    click(editor, "cmd_Pack");
    EXPECT_THAT(start_numbers(), ElementsAre(1, 0, 9));
    EXPECT_EQ(rows_of(editor, "Grid1").size(), 3);
}

TEST_F(TableEditorTest, MemosSurviveInsertPackAndAnEdit)
{
    // The line break, the trailing blank and the byte 0x81, which has no character in
    // Windows-1252, would not survive trimming or a careless conversion.
    const QByteArray head = "<?xml?>\r\n<t n=\"\xC3\xA0\xC3\x81\"> ";
    ordner
        .create<Konkurrenz>(datei::tournament,
                            std::array{Konkurrenz{.file_kopf = "weg"}, Konkurrenz{.file_kopf = head}})
        .save();
    TableEditor& editor = open("Gruppen");
    EXPECT_EQ(control<QComboBox>(editor, "Cb_sonstige").count(), 1);
    EXPECT_FALSE(control(editor, "cmd_Pack").isEnabled());

    press(Qt::Key_Down);
    EXPECT_THAT(take_texts(), ElementsAre("Datei:   Tournament"));
    // The new empty record lands between the two, and packing then removes the marked "weg". This
    // leaves two records, with the head still in the second.
    click(editor, "Cmd_insert");
    click_mark(0);
    click(editor, "cmd_Pack");
    ASSERT_EQ(ordner.tournament().size(), 2);
    EXPECT_EQ(ordner.tournament()[1].file_kopf, head);

    click_cell(editor, "Grid1", 1, 6);
    // F2 opens the cell with its present text and End goes behind it, so the "!" is added to the
    // memo instead of replacing it.
    press(Qt::Key_F2);
    press(Qt::Key_End);
    type("!\t");
    EXPECT_EQ(ordner.tournament()[1].file_kopf, head + '!');
}

TEST_F(TableEditorTest, AChosenTableMayBeGone)
{
    ordner.write_work_table<SpielerTtr>(datei::Spieler_ttr);
    TableEditor& editor = open("Gruppen");
    // The table goes after the editor has been opened, so choosing it meets a missing file.
    ordner.remove(datei::Spieler_ttr);
    press(Qt::Key_End);
    EXPECT_THAT(take_texts(), ElementsAre("Spieler_ttr  nicht vorhanden, vermutlich gelöscht !"));
    EXPECT_THAT(rows_of(editor, "Grid1"), IsEmpty());
}

TEST_F(TableEditorTest, TheStartMenusGestureOpensItUnlessTheTableIsDamaged)
{
    StartMenu menu(desk);
    show_window(menu);
    // The work has to be handed over before the gesture, because the line after the gesture
    // already expects the inserted record.
    will_work_in("korr_hand", [](QWidget& editor) {
        EXPECT_EQ(text_of(editor, "Label1"), "ch_Teiln");
        click(editor, "Cmd_insert");
        press(Qt::Key_Escape);
    });
    service_gesture(menu, "zarnquet1_z");
    EXPECT_EQ(ordner.ch_Teiln().size(), 1);

    files::replace(ordner.path_of(datei::ch_Ak_ausw), "");
    service_gesture(menu, "welo1");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("'ch_Ak_ausw.dbf' ist beschädigt")));
}

} // namespace
