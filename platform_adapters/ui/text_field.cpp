/*
 * Cleans text while it is entered, so that the field holds only what can be stored. The validator
 * rewrites the text at each change and remembers what was lost while nothing but blanks remained;
 * unstorable() reports that. Stored texts bypass the validator, and pasting by key or menu goes
 * through paste_composed().
 */
#include "platform_adapters/ui/text_field.h"

#include "platform_adapters/code_page.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

bool is_space(QChar character)
{
    return character.isSpace();
}

QString storable(QString text)
{
    // Blanks come first: tabs and line breaks are control characters too, and the removal below
    // would join the words around them.
    std::ranges::replace_if(text, is_space, u' ');
    QString kept = cp1252::storable(text);
    kept.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    return kept;
}

/// Newer Qt names the action; older Qt only shows its shortcut.
QAction* paste_action(const QMenu& menu)
{
    const QString shortcut = '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions()) {
        if (action->objectName() == "edit-paste" || action->text().endsWith(shortcut))
            return action;
    }
    return nullptr;
}

bool stays_in_window(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

QValidator::State CodePageValidator::validate(QString& text, int& cursor) const
{
    // The cursor moves back by what is lost to its left, so this needs the text before it is
    // cleaned: in "a王b" with the cursor at 2, "a王" becomes "a" and the cursor 1.
    cursor = static_cast<int>(storable(text.left(cursor)).size());
    const QString typed = std::exchange(text, storable(text));
    if (text.trimmed().isEmpty())
        lost_ += QString(typed).removeIf(is_space);
    else
        lost_.clear();
    if (capitals_ == Capitals::all)
        text = cp1252::upper(text);
    else if (capitals_ == Capitals::first)
        text.replace(0, 1, cp1252::upper(text.left(1)));
    return Acceptable;
}

TextField::TextField(const QString& name, int length, Capitals capitals)
    : code_page_(new CodePageValidator(this, capitals))
{
    setObjectName(name);
    setMaxLength(length);
    setValidator(code_page_);
}

void TextField::show_stored(const QString& text)
{
    const QValidator* typing = validator();
    // With the validator in place, setText() would clean and capitalise the stored text.
    setValidator(nullptr);
    setText(text);
    setValidator(typing);
    code_page_->forget();
}

QString TextField::unstorable() const
{
    return text().trimmed().isEmpty() ? code_page_->lost() : QString();
}

QSize TextField::sizeHint() const
{
    constexpr int widest = 40;
    constexpr int frame_and_cursor = 18;
    // A field for 5 characters is 5 N wide plus 18 pixels; one for 100 stops at 40 N.
    return {fontMetrics().horizontalAdvance(u'N') * std::min(maxLength(), widest) + frame_and_cursor,
            QLineEdit::sizeHint().height()};
}

void TextField::paste_composed()
{
    // insert() also changes a read-only field, hence the test.
    if (!isReadOnly())
        insert(QApplication::clipboard()->text().normalized(QString::NormalizationForm_C));
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        return paste_composed();
    QLineEdit::keyPressEvent(event);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = paste_action(*menu)) {
        // Qt's own paste must go, or the text would be inserted twice.
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &TextField::paste_composed);
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (stays_in_window(*event))
        emit focus_gained();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (stays_in_window(*event))
        emit focus_left();
}
