#pragma once

#include "platform_adapters/report/document.h"

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace report {

/// A document on its way to the default printer, or to the one that the user chooses.
class PrintJob {
public:
    explicit PrintJob(const Document& document);
    ~PrintJob();
    Q_DISABLE_COPY_MOVE(PrintJob)

    /// Shows the printer choice dialog; false when the user cancels.
    [[nodiscard]] bool choose_printer(QWidget* parent);

    /// Throws a `Failure` when there is no printer or it doesn't take the pages.
    void print();

private:
    QPrinter& printer();
    std::vector<const Page*> wanted_pages();

    const Document& document_;
    std::unique_ptr<QPrinter> printer_; ///< Made when first needed: finding the printers can take seconds.
};

/// For tests: jobs go into the PDF file that this names, until it is replaced by nothing. An empty path
/// stands for a computer without a printer.
void replace_printer(std::function<QString()> pdf_path);

} // namespace report
