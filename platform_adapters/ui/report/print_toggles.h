#pragma once

#include "platform_adapters/ui/button.h"
#include "platform_adapters/ui/report/output.h"

namespace report {

/// A toggle's tooltip until it is first used, and then in either state. A toggle that has only the first
/// never changes its tooltip, caption or picture.
struct ToggleTooltips {
    QString at_first;
    QString pressed;
    QString released;
};

/// Pressed means: no preview. The picture shows what a click offers.
Button* make_preview_toggle(const QString& name,
                            const ToggleTooltips& tooltips = {"Vorschau ausschalten.", "Vorschau 'EIN'",
                                                              "Vorschau 'AUS'"});

/// Pressed means: with the printer choice dialog. The caption, "E" or "A", shows what a click offers.
Button* make_printer_dialog_toggle(const QString& name, const ToggleTooltips& tooltips);

/// The toggles beside a print button. Without a preview toggle there is always a preview.
struct PrintToggles {
    QAbstractButton* no_preview = nullptr;
    QAbstractButton* printer_dialog = nullptr;
    PrinterDialog dialog_moment = PrinterDialog::on_printing;

    Output output() const;
};

} // namespace report
