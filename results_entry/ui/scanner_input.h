#pragma once

#include "results_entry/zettel_lesen.h"

#include <QTimer>
#include <QWidget>

#include <chrono>

class QKeyEvent;
struct Desk;
class TextField;

/// The key that ends a slip's code, and one that a slip's code begins with.
bool ends_code(const QKeyEvent& key);
bool may_begin_code(const QKeyEvent& key);

/// The field into which a barcode scanner types, and the timer that brings the focus back to it after every
/// action. Hidden and idle until it is switched on.
class ScannerInput : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds after_opening{300}, after_click{200}, after_action{150};

    /// The focus is left alone as long as `user_is_typing`.
    ScannerInput(const Desk& desk, std::function<bool()> user_is_typing);

    void switch_on();
    void return_focus(std::chrono::milliseconds delay = after_action);

    /// Shows the timed box, which takes no key: the next scan is read as usual.
    void refuse(const Abweisung& abweisung);

    /// From now on the keys go into the empty field, until a slip opens its game.
    void take_keys();

signals:
    void slip_scanned(const Zettel& zettel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool filter_key(QWidget& receiver, const QKeyEvent& key);
    void take_focus();
    void decode();

    const Desk& desk_;
    std::function<bool()> user_is_typing_;
    TextField* field_;
    QTimer focus_timer_;
};
