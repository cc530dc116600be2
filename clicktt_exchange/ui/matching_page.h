#pragma once

#include "clicktt_exchange/handabgleich.h"

#include <QWidget>

#include <optional>

class MatchingSide;
class QTimer;

/// `Page3`: the user says which of the persons and participants that an update has left over are the same.
class MatchingPage : public QWidget {
    Q_OBJECT

public:
    explicit MatchingPage(const Arbeitsordner& ordner);

    void init_austausch_hand();

signals:
    /// `var_alles_ok`: the persons still left over are to become participants.
    void finished(bool var_alles_ok);

private:
    QWidget* make_transfer_button();
    QLayout* make_footer();

    void show_lists();
    void row_chosen(MatchingSide* other_side, const Uebrig& row);
    void transfer();
    void finish();

    const Arbeitsordner& ordner_;
    std::optional<Handabgleich> abgleich_;
    MatchingSide* persons_;
    MatchingSide* participants_;
    QWidget* frame_;
    QWidget* hint_;
    QTimer* hint_timer_;
};
