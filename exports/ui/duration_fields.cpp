#include "exports/ui/duration_fields.h"

#include <algorithm>

StartTimeField::StartTimeField(const QString& name) : TextField(name, 5)
{
    setValidator(nullptr);
    setInputMask("00:00");
    setAlignment(Qt::AlignCenter);
    // Queued, since a click places the cursor only after it has given the focus.
    connect(
        this, &TextField::focus_gained, this, [this] { setCursorPosition(0); }, Qt::QueuedConnection);
}

MinutesPerGameField::MinutesPerGameField(const QString& name)
{
    setObjectName(name);
    setLocale(QLocale::c());
    setDecimals(1);
    setRange(1, 99.5);
    setSingleStep(0.5);
    setValue(22);
}

void MinutesPerGameField::stepBy(int steps)
{
    constexpr double lowest_by_arrow = 5;
    setValue(std::max(value() + steps * singleStep(), std::min(value(), lowest_by_arrow)));
    selectAll();
}

/// The number pad of a German keyboard has a comma.
QValidator::State MinutesPerGameField::validate(QString& text, int& cursor) const
{
    return QDoubleSpinBox::validate(text.replace(u',', u'.'), cursor);
}
