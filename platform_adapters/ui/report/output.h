#pragma once

#include "platform_adapters/ui/report/preview_window.h"

#include <optional>

namespace report {

/// When the printer choice dialog is shown. Without a preview, the last two are the same.
enum class PrinterDialog { never, before_preview, on_printing };

struct Output {
    std::optional<Preview> preview = Preview::PreviewForm; ///< Without one, straight to the printer.
    PrinterDialog printer_dialog = PrinterDialog::never;
};

/// Previews or prints the document and returns when that is over. A failure to print is shown in the
/// preview, which stays open; without a preview it is thrown. A document without pages is passed over.
void put_out(QWidget* parent, const Document& document, const Output& output = {});

} // namespace report
