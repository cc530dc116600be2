#pragma once

#include <QFrame>

class QSpinBox;

/// Asks for a class's own maximum of rounds. It is hidden until it is opened.
class MaxRoundsPanel : public QFrame {
    Q_OBJECT

public:
    MaxRoundsPanel();

    void preset(int max_rounds);
    void open();

signals:
    void confirmed(int max_rounds);
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void confirm();

    QSpinBox* spinner_;
};
