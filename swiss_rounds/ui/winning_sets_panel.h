#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;

/// The choice of two to five winning sets, and with two that of Click-Ball. It stores nothing.
class WinningSetsPanel : public QWidget {
public:
    WinningSetsPanel();

    void show_stored(int winning_sets, bool click_ball);

    /// Locked buttons take no clicks, and their tooltip says why.
    void set_locked(bool locked);

    int winning_sets() const;
    bool click_ball() const;

private:
    QWidget* make_buttons();
    void show_choice();

    QButtonGroup* buttons_;
    QCheckBox* click_ball_box_;
    QLabel* summary_;
    bool stored_click_ball_ = false;
};
