#include "platform_adapters/ui/text_field.h"

#include "platform_adapters/code_page.h"

#include <QFocusEvent>

namespace {

QString storable(const QString& text)
{
    QString kept;
    for (const QChar character : cp1252::fold(text.normalized(QString::NormalizationForm_C))) {
        if (character.isSpace())
            kept += u' ';
        else if (cp1252::holds(character) && character.category() != QChar::Other_Control)
            kept += character;
    }
    return kept;
}

bool stays_in_window(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

QValidator::State CodePageValidator::validate(QString& text, int& cursor) const
{
    cursor = static_cast<int>(storable(text.left(cursor)).size());
    text = storable(text);
    if (capitals_ == Capitals::all)
        text = cp1252::upper(text);
    else if (capitals_ == Capitals::first)
        text.replace(0, 1, cp1252::upper(text.left(1)));
    return Acceptable;
}

TextField::TextField(const QString& name, int length, Capitals capitals)
{
    setObjectName(name);
    setMaxLength(length);
    setValidator(new CodePageValidator(this, capitals));
}

void TextField::show_stored(const QString& text)
{
    const QValidator* typing = validator();
    setValidator(nullptr);
    setText(text);
    setValidator(typing);
}

QSize TextField::sizeHint() const
{
    constexpr int widest = 40;
    constexpr int frame_and_cursor = 18;
    return {fontMetrics().horizontalAdvance(u'N') * std::min(maxLength(), widest) + frame_and_cursor,
            QLineEdit::sizeHint().height()};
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
