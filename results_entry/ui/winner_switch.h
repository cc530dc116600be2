#pragma once

#include "results_entry/ergebnis.h"

#include <QWidget>

class QLabel;
class QRadioButton;
class QSpinBox;

/// `Op_Group_Gewinner` with what belongs to each side: the framed name and the sets won.
class WinnerSwitch : public QWidget {
    Q_OBJECT

public:
    WinnerSwitch(const Spiel& spiel, int gewinnsaetze);

    Stand stand() const;

    /// Also chooses the side that has more sets, or A.
    void show_stand(Stand stand);

signals:
    /// The user has made the other side the winner.
    void switched(bool to_a);

private:
    struct Side {
        QRadioButton* button = nullptr;
        QLabel* name = nullptr;
        QWidget* frame = nullptr;
        QSpinBox* sets = nullptr;
    };

    static Side make_side(const QString& letter, int number, const QString& name);
    void switch_by_hand(const Side& winner, const Side& loser);
    void frame_winner();

    int gewinnsaetze_;
    Side a_;
    Side b_;
};
