/*
 * Writes sheets and reads them back through SeenSheet, so the checks apply to what a reader of the
 * finished workbook gets. The later tests export through Excel_aktivieren and look at the recorded
 * opened files, the message boxes and what is left on disk.
 */
#include "platform_adapters/ui/spreadsheet.h"
#include "tests/support/seen_sheet.h"
#include "tests/support/window_test.h"

using namespace xlsx;
using testing::ElementsAre;

namespace {

class WorkbookTest : public WindowTest {
protected:
    WorkbookTest() { sheet.put({A, 1}, "Inhalt"); }

    static QString header_for(const QString& heading)
    {
        return SeenSheet(Sheet(Page{.heading = heading})).header();
    }

    Sheet sheet{Page{}};
};

TEST_F(WorkbookTest, TextStaysTextWhateverItLooksLike)
{
    for (int column = A; const char* text : {"=1+1", "+49", "@SUM(B1)", "3:1", " 007", "<Weiß & Söhne>"})
        sheet.put({column++, 2}, text);
    // A real number for contrast: it reads back with a # in front, after the empty cell A3.
    sheet.put({B, 3}, -5);
    EXPECT_THAT(SeenSheet(sheet).rows(),
                ElementsAre("Inhalt", "=1+1|+49|@SUM(B1)|3:1| 007|<Weiß & Söhne>", "|#-5"));
}

TEST_F(WorkbookTest, FitsColumnsToTheGivenRowsOnly)
{
    // Row 1 lies outside the fitted range A2 to C9, so its 60 characters must not widen column A.
    // Column C is inside but empty and gets no width.
    sheet.put({A, 1}, QString(60, u'x'));
    sheet.put({A, 2}, "Nr.");
    sheet.put({B, 2}, "Mustermann Wilhelmine");
    sheet.fit_columns({{A, 2}, {C, 9}});
    const SeenSheet seen(sheet);
    EXPECT_LT(seen.width("A"), 5);
    EXPECT_NEAR(seen.width("B"), 24, 3);
    EXPECT_EQ(seen.width("C"), 0);
}

TEST_F(WorkbookTest, NoHeadingBreaksThePageHeaderOrCostsItsDate)
{
    // In a page header & starts a code, so a literal one is doubled; the control character comes
    // out as a blank.
    EXPECT_EQ(header_for("Spiel & Spaß\x01"), "Spiel && Spaß 26.04.25");
    EXPECT_THAT(header_for("B&G-Pokal &[Picture]"), HasText("Picture]26.04.25"));
    // Doubling turns 200 characters into 300. The cut falls after 81 whole groups, 243 characters,
    // so no && is split and the date remains.
    EXPECT_EQ(header_for(QString("& ").repeated(100)), QString("&& ").repeated(81) + "26.04.25");
    EXPECT_EQ(header_for(QString(200, u'ä')), QString(200, u'ä') + "26.04.25");
}

TEST_F(WorkbookTest, EachExportGetsANewNameInAPrivateFolder)
{
    Excel_aktivieren(nullptr, "Einzelsätze", sheet);
    Excel_aktivieren(nullptr, "Einzelsätze", sheet);
    ASSERT_EQ(opened_files.size(), 2);
    const QFileInfo first(opened_files[0]);
    EXPECT_NE(first.fileName(), QFileInfo(opened_files[1]).fileName());
    // On a folder, the execute right is the right to enter it.
    EXPECT_FALSE(QFile::permissions(first.path()) & (QFile::ExeGroup | QFile::ExeOther));

    const SeenSheet seen(opened_files[0]);
    EXPECT_THAT(seen.rows(), ElementsAre("Inhalt"));
    EXPECT_EQ(seen.footer(), "&P of &N");
    EXPECT_TRUE(take_boxes().empty());
}

TEST_F(WorkbookTest, TriesTwiceAndThenSaysSoAndLeavesNothingBehind)
{
    {
        const FailingWrite once(1);
        Excel_aktivieren(nullptr, "Liste", sheet);
    }
    // One failed write costs no message, as the second try succeeds. The exchange empties the list
    // for the next half.
    EXPECT_EQ(std::exchange(opened_files, {}).size(), 1);
    EXPECT_TRUE(take_boxes().empty());

    other_programs_work = false;
    Excel_aktivieren(nullptr, "Liste", sheet);
    EXPECT_THAT(take_texts(), ElementsAre("Fehler beim öffne von EXCEL, oder kein EXCEL installiert !"));
    ASSERT_EQ(opened_files.size(), 2);
    EXPECT_FALSE(QFileInfo(opened_files[0]).dir().exists());
}

} // namespace
