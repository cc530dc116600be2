#pragma once

#include "platform_adapters/report/document.h"
#include "tests/support/window_test.h"

/// A window test with previews, and with a printer that writes PDF files.
class PaperTest : public WindowTest {
protected:
    PaperTest();
    ~PaperTest() override;

    /// The user looks at the next preview and closes it with Esc. What it showed is added to `previews`.
    void will_preview(const QString& window = "PreviewForm");

    /// The same, but the user prints it with Enter.
    void will_print_preview();

    /// In the printer choice dialog: takes the printer of the tests, a PDF file, also on a system that has
    /// printers of its own, where the dialog proposes its default printer.
    static void choose_file_printer(QWidget& dialog);

    /// "name: title" of each document previewed since the last call.
    QStringList take_previews();

    /// The PDF files that were printed, in their order.
    QStringList printed() const;

    std::vector<report::Document> previews;
    bool has_printer = true;

private:
    void will_leave_preview(const QString& window, Qt::Key key);

    QStringList jobs_;
};

/// What a page or a whole document says: the texts that stand side by side, joined by "|".
QStringList lines_of(const report::Page& page);
QStringList lines_of(const report::Document& document);

/// The texts that must be made narrower to fit their frames, as "page: text".
QStringList squeezed_texts(const report::Document& document);

/// The pages of a PDF file as an outside reader sees them, with single blanks between the words.
QStringList pdf_pages(const QString& path);

/// What a scanner reads on a PDF file printed at 300 dpi, sorted.
QStringList scan_barcodes(const QString& path);
