/*
 * Runs one print job for a document, directly or from a preview's print callback.
 */
#include "platform_adapters/ui/report/output.h"

#include "platform_adapters/ui/report/print_job.h"

namespace report {

void put_out(QWidget* parent, const Document& document, const Output& output)
{
    PrintJob job(document);
    // && skips the dialog at any moment but the chosen one, so `never` opens none.
    const auto cancelled_at = [&](PrinterDialog moment, QWidget* window) {
        return output.printer_dialog == moment && !job.choose_printer(window);
    };
    const auto print = [&](QWidget* window) {
        // False keeps the preview open after a cancelled choice.
        if (cancelled_at(PrinterDialog::on_printing, window))
            return false;
        job.print();
        return true;
    };

    if (document.pages.empty() || cancelled_at(PrinterDialog::before_preview, parent))
        return;
    if (output.preview)
        PreviewWindow(*output.preview, document, print, parent).exec();
    else
        print(parent);
}

} // namespace report
