#pragma once

#include <QWidget>

class RoundResetList;
class TextField;
struct Desk;

/// `Page1`: a new tournament with or without a download, the update, the round reset and the tournament's
/// name.
class TournamentPage : public QWidget {
    Q_OBJECT

public:
    explicit TournamentPage(const Desk& desk);

signals:
    void update_requested();
    void finished();

private:
    QWidget* make_name_panel();
    QWidget* make_clicktt_panel();
    QWidget* make_by_hand_panel();
    QWidget* make_reset_panel();
    QWidget* make_end_button();

    bool confirm_deletion();
    void begin_from_download();
    void begin_by_hand();
    void request_update();
    void finish();

    const Desk& desk_;
    TextField* name_;
    RoundResetList* reset_list_;
};
