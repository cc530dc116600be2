#include "platform_adapters/ui/report/print_job.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/files.h"
#include "platform_adapters/ui/report/painting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace report {
namespace {

std::function<QString()> replacement;

void load_paper(QPrinter& printer, Orientation orientation)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation == Orientation::portrait ? QPageLayout::Portrait
                                                                    : QPageLayout::Landscape);
    printer.setFullPage(true);
}

/// Without a printer, Qt falls back on PDF but has no file to write it to.
bool leads_nowhere(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

bool send(QPrinter& printer, const std::vector<const Page*>& pages)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF pixels_per_mm = QSizeF(printer.logicalDpiX(), printer.logicalDpiY()) / 25.4;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        paint(painter, *pages[i], pixels_per_mm);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

PrintJob::PrintJob(const Document& document) : document_(document) {}

PrintJob::~PrintJob() = default;

QPrinter& PrintJob::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (replacement) {
            printer_->setOutputFileName(replacement());
            printer_->setOutputFormat(QPrinter::PdfFormat);
        }
        printer_->setDocName(files::plain_name(document_.title)); // The dialog proposes it as a file name.
        load_paper(*printer_, document_.orientation);
    }
    return *printer_;
}

bool PrintJob::choose_printer(QWidget* parent)
{
    QPrintDialog dialog(&printer(), parent);
    dialog.setObjectName("QPrintDialog");
    dialog.setMinMax(1, static_cast<int>(document_.pages.size()));
    return dialog.exec() == QDialog::Accepted;
}

/// The dialog leaves page ranges to the program, and also copies where the printer can't make them.
std::vector<const Page*> PrintJob::wanted_pages()
{
    const bool all = printer().printRange() != QPrinter::PageRange;
    const int copies = printer().supportsMultipleCopies() ? 1 : printer().copyCount();
    std::vector<const Page*> pages;
    for (int copy = 0; copy < copies; ++copy) {
        for (int number = 1; const Page& page : document_.pages) {
            if (all || printer().pageRanges().contains(number))
                pages.push_back(&page);
            ++number;
        }
    }
    return pages;
}

void PrintJob::print()
{
    if (leads_nowhere(printer())) {
        printer_.reset(); // The next try may find a printer that was plugged in meanwhile.
        throw Failure("Es ist kein Drucker eingerichtet !\n\n"
                      "Über die Drucker-Auswahl (Schalter 'E') kann in eine Datei gedruckt werden.");
    }
    load_paper(printer(), document_.orientation); // Another printer comes with its own paper.
    if (!send(printer(), wanted_pages()))
        throw Failure("Der Ausdruck '" + document_.title + "' konnte nicht gedruckt werden !");
}

void replace_printer(std::function<QString()> pdf_path)
{
    replacement = std::move(pdf_path);
}

} // namespace report
