/*
 * Keeps the rows of one list and the one chosen from them, and reports choices and confirmations
 * to the page. rows_ and the list share their row numbers, so both must be filled together, as
 * show_rows does.
 */
#include "clicktt_exchange/ui/matching_side.h"

#include "platform_adapters/ui/widgets.h"

#include <QLineEdit>
#include <QShortcut>

MatchingSide::MatchingSide(QWidget* heading, ListView* list, QLineEdit* field, Cells cells)
    : list_(list), field_(field), cells_(cells)
{
    field_->setReadOnly(true);
    field_->setFocusPolicy(Qt::NoFocus);
    setLayout(column({heading, {list_, 1}, field_}));
    setFocusProxy(list_);
    connect(list_, &ListView::row_chosen, this, &MatchingSide::choose);

    // Not `row_activated`: a careless double click must not match anybody.
    auto* enter = new QShortcut(list_);
    enter->setKeys({Qt::Key_Return, Qt::Key_Enter});
    // Enter counts just while this list has the focus, so the two sides of a page don't compete
    // for the key.
    enter->setContext(Qt::WidgetShortcut);
    // A key held down would otherwise choose the row and confirm it at once.
    enter->setAutoRepeat(false);
    connect(enter, &QShortcut::activated, this, &MatchingSide::enter_pressed);
}

void MatchingSide::show_rows(std::vector<Uebrig> rows)
{
    rows_ = std::move(rows);
    choice_.reset();
    field_->clear();

    std::vector<QStringList> texts;
    for (const Uebrig& row : rows_)
        texts.push_back(cells_(row));
    list_->set_rows(std::move(texts));
    list_->set_current_row(0);
}

void MatchingSide::suggest(const Uebrig& counterpart)
{
    for (int row = 0; !choice_ && row < list_->row_count(); ++row) {
        if (gleicher_name(rows_[row], counterpart))
            list_->set_current_row(row);
    }
}

void MatchingSide::choose(int row)
{
    choice_ = rows_[row];
    field_->setText(choice_->beschreibung());
    // A text longer than the field shows its beginning.
    field_->setCursorPosition(0);
    emit chosen(*choice_);
}

// The first Enter on a row chooses it, the second confirms it. With row 1 chosen and row 3
// current, Enter chooses row 3.
void MatchingSide::enter_pressed()
{
    const int row = list_->current_row();
    if (row == ListView::no_row)
        return;
    if (choice_ == rows_[row])
        emit confirmed();
    else
        choose(row);
}
