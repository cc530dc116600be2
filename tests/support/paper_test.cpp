/*
 * Stands in for the printer and the reader of reports. The constructor installs a printer that
 * hands out paths for PDF files, the announcing methods queue what happens in the next preview
 * window, and the free functions turn pages, documents and PDF files into lists of text to
 * compare. Previews gather until they are taken, while print jobs stay as long as the test.
 */
#include "tests/support/paper_test.h"

#include "platform_adapters/ui/report/painting.h"
#include "platform_adapters/ui/report/preview_window.h"
#include "platform_adapters/ui/report/print_job.h"

#include <QComboBox>
#include <QFile>

PaperTest::PaperTest()
{
    // The size is read before the new entry goes in, so the files are job0.pdf, job1.pdf and so
    // on. Without a printer the path is empty and no job is noted.
    report::replace_printer([this] {
        return has_printer ? jobs_.emplace_back(drive.filePath(QString("job%1.pdf").arg(jobs_.size())))
                           : QString();
    });
}

PaperTest::~PaperTest()
{
    // The replacement holds `this`, so it must go before the test does.
    report::replace_printer({});
}

void PaperTest::will_leave_preview(const QString& window, Qt::Key key)
{
    will_work_in(window, [this, key](QWidget& preview) {
        // The document is taken before the key is pressed, because the key closes the window.
        previews.push_back(dynamic_cast<report::PreviewWindow&>(preview).document());
        press(key);
    });
}

void PaperTest::will_preview(const QString& window)
{
    will_leave_preview(window, Qt::Key_Escape);
}

void PaperTest::will_print_preview()
{
    will_leave_preview("PreviewForm", Qt::Key_Return);
}

void PaperTest::choose_file_printer(QWidget& dialog)
{
    // The file comes last, after the system's printers.
    auto& printers = control<QComboBox>(dialog, "printers");
    printers.setCurrentIndex(printers.count() - 1);
}

QStringList PaperTest::take_previews()
{
    QStringList names;
    // The exchange leaves `previews` empty, so the next call gives only what came later.
    for (const report::Document& document : std::exchange(previews, {}))
        names += document.name + ": " + document.title;
    return names;
}

QStringList PaperTest::printed() const
{
    QStringList files = jobs_;
    // A path is noted before anything is written to it, so a job that left no file is dropped
    // here.
    files.removeIf([](const QString& path) { return !QFile::exists(path); });
    return files;
}

QStringList lines_of(const report::Page& page)
{
    QStringList lines;
    const report::Text* previous = nullptr;
    for (const report::Text& text : page.texts) {
        // Only neighbours in the list are compared: two texts at one height and a third below give
        // "a|b" and "c".
        if (previous && qFuzzyCompare(previous->frame.top(), text.frame.top()))
            lines.last() += '|' + text.text;
        else
            lines += text.text;
        previous = &text;
    }
    return lines;
}

QStringList lines_of(const report::Document& document)
{
    QStringList lines;
    for (const report::Page& page : document.pages)
        lines += lines_of(page);
    return lines;
}

QStringList squeezed_texts(const report::Document& document)
{
    QStringList squeezed;
    for (int number = 1; const report::Page& page : document.pages) {
        for (const report::Text& text : page.texts) {
            if (report::squeeze(text) < 1)
                squeezed += QString("%1: %2").arg(number).arg(text.text);
        }
        ++number;
    }
    return squeezed;
}

QStringList pdf_pages(const QString& path)
{
    QStringList pages = QString::fromUtf8(run_tool("pdftotext", {"-layout", path, "-"})).split(u'\f');
    // pdftotext ends each page with a form feed, so the split leaves one piece too many.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

QStringList scan_barcodes(const QString& path)
{
    const QTemporaryDir pictures;
    run_tool("pdftoppm", {"-r", "300", "-gray", path, pictures.filePath("page")});
    // The order counts: first all kinds of code are turned off, then Code 39 alone is turned on.
    QStringList arguments{"--quiet", "--raw", "--nodbus", "-Sdisable", "-Scode39.enable"};
    for (const QString& name : files::names_in(pictures.path()))
        arguments += pictures.filePath(name);

    QStringList codes = QString::fromUtf8(run_tool("zbarimg", arguments)).split(u'\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}
