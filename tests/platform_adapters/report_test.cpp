/*
 * Lays out lists of numbered rows and checks the pages, the preview and what reaches the printer.
 * The layout is tested on the Document itself, the rest through put_out, which shows a preview or
 * a printer dialog or prints at once, depending on its options. What is to happen in a dialog is
 * registered before the call that opens it, because put_out does not return until the dialog is
 * done. Afterwards the tests look at the printed files and at the texts of the boxes that
 * appeared.
 */
#include "platform_adapters/report/list.h"
#include "platform_adapters/ui/report/output.h"
#include "platform_adapters/ui/report/print_job.h"
#include "platform_adapters/ui/widgets.h"
#include "tests/support/paper_test.h"

#include <QLineEdit>
#include <QSpinBox>

#include <numeric>

using namespace report;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The rows 1 to `count` in groups of `group_size`.
Document numbers(int count, int group_size = 50)
{
    // Group numbers start at 1: with groups of 50, row 50 belongs to "Gruppe 1" and row 51 to
    // "Gruppe 2". Each seventh row is two lines high, so pages do not all hold the same number of
    // rows.
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 1);
    return lay_out({.name = "zahlen",
                    .title = "Zahlen",
                    .columns = {{"Nr"}, {"Wort"}},
                    .groups = grouped(
                        rows, [&](int n) { return QString("Gruppe %1").arg((n - 1) / group_size + 1); },
                        [](int n) {
                            return QStringList{QString::number(n), n % 7 == 0 ? "zwei\nZeilen" : "Größe"};
                        })});
}

class Report : public PaperTest {
protected:
    Report() { show_window(window); }

    void will_cancel_printer_dialog()
    {
        will_work_in("QPrintDialog", [](QWidget&) { press(Qt::Key_Escape); });
    }

    void will_print_to_file(const QString& path)
    {
        // The path is captured by value, since the lambda runs only after this function has
        // returned. The file printer is chosen before the file name is filled in.
        will_work_in("QPrintDialog", [path](QWidget& dialog) {
            choose_file_printer(dialog);
            control<QLineEdit>(dialog, "filename").setText(path);
            dynamic_cast<QDialog&>(dialog).accept();
        });
    }

    QWidget window;
};

TEST_F(Report, EveryPageStandsAloneWhereverTheBreaksFall)
{
    // Changing the group size moves the headings, so the page breaks fall at many different
    // places: within a group, between two groups and near a heading.
    for (int group_size = 1; group_size <= 45; ++group_size) {
        SCOPED_TRACE(group_size);
        const Document document = numbers(120, group_size);
        // Counts the rows across all pages of one document, so at the start of a page it tells
        // which row comes next.
        int rows = 0;
        for (int number = 0; const Page& page : document.pages) {
            QStringList lines = lines_of(page);
            // Taking the footer off leaves the last line of the content at the end of the list for
            // the checks below.
            EXPECT_EQ(
                lines.takeLast(),
                QString("Zahlen|26.04.25  12:00|Seite %1 von %2").arg(++number).arg(document.pages.size()));
            // With groups of 45 and 45 rows done, the page opens with a fresh "Gruppe 2"; with 50
            // done it is "Gruppe 2  (Fortsetzung)", as 50 % 45 is not 0.
            const QString group = QString("Gruppe %1").arg(rows / group_size + 1);
            EXPECT_THAT(lines.first(3), ElementsAre("Zahlen", "Nr|Wort",
                                                    group + (rows % group_size ? "  (Fortsetzung)" : "")));
            // A heading at the foot of a page would be cut off from its rows.
            EXPECT_THAT(lines.last(), Not(HasText("Gruppe")));
            // Skips the title and the column heads. The filter then drops the group headings and
            // the second lines of the higher rows, which have no separator. A row that is missing,
            // repeated or out of order breaks the count.
            for (const QString& line : lines.mid(2).filter("|"))
                EXPECT_EQ(line.section(u'|', 0, 0).toInt(), ++rows);
            EXPECT_LE(page.lines.back().course.y1(), document.sheet().height() - footer_height);
        }
        EXPECT_EQ(rows, 120);
    }
}

TEST(PreviewSize, FollowsTheScreen)
{
    // The height is the height of the screen less 85: 768 gives 683. The narrow form is 850 wide
    // where the screen allows it, the wide one at most 1160. Between these the wide form takes the
    // width less 2, so 1024 gives 1022, and on a screen of 800 both get 790.
    const struct {
        QSize screen, narrow, wide;
    } cases[] = {{{800, 600}, {790, 515}, {790, 515}},
                 {{850, 600}, {850, 515}, {848, 515}},
                 {{1024, 768}, {850, 683}, {1022, 683}},
                 {{1160, 768}, {850, 683}, {1160, 683}},
                 {{1920, 1080}, {850, 995}, {1160, 995}}};
    for (const auto& c : cases) {
        EXPECT_EQ(preview_size(Preview::PreviewForm, c.screen), c.narrow);
        EXPECT_EQ(preview_size(Preview::Preview2_Form, c.screen), c.wide);
    }
}

TEST_F(Report, ThePreviewPagesZoomsAndPrintsFromTheKeyboard)
{
    will_work_in("Preview2_Form", [](QWidget& preview) {
        EXPECT_EQ(preview.geometry(), QRect(0, 0, 1160, 683));
        // The steps build on each other, starting on page 1 at the width of the page. Paging stops
        // at the first page and zooming out at the whole page, and the zoom stays the same when
        // the page changes.
        const std::pair<Qt::Key, QString> steps[] = {{Qt::Key_PageUp, "Seite 1 von 3, Seitenbreite"},
                                                     {Qt::Key_PageDown, "Seite 2 von 3, Seitenbreite"},
                                                     {Qt::Key_Plus, "Seite 2 von 3, 150 %"},
                                                     {Qt::Key_End, "Seite 3 von 3, 150 %"},
                                                     {Qt::Key_Minus, "Seite 3 von 3, Seitenbreite"},
                                                     {Qt::Key_Minus, "Seite 3 von 3, Ganze Seite"},
                                                     {Qt::Key_Minus, "Seite 3 von 3, Ganze Seite"},
                                                     {Qt::Key_PageUp, "Seite 2 von 3, Ganze Seite"},
                                                     {Qt::Key_Home, "Seite 1 von 3, Ganze Seite"}};
        for (const auto& [key, position] : steps) {
            press(key);
            EXPECT_EQ(text_of(preview, "Lbl_Seite") + ", " + text_of(preview, "Lbl_Zoom"), position);
        }
        press(Qt::Key_Return);
    });
    put_out(&window, numbers(90), {.preview = Preview::Preview2_Form});

    ASSERT_EQ(printed().size(), 1);
    // Row 51 opens the second page because a new group begins there.
    EXPECT_THAT(pdf_pages(printed()[0]),
                ElementsAre(HasText("Zahlen Nr Wort Gruppe 1 1 Größe 2 Größe"), HasText("Gruppe 2 51 Größe"),
                            AllOf(HasText("90 Größe"), HasText("Seite 3 von 3"))));
}

TEST_F(Report, NothingIsPrintedAfterClosingOrCancelling)
{
    will_preview();
    put_out(&window, numbers(3));

    will_cancel_printer_dialog();
    put_out(&window, numbers(3), {.printer_dialog = PrinterDialog::before_preview});

    will_work_in("PreviewForm", [this](QWidget& preview) {
        // Registered inside the preview, since this printer dialog opens only from its button.
        // Cancelling it must leave the preview open, so the preview is closed by hand.
        will_cancel_printer_dialog();
        click(preview, "Cmd_Drucken");
        EXPECT_TRUE(preview.isVisible());
        preview.close();
    });
    put_out(&window, numbers(3), {.printer_dialog = PrinterDialog::on_printing});
    // One check at the end covers all three attempts.
    EXPECT_THAT(printed(), IsEmpty());
}

TEST_F(Report, WithoutAPrinterABoxSaysSoAndAFileIsTheWayOut)
{
    has_printer = false;
    will_work_in("PreviewForm", [](QWidget& preview) {
        press(Qt::Key_Return);
        // The preview is still there after the failed attempt and has to be closed.
        click(preview, "Cmd_Schliessen");
    });
    put_out(&window, numbers(3));
    // With no preview to report the failure, guarded is what turns it into a box.
    guarded(&window, [&] { put_out(&window, numbers(3), {.preview = {}}); });
    EXPECT_THAT(take_texts(), ElementsAre(HasText("kein Drucker"), HasText("kein Drucker")));

    Document across = numbers(3);
    across.orientation = Orientation::landscape;
    will_print_to_file(drive.filePath("liste.pdf"));
    put_out(&window, across, {.preview = {}, .printer_dialog = PrinterDialog::on_printing});
    // pdfinfo gives the size in points; A4 is 595 x 842 upright, so the larger number first means
    // landscape.
    EXPECT_THAT(run_tool("pdfinfo", {drive.filePath("liste.pdf")}), HasText("842 x 595"));
}

TEST_F(Report, AJammedSheetCanBePrintedAlone)
{
    will_work_in("QPrintDialog", [](QWidget& dialog) {
        choose_file_printer(dialog);
        control<QAbstractButton>(dialog, "printRange").setChecked(true);
        control<QSpinBox>(dialog, "from").setValue(2);
        control<QSpinBox>(dialog, "to").setValue(2);
        dynamic_cast<QDialog&>(dialog).accept();
    });
    put_out(&window, numbers(90), {.preview = {}, .printer_dialog = PrinterDialog::on_printing});
    // The footer still counts the pages of the whole document. If nothing was printed, value(0)
    // yields an empty entry instead of reaching past the end of the list.
    EXPECT_THAT(pdf_pages(printed().value(0)), ElementsAre(HasText("Seite 2 von 3")));
}

TEST_F(Report, APrinterThatRefusesTheJobIsAFailure)
{
    // The folder does not exist, so the job cannot create its file.
    replace_printer([this] { return drive.filePath("missing/job.pdf"); });
    EXPECT_THAT(failure_of([&] { put_out(&window, numbers(3), {.preview = {}}); }),
                HasText("'Zahlen' konnte nicht gedruckt werden"));
}

} // namespace
