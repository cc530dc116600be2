#pragma once

#include "platform_adapters/report/barcode.h"

#include <QWidget>

#include <optional>

class Button;
class QFrame;
class QLabel;

/// Switches the barcodes on the slips on and off. Hidden gestures change their resolution and bar width.
class BarcodeSwitch : public QWidget {
    Q_OBJECT

public:
    BarcodeSwitch();

    /// None while barcodes are off.
    std::optional<report::BarcodeSettings> settings() const;

    void hide_resolutions() { resolutions_->hide(); }

private:
    QWidget* make_resolutions();
    void show_state();
    void change_bar_width();

    report::BarcodeSettings settings_;
    Button* toggle_;
    QLabel* on_label_;
    QFrame* frame_;
    QWidget* resolutions_;
};
