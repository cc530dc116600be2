#pragma once

#include "platform_adapters/ui/text_field.h"

#include <QDoubleSpinBox>

/// A time of day, typed as four digits around a fixed colon.
class StartTimeField : public TextField {
public:
    explicit StartTimeField(const QString& name);

    /// "HHMM", with a blank for each digit not typed.
    QString digits() const { return displayText().remove(u':'); }
};

/// Minutes with one decimal. The arrows stop at 5, but less can be typed.
class MinutesPerGameField : public QDoubleSpinBox {
public:
    explicit MinutesPerGameField(const QString& name);

    void stepBy(int steps) override;
    QValidator::State validate(QString& text, int& cursor) const override;
};
