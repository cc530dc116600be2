#pragma once

#include "participants/verbandsliste.h"

#include <QWidget>

class Button;
class CountBox;
class QRadioButton;
class QSpinBox;

/// The controls that narrow the rating list: district, club and birth year.
class PlayerFilterBar : public QWidget {
    Q_OBJECT

public:
    PlayerFilterBar(const Verbandsliste& liste, const QString& preset_district);

    Spielerfilter filter() const;

signals:
    void changed();

private:
    QWidget* make_year_group();

    const Verbandsliste& liste_;
    CountBox* district_;
    CountBox* club_;
    QSpinBox* year_;
    Button* year_on_;
    QRadioButton* youth_;
};
