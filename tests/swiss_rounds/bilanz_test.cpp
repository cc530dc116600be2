/*
 * Checks the standings of a class against a field small enough to work out by hand, then the
 * refresh of a whole folder. The calculation changes the vector it is given, so the first tests
 * compare players before and after a call; the folder test stores played rounds first.
 */
#include "swiss_rounds/bilanz.h"
#include "tests/support/desk_test.h"
#include "tests/swiss_rounds/ergebnisse.h"

namespace {

QString stand(const Teilnehmer& t)
{
    return QString("%1 %2 %3 %4 %5").arg(t.bilanz).arg(t.bhz).arg(t.fbhz).arg(t.s_dif).arg(t.b_dif);
}

/// 1 beats 2 and 3 and has a bye; 2 has a bye and loses to 3, who has had one too.
std::vector<Teilnehmer> drei_runden()
{
    return {
        {.lfd_nr = 1, .ak = "Mäd. 19", .runden = {{{2, 1, 0, 3, 12}, {3, 1, 0, 1, -2}, {0, 1, 0, 3, 0}}}},
        {.lfd_nr = 2, .ak = "Mäd. 19", .runden = {{{1, 0, 1, -3, -12}, {0, 1, 0, 3, 0}, {3, 0, 1, -2, -5}}}},
        {.lfd_nr = 3, .ak = "Mäd. 19", .runden = {{{0, 1, 0, 3, 0}, {1, 0, 1, -1, 2}, {2, 1, 0, 2, 5}}}},
    };
}

TEST(Bilanz, SumsTheRoundsUpToTheGivenOne)
{
    auto t = drei_runden();
    Bilanz_Berechnen(t, "Mäd. 19", 3);
    // After the balance comes the sum of the opponents' wins, then the sum of the opponents' own
    // such sums. Player 1 met 2 (1 win) and 3 (2 wins): 1 + 2 = 3, then 5 + 4 = 9. The bye adds a
    // win and sets, but no opponent.
    EXPECT_EQ(stand(t[0]), " 3:0 3 9 7 10");
    EXPECT_EQ(stand(t[1]), " 1:2 5 7 -2 -17");
    EXPECT_EQ(stand(t[2]), " 2:1 4 8 4 7");

    Bilanz_Berechnen(t, "Mäd. 19", 1);
    EXPECT_EQ(stand(t[1]), " 0:1 1 0 -3 -12");

    // Round 0 must leave the values of the previous call untouched.
    const auto vorher = t;
    Bilanz_Berechnen(t, "Mäd. 19", 0);
    EXPECT_EQ(t, vorher);
}

TEST(Bilanz, TheAbsentAndOtherClassesKeepTheirValuesAndCountForNobody)
{
    auto t = drei_runden();
    Bilanz_Berechnen(t, "Mäd. 19", 2);
    t[1].fehlt = true;
    t[2].ak = "Mäd. 19a";
    // Without a start number, and so easily taken for the opponent of a bye.
    t.push_back({.ak = "Mäd. 19", .runden = {{{0, 1, 0, 3, 0}}}});
    const auto vorher = t;

    Bilanz_Berechnen(t, "Mäd. 19", 3);

    EXPECT_EQ(stand(t[0]), " 3:0 0 0 7 10");
    EXPECT_EQ(t[1], vorher[1]);
    EXPECT_EQ(t[2], vorher[2]);
}

using BilanzImOrdner = DeskTest;

TEST_F(BilanzImOrdner, EveryClassIsComputedThroughItsOwnCurrentRound)
{
    add_sample_class(ordner, "Herren", 4);
    add_sample_class(ordner, "Damen", 4);
    add_sample_class(ordner, "Jugend", 4);
    for (const auto& [ak, runde] : {std::pair("Herren", 1), {"Herren", 2}, {"Damen", 1}}) {
        add_sample_round(ordner, ak);
        runde_spielen(ordner, ak, runde);
    }

    const auto alle = bilanzen_auffrischen(ordner);

    // Four players per class put the first of each at 0, 4 and 8.
    EXPECT_EQ(alle, ordner.ch_Teiln().records());
    EXPECT_EQ(alle[0].bilanz, " 2:0");
    EXPECT_EQ(alle[4].bilanz, " 1:0");
    EXPECT_EQ(alle[8].bilanz, "");
}

} // namespace
