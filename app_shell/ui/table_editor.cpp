/*
 * Shows one table in a grid where each field can be edited as it is stored. The delegate supplies
 * the line edit, and RawTableModel saves the committed value or refuses it; a refusal goes by
 * signal to the grid, which keeps the cell open and shows the reason in `reason_`. Each table
 * shown resets the model, and that reset switches the buttons. Packing and inserting go through
 * the model first, then go_to() places the cursor again.
 */
#include "app_shell/ui/table_editor.h"

#include "app_shell/ui/raw_grid.h"
#include "app_shell/ui/raw_table_model.h"
#include "data_store/arbeitsordner.h"
#include "platform_adapters/ui/widgets.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QShortcut>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

namespace {

// Together they keep the grid 20 pixels narrower and 50 pixels lower than the window.
constexpr QMargins margins(10, 0, 10, 6);
// With the lower margin this makes the 50 pixels, 44 + 6; the side margins make the 20, 10 + 10.
constexpr int bar_height = 44;

constexpr int row_height = 24;
// Caps long text fields: 254 characters of 8 pixels would ask for 2032 pixels and the padding.
constexpr int widest_column = 360;
constexpr int cell_padding = 18;

/// No `TextField`: some fields hold a download's raw bytes, which an edit must leave as they are.
class CellDelegate : public QStyledItemDelegate {
public:
    // The model is the parent and deletes the delegate, as setItemDelegate() takes no ownership.
    explicit CellDelegate(RawTableModel* model) : QStyledItemDelegate(model), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        const xbase::Field& field = model_->field(index.column());
        auto* editor = new QLineEdit(parent);
        // A text field stops the typing at its width. For other types the limit is lifted, as a
        // QLineEdit would stop at 32767 by itself, and the value is left to set_raw_value().
        editor->setMaxLength(field.type == xbase::Type::text ? field.width : std::numeric_limits<int>::max());
        return editor;
    }

    QString displayText(const QVariant& value, const QLocale&) const override
    {
        // Changes the painted text alone; the editor is filled from the model's value, line breaks
        // included.
        return value.toString().replace(u'\r', u' ').replace(u'\n', u' ');
    }

private:
    const RawTableModel* model_;
};

} // namespace

// `reason_` has to stay declared before `grid_`, whose constructor takes it, because members are
// initialised in the order of their declaration.
TableEditor::TableEditor(const Arbeitsordner& ordner, const QString& tables, QWidget* parent)
    : Window("korr_hand", "Datei-Korrekturen:", Frame::resizable, parent), ordner_(ordner),
      model_(new RawTableModel(this)), title_(make_label("Label1", {}, Role::heading)),
      reason_(make_label("Lbl_Abgelehnt", {}, Role::heading)), grid_(new RawGrid(reason_)),
      pack_(new Button("cmd_Pack", "Pack")), append_(new Button("Cmd_Append", "Append Blank")),
      insert_(new Button("Cmd_insert", "Insert Blank"))
{
    set_ink(reason_, Ink::red);
    reason_->setWordWrap(true);
    set_up_grid();
    QWidget* table_choice = make_table_choice();
    QLayout* content = column({make_bar(table_choice), {grid_, 1}});
    content->setContentsMargins(margins);
    content->setSpacing(0);
    setLayout(content);
    fit_to_screen({1200, 660});
    enable_buttons();

    // With "Gruppen" the grid stays empty until the user picks a table; any other name is shown at
    // once and the choice is hidden.
    if (tables == "Gruppen") {
        table_choice->setFocus();
    } else {
        table_choice->hide();
        show_table(tables);
        title_->setText(tables);
    }
}

void TableEditor::set_up_grid()
{
    grid_->setModel(model_);
    grid_->setItemDelegate(new CellDelegate(model_));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setAlternatingRowColors(true);
    grid_->setTabKeyNavigation(false);
    grid_->setCornerButtonEnabled(false);
    grid_->setWordWrap(false);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setMaximumSectionSize(widest_column);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(row_height);

    const auto toggle_mark = [this](int row) {
        // Without a current cell the shortcut passes row -1.
        if (row >= 0)
            model_->toggle_deletion_mark(row);
    };
    on(grid_->verticalHeader(), &QHeaderView::sectionClicked, this, toggle_mark);
    // WidgetShortcut limits the key to the grid's own focus, so in an open cell Ctrl+Del still
    // edits the text.
    on(new QShortcut(Qt::CTRL | Qt::Key_Delete, grid_, nullptr, nullptr, Qt::WidgetShortcut),
       &QShortcut::activated, this, [this, toggle_mark] { toggle_mark(grid_->currentIndex().row()); });
    connect(model_, &QAbstractItemModel::modelReset, this, &TableEditor::enable_buttons);
    connect(model_, &RawTableModel::refused, grid_, &RawGrid::refuse);
}

QWidget* TableEditor::make_bar(QWidget* table_choice)
{
    auto* end = new Button("Cmd_Beenden", "Beenden");
    on_click(pack_, this, &TableEditor::pack);
    on_click(append_, this, [this] { insert_blank(model_->rowCount()); });
    // Inserts below the current row: row 4 gives 5. Without a current cell it gives 0 + 1 = 1,
    // which insert_blank() cuts to 0 in an empty table.
    on_click(insert_, this, [this] { insert_blank(std::max(grid_->currentIndex().row(), 0) + 1); });
    on_click(end, this, &TableEditor::close_box_pressed);
    press_on_escape(end);

    auto* bar = new QWidget;
    bar->setLayout(row({title_, {reason_, 1}, table_choice, pack_, append_, insert_, end}));
    bar->setFixedHeight(bar_height);
    return bar;
}

QWidget* TableEditor::make_table_choice()
{
    auto* tables = named<QComboBox>("Cb_sonstige");
    tables->addItem("Tournament");
    if (ordner_.contains(datei::Spieler_ttr))
        tables->addItem("Spieler_ttr");
    // Adding the first item selected it; -1 leaves the box blank while no table is shown.
    tables->setCurrentIndex(-1);
    on(tables, &QComboBox::textActivated, this, &TableEditor::choose_table);

    auto* choice = new QWidget;
    choice->setLayout(row({make_label("Lbl_sonstige", "Sonstige"), tables}));
    // Lets the constructor's setFocus() on the whole choice reach the box inside it.
    choice->setFocusProxy(tables);
    return choice;
}

void TableEditor::close_box_pressed()
{
    // Stores a cell that is still open; one that is refused keeps the window open.
    grid_->setFocus();
    if (!grid_->holds_refused_cell())
        accept();
}

void TableEditor::show_table(const QString& name)
{
    model_->show(ordner_.read(name + ".dbf"));
    const QFontMetrics metrics = grid_->fontMetrics();
    for (int column = 0; column < model_->columnCount(); ++column) {
        const xbase::Field& field = model_->field(column);
        // Room for the name or for a full field, whichever is wider: 10 characters with digits of
        // 8 pixels give 80, and 98 with the padding.
        const int content =
            std::max(metrics.horizontalAdvance(field.name), field.width * metrics.horizontalAdvance(u'0'));
        grid_->setColumnWidth(column, content + cell_padding);
    }
    go_to(0);
}

void TableEditor::choose_table(const QString& name)
{
    // The old table goes first, so one that is missing or can't be read leaves an empty grid, no
    // title and disabled buttons.
    model_->show(std::nullopt);
    title_->clear();
    if (!ordner_.contains(name + ".dbf"))
        return message::show(this,
                             {.text = name + "  nicht vorhanden, vermutlich gelöscht !", .timeout_ms = 2000});
    show_table(name);
    // Replaces the widths that show_table() has just worked out from the field lengths.
    grid_->resizeColumnsToContents();
    title_->setText("Datei:  " + name);
    message::show(this, {.text = "Datei:   " + name, .timeout_ms = 700});
}

void TableEditor::enable_buttons()
{
    // Columns tell whether a table is shown; rows would not do, since a table without records can
    // still take a blank one.
    for (Button* button : {pack_, append_, insert_})
        button->setEnabled(model_->columnCount() > 0);
}

void TableEditor::pack()
{
    model_->pack();
    go_to(0);
}

void TableEditor::insert_blank(int row)
{
    row = std::min(row, model_->rowCount());
    model_->insert_blank(row);
    go_to(row);
}

void TableEditor::go_to(int row)
{
    // In an empty table this index is invalid, which leaves the grid without a current cell.
    grid_->setCurrentIndex(model_->index(row, 0));
    grid_->setFocus();
}
