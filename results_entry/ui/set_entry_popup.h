#pragma once

#include "platform_adapters/ui/window.h"
#include "results_entry/uebertragung.h"
#include "results_entry/zettel_lesen.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class TextField;
class WinnerSwitch;

/// `10er_sätze_inp`: takes the result of one game set by set, typed or clicked.
class SetEntryPopup : public Window {
    Q_OBJECT

public:
    /// Stores the game with its new result. When it throws, the pop-up stays open with the entry.
    using Store = std::function<void(const Spiel&)>;

    SetEntryPopup(Spiel spiel, Zaehlweise zaehlweise, Store store, QWidget* parent);

    /// The slip that was scanned into the pop-up, which closed for it without storing.
    const std::optional<Zettel>& next_slip() const { return next_slip_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* make_upper_part();
    QWidget* make_lower_part();
    QWidget* make_number_block();
    QLayout* make_buttons();
    QWidget* make_minus_hint();

    QString entry_text() const;
    void show_entry(const QString& text);
    void show_swapped(bool swapped);
    void show_points();
    void swap_sets(bool to_a);
    void detect_winner();
    void announce(std::optional<Stand> stand);

    void transfer();
    void transfer_nothing();
    void show_error(const Eingabefehler& fehler);
    void show_limit(ClickBallGrenze grenze);
    void cancel_when_left(Qt::ApplicationState state);
    bool take_slip_key(const QKeyEvent& key);

    const Spiel spiel_;
    const Zaehlweise zaehlweise_;
    Store store_;
    WinnerSwitch* winner_;
    QCheckBox* swap_sets_;
    TextField* entry_;
    QLabel* points_;
    QString slip_; ///< What a scanner has typed of a slip's code, which never becomes part of the entry.
    std::optional<Zettel> next_slip_;
    bool swapped_ = false;
    bool leaving_cancels_ = true; ///< Off from a click on the help until the next key or click in the pop-up.
};
