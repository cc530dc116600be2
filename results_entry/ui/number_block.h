#pragma once

#include <QWidget>

/// `Cmd10erBlock`: the keys with which the sets are entered by mouse. None of them takes the focus.
class NumberBlock : public QWidget {
    Q_OBJECT

public:
    NumberBlock();

signals:
    /// "7" for the left mouse button, "-7" for the right.
    void digit_pressed(const QString& value);

    void minus_pressed();
    void comma_pressed();
    void enter_pressed();
};
