/*
 * Checks the rules of result entry without a window: which set counts are final, how typed sets
 * are mended and turned into points, how slip codes are read, and how participants are ranked.
 * Most tests are tables of input and expected text, and ausgang brings sets and objections into
 * one string so that both fit the same column.
 */
#include "results_entry/platzierung.h"
#include "results_entry/satzeingabe.h"
#include "results_entry/uebertragung.h"
#include "results_entry/zettel_lesen.h"
#include "swiss_rounds/schiri_code.h"
#include "tests/support/desk_test.h"

using testing::ElementsAre;

namespace {

/// The sets as points, or the objection.
QString ausgang(const Uebertragung& eingabe)
{
    // The objection is asked for first, so sets are listed only when neither kind of objection is
    // present.
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe.einwand))
        return fehler->erklaerung;
    // This objection carries no text, only the side of the limit that was crossed.
    if (const auto* grenze = std::get_if<ClickBallGrenze>(&eingabe.einwand))
        return grenze->negativ ? "unter -14" : "über 14";
    QStringList punkte;
    for (const Satz& satz : eingabe.saetze)
        punkte += QString("%1:%2").arg(satz.a).arg(satz.b);
    return punkte.join(u' ');
}

TEST(Satzstand, OnlyNoResultOrAFinalScoreMayBeTyped)
{
    // The key is the number of sets needed to win. With 3, one side must have exactly 3 and the
    // other fewer, or both 0; with 0 or 6 nothing is accepted, not even 0:0.
    const std::map<int, QString> gueltig{{0, ""},
                                         {2, "0:0 0:2 1:2 2:0 2:1"},
                                         {3, "0:0 0:3 1:3 2:3 3:0 3:1 3:2"},
                                         {5, "0:0 0:5 1:5 2:5 3:5 4:5 5:0 5:1 5:2 5:3 5:4"},
                                         {6, ""}};
    for (const auto& [gewinnsaetze, erwartet] : gueltig) {
        QStringList staende;
        for (int saetze = 0; saetze < 100; ++saetze) {
            // Tens and units are the two sides, so 31 is 3:1 and the loop covers 0:0 to 9:9 in the
            // order of the expected text.
            if (ist_gueltige_eingabe({saetze / 10, saetze % 10}, gewinnsaetze))
                staende += satzstand(saetze);
        }
        EXPECT_EQ(staende.join(u' '), erwartet);
    }
}

TEST(Satzeingabe, IsMendedReadAndChecked)
{
    // Here two sets win and a set goes to 15, so the loser's points, which are what is typed, end
    // at 14.
    const Zaehlweise click_ball{2, true};
    // A typed number is the loser's points, and a minus gives the set to B: 8 is 11:8, -7 is 7:11,
    // and 12 is 14:12 because two points must separate the sides. A lone minus counts as -0. In
    // .8.9.10.5 the dots separate sets, and the 5 is dropped since 3:0 was already reached.
    const struct {
        QString text;
        Stand stand;
        QString erwartet;
        Zaehlweise zaehlweise{};
    } cases[] = {
        {"8,-7,12,-5,9", {3, 2}, "11:8 7:11 14:12 5:11 11:9"},
        {"0,-0,-,-13", {1, 3}, "11:0 0:11 0:11 13:15"},
        {" .8.9.10.5 ", {3, 0}, "11:8 11:9 12:10"},
        {"1-5,8,9", {0, 0}, "11:1 5:11 11:8 11:9"},
        {"8,x", {2, 0}, "11:8 11:0", {2}},
        {"8,,7,5", {4, 0}, "Zu wenig Sätze eingegeben !", {4}},
        {"97,1,1", {3, 0}, "99:97 11:1 11:1"},
        {"98,1,1", {3, 0}, " Ein Satz hat mehr als 99 Punkte !"},
        {"8,9,7", {0, 0}, "Zu wenig Sätze eingegeben !"},
        {"8,7,", {3, 0}, "Zu wenig Sätze eingegeben !"},
        {"8,9,7,-5", {3, 1}, " Spieler A  hat gewonnen. Letzter Satz muß positiv sein !"},
        {"-8,-9,-7,5", {1, 3}, " Spieler B  hat gewonnen.  Letzter Satz muß negativ sein !"},
        {"8,-9,7", {3, 0}, " Eingabe würde 2:1  in Sätzen bedeuten."},
        // Counts typed by hand that are no final score.
        {"8,9", {2, 0}, " Eingabe würde 2:0  in Sätzen bedeuten."},
        {"1,1,1,1,1,1,1,1,-1,1", {9, 1}, " Eingabe würde 9:1  in Sätzen bedeuten.", {5}},
        {"14,-0,3", {2, 1}, "15:14 0:15 15:3", click_ball},
        {"3,15", {2, 0}, "über 14", click_ball},
        {"-15,-3", {0, 2}, "unter -14", click_ball},
        {"", {0, 0}, "Zu wenig Sätze eingegeben !", click_ball},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ausgang(uebertragen(c.text, c.stand, c.zaehlweise)), c.erwartet) << c.text.toStdString();
    // Mending the text drops the leading comma, turns the dot into a comma and puts one before the
    // minus. It does not shorten the text: 5 and 6 stay although 8, 9 and 4 already win three
    // sets.
    EXPECT_EQ(uebertragen(",8.9-12,4,5,6", {0, 0}, {}).text, "8,9,-12,4,5,6");
}

TEST(Satzeingabe, TheNumberBlockSetsCommasExceptAfterALoneOne)
{
    // A lone 1 may be the start of 10 to 19, so the next digit joins it: 8,1 and 2 give 8,12.
    // After 11 or 10 the number is complete and a comma comes first. 1 and -5 give 1-5, which the
    // reading above takes as two sets.
    const std::array<QString, 3> cases[] = {
        {"", "-1", "-1"},    {"8", "-7", "8,-7"}, {"8,1", "2", "8,12"},
        {"11", "2", "11,2"}, {"-1", "0", "-10"},  {"10", "3", "10,3"},
        {"1", "-1", "1,-1"}, {"1", "-5", "1-5"},  {"8, ", "5", "8,5"},
    };
    for (const auto& [text, ziffer, erwartet] : cases)
        EXPECT_EQ(mit_ziffer(text, ziffer), erwartet);
}

TEST(Satzeingabe, NegatesEverySetAndDetectsTheWinner)
{
    // Zero needs its sign as well: 0 is a set won to nil, -0 one lost to nil.
    EXPECT_EQ(negiert("8,-7,0"), "-8,7,-0");
    EXPECT_EQ(negiert("-8,12, 5,1-3"), "8,-12,5,-13");

    EXPECT_EQ(gew_wechsel("5,-8,-9", 2), (Stand{1, 2}));
    EXPECT_EQ(gew_wechsel("8,-7,12,-5,9", 3), (Stand{3, 2}));
    EXPECT_EQ(gew_wechsel("-8-9-7", 3), (Stand{0, 3}));
    // Two sets to one decide nothing when three are needed, so there is no winner to report.
    EXPECT_EQ(gew_wechsel("8,-7,12", 3), std::nullopt);
}

TEST(ZettelLesen, ReadsWhatThePrintingWroteInBothSpellings)
{
    for (const Zettel& zettel : {Zettel{"#C", 12, 3}, Zettel{"#R", 760, 12}, Zettel{"#A", 9, 10}}) {
        QString code = Schiri_Code(zettel.code_name, zettel.spiel, zettel.runde);
        // The # spelling must be read first, because the replace below changes code itself. Should
        // the reading be refused, std::get throws and the test fails.
        EXPECT_EQ(std::get<Zettel>(zettel_lesen(code)), zettel);
        EXPECT_EQ(std::get<Zettel>(zettel_lesen(code.replace("#", "/C"))), zettel);
    }
    EXPECT_EQ(std::get<Zettel>(zettel_lesen("#CBZC")), (Zettel{"#C", 1, 0}));
    EXPECT_EQ(std::get<Zettel>(zettel_lesen("#CB--D")), (Zettel{"#C", 1, 3}));
}

TEST(ZettelLesen, NamesForeignSlipsAndRefusesGarbage)
{
    // The last rows are cut short or hold characters outside the code, down to a bare # or /C with
    // nothing behind it. They too must yield a text and not a slip.
    const std::pair<QString, QString> cases[] = {
        {"ABCDEFG-H", "KO - Schiri"},  {"BCDEFGHIJ", "Haupt/Trost"},   {"AADEFGHIJ", "Code - Fehler"},
        {"KABCDEFG", "Variante-A"},    {"LABCDEFG", "Variante-B"},     {"MABCDEFG", "Top48"},
        {"NABCDEFG", "Code - Fehler"}, {"AB+DEFG-H", "Falscher Code"}, {"ABC-D", "Falscher Code"},
        {"#CA-D", "Falscher Code"},    {"#", "Falscher Code"},         {"/C", "Falscher Code"},
        {"#C-", "Falscher Code"},      {"#C\t€-ü", "Falscher Code"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_THAT(std::get<Abweisung>(zettel_lesen(code)).text, HasText(text)) << code.toStdString();
}

TEST(Platzierung, RanksByRecordAsTextThenByNumbersAndKeepsTheOrderOfEquals)
{
    // Each lfd_nr is the place its owner must reach, though the list is given in another order.
    // The record compares as text, where the leading blank puts " 9:3" below "10:2". Among the 2:1
    // records bhz 10 beats 9, then fbhz 1 beats 0, then s_dif 0 beats -5. Numbers 6 and 7 are
    // equal throughout and keep their order.
    const std::vector<Teilnehmer> teilnehmer{
        {.lfd_nr = 9},
        {.lfd_nr = 8, .bilanz = " 2:1", .bhz = 9, .b_dif = 99},
        {.lfd_nr = 6, .bilanz = " 2:1", .bhz = 10, .s_dif = -5},
        {.lfd_nr = 7, .bilanz = " 2:1", .bhz = 10, .s_dif = -5},
        {.lfd_nr = 5, .bilanz = " 2:1", .bhz = 10, .b_dif = -12},
        {.lfd_nr = 4, .bilanz = " 2:1", .bhz = 10, .fbhz = 1, .s_dif = -9},
        {.lfd_nr = 3, .fehlt = true, .bilanz = " 2:2"},
        {.lfd_nr = 2, .bilanz = " 9:3", .bhz = 90},
        {.lfd_nr = 1, .bilanz = "10:2"},
    };
    for (const Platzierung& zeile : platzieren(teilnehmer, Fehlende::mitzaehlen))
        EXPECT_EQ(zeile.platz, zeile.teilnehmer.lfd_nr);
    // Without the absent number 3 the places close up, so number 4 moves to place 3.
    const Platzierung dritter = platzieren(teilnehmer, Fehlende::weglassen)[2];
    EXPECT_THAT((std::array{dritter.platz, dritter.teilnehmer.lfd_nr}), ElementsAre(3, 4));
    // A place has no full stop; the readers that want one add it.
    EXPECT_EQ((Platzierung{9, {}}).zellen().front(), "  9");
    // Places are filled with blanks to three characters, which 100 already has.
    EXPECT_EQ((Platzierung{100, {}}).zellen().front(), "100");
}

} // namespace
