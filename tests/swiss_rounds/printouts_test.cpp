/*
 * Tests what a tournament puts on paper: referee codes, referee slips, game lists and the grid of
 * a class. Most tests build a document from the rows that games() makes and inspect it directly
 * through lines_of or squeezed_texts. The barcode test goes further: it prints the slips through
 * report::put_out and reads the codes back. The rows of games() differ only in number and code, so
 * tests edit single rows to get results, byes or locked games.
 */
#include "platform_adapters/ui/report/output.h"
#include "swiss_rounds/raster.h"
#include "swiss_rounds/schiri_code.h"
#include "swiss_rounds/schirizettel.h"
#include "swiss_rounds/spielliste_druck.h"
#include "tests/support/paper_test.h"

#include <QRegularExpression>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using Printouts = PaperTest;

/// Games of class "#R" in round 10, numbered from `first`.
std::vector<Spiel> games(int first, int count)
{
    std::vector<Spiel> spiele;
    for (int spiel = first; spiel < first + count; ++spiel) {
        spiele.push_back({.runde = 10,
                          .spiel = spiel,
                          .ak = "Se'in/Sen",
                          .a = {998, "Wümmelmann-Maßmüller", "MTV Wümmewiese"},
                          .b = {7, "Iltis Ina", "TV Au"},
                          .barcode = Schiri_Code("#R", spiel, 10)});
    }
    return spiele;
}

// Each digit becomes the letter that many places after A, with the game before the dash and the
// round behind it: 905 gives JAF and round 10 gives BA. Nothing is padded, so game 0 is a single
// A.
TEST(SchiriCode, WritesDigitsAsLetters)
{
    EXPECT_EQ(Schiri_Code("#C", 12, 3), "#CBC-D");
    EXPECT_EQ(Schiri_Code("#C", 0, 3), "#CA-D");
    EXPECT_EQ(Schiri_Code("#R", 905, 10), "#RJAF-BA");
    for (const char* code : {"#A", "#R"})
        EXPECT_TRUE(hat_schiri_code(code)) << code;
    for (const char* code : {"#S", "#a", "#", "", "AB"})
        EXPECT_FALSE(hat_schiri_code(code)) << code;
}

TEST_F(Printouts, SlipsFillTheirSheetsAndHaveABoxForEveryPossibleSet)
{
    // A match to n winning sets lasts at most 2n - 1 sets, so 3 winning sets need five boxes and 5
    // need nine.
    const struct {
        int gewinnsaetze, pro_blatt;
        QString boxes;
    } cases[] = {{2, 10, "1. Satz|2. Satz|3. Satz|Ergebnis"},
                 {3, 8, "1. Satz|2. Satz|3. Satz|4. Satz|5. Satz|Ergebnis"},
                 {4, 6, "1.|2.|3.|4.|5.|6.|7.|Ergebnis"},
                 {5, 6, "1.|2.|3.|4.|5.|6.|7.|8.|9.|Ergebnis"}};
    for (const auto& c : cases) {
        // One game more than a sheet holds must open a second page. Counting from 1 gives that
        // game the number pro_blatt + 1.
        const report::Document slips = schirizettel(games(1, c.pro_blatt + 1), c.gewinnsaetze, {});
        ASSERT_EQ(slips.pages.size(), 2U);
        EXPECT_EQ(lines_of(slips.pages[0]).count(c.boxes), c.pro_blatt);
        EXPECT_THAT(lines_of(slips.pages[1]),
                    IsSupersetOf<QString>({"Se'in/Sen", QString("Runde 10 · Spiel %1").arg(c.pro_blatt + 1),
                                           "998|Wümmelmann-Maßmüller|MTV Wümmewiese", "7|Iltis Ina|TV Au"}));
    }
    EXPECT_THAT(schirizettel(games(1, 3), 1, {}).pages, IsEmpty());
    EXPECT_THAT(schirizettel(games(1, 3), 6, {}).pages, IsEmpty());
}

TEST_F(Printouts, AScannerReadsEveryPrintedCode)
{
    const struct {
        int gewinnsaetze;
        report::BarcodeSettings barcode;
    } cases[] = {{2, {4, 600}}, {3, {3, 600}}, {4, {3, 300}}, {5, {4, 900}}, {2, {3, 1200}}};
    for (const auto& c : cases) {
        // The games fill exactly one sheet and run from 98 past 100, so codes with two and with
        // three letters for the game are scanned.
        const std::vector<Spiel> spiele = games(98, zettel_pro_blatt(c.gewinnsaetze));
        report::put_out(nullptr, schirizettel(spiele, c.gewinnsaetze, c.barcode), {.preview = {}});

        QStringList expected;
        // The scan yields /C in place of #, so game 98 of round 10, with the code #RJI-BA, is
        // expected as /CRJI-BA.
        for (const Spiel& spiel : spiele)
            expected += "/C" + spiel.barcode.mid(1);
        expected.sort();
        EXPECT_EQ(scan_barcodes(printed().last()), expected) << c.gewinnsaetze << " " << c.barcode.factor;
    }
}

TEST_F(Printouts, TheLongestNamesFitEveryLayoutAsTheyAre)
{
    std::vector<Spiel> spiele = games(98, 10);
    spiele[0].satz = {Satz{13, 11}, Satz{9, 11}, Satz{11, 13}, Satz{15, 13}, Satz{11, 0},
                      Satz{20, 22}, Satz{11, 7}, Satz{7, 11},  Satz{14, 12}};
    // The tens digit holds the sets won by side a and the units digit those of side b; the nine
    // sets above come to 5:4.
    spiele[0].saetze = 54;
    std::vector<report::Document> layouts{spiel_o_erg(spiele[0].ak, spiele),
                                          spiel_u_saetze(spiele[0].ak, spiele)};
    for (int gewinnsaetze = 2; gewinnsaetze <= 5; ++gewinnsaetze) {
        layouts.push_back(schirizettel(spiele, gewinnsaetze, {}));
        layouts.push_back(schirizettel(spiele, gewinnsaetze, report::BarcodeSettings()));
    }
    const std::vector<Teilnehmer> klasse(groesstes_raster,
                                         {.name = spiele[0].a.name, .verein = spiele[0].a.verein});
    for (const int anzahl : {8, 12, 14, 16, 20})
        layouts.push_back(spielraster({.ak = spiele[0].ak, .ak_anz = anzahl}, klasse));

    for (const report::Document& layout : layouts)
        EXPECT_THAT(squeezed_texts(layout), IsEmpty()) << layout.name.toStdString();
}

TEST_F(Printouts, GameListsShowResultsAndLeaveOutByesAndLockedGames)
{
    // Numbering from 0 turns the first row into a bye, because game number 0 marks one. With row 2
    // locked, games 1 and 3 remain to be listed.
    std::vector<Spiel> spiele = games(0, 4);
    spiele[1].runde = 9;
    spiele[1].saetze = 12;
    spiele[1].satz = {Satz{11, 8}, Satz{10, 12}, Satz{0, 11}};
    spiele[2].sperr = true;

    // The exact match on four consecutive lines proves that games 0 and 2 are missing, not just
    // that 1 and 3 are there. Game 3 has no result yet and shows a bare colon.
    EXPECT_THAT(lines_of(spiel_o_erg("Damen", spiele)).mid(2, 4),
                ElementsAre("Runde 09", "1|998|Wümmelmann-Maßmüller|MTV Wümmewiese|7|Iltis Ina|TV Au|1:2",
                            "Runde 10", "3|998|Wümmelmann-Maßmüller|MTV Wümmewiese|7|Iltis Ina|TV Au|:"));
    EXPECT_THAT(lines_of(spiel_u_saetze("Damen", spiele)),
                Contains("1|998|Wümmelmann-Maßmüller|7|Iltis Ina|1:2|11:8   10:12   0:11"));
}

TEST_F(Printouts, TheGridGrowsWithTheClass)
{
    // The sizes lie on both sides of the steps: 8 still fits the first grid, 9 needs the next one,
    // and 4 and 21 get none.
    const std::pair<int, QString> cases[] = {{4, ""},           {5, "e08raster"},  {8, "e08raster"},
                                             {9, "e12raster"},  {13, "e14raster"}, {16, "e16raster"},
                                             {17, "e20raster"}, {20, "e20raster"}, {21, ""}};
    for (const auto& [anzahl, layout] : cases)
        EXPECT_EQ(spielraster({.ak_anz = anzahl}, {}).name, layout) << anzahl;
}

TEST_F(Printouts, TheGridListsThosePresentByTheTextOfTheirRating)
{
    // Ratings are compared as text, so 1500 comes before 980 because 1 sorts before 9, and an
    // entrant without a rating comes first. Absent and deleted entrants are left out.
    std::vector<Teilnehmer> klasse{{.name = "Name 980", .ttr = "980"},
                                   {.name = "Name 1500", .ttr = "1500"},
                                   {.name = "Name fehlt", .fehlt = true},
                                   {.name = "Name gelöscht"},
                                   {.name = "Name ohne"}};
    klasse[3].deleted = true;
    EXPECT_THAT(lines_of(spielraster({.ak_anz = 5}, klasse)).filter(QRegularExpression("^Name")),
                ElementsAre("Name ohne", "Name 1500", "Name 980"));
}

} // namespace
