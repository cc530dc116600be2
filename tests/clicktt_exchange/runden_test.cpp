/*
 * Checks how the sides of stored games are tied to the current participants, and how a class is
 * stepped back by one round. The first group of tests works on vectors in memory: a side marked as
 * old goes in, and its keys show whether a participant's data replaced it. The internal number
 * decides first; a side without one is matched by start number, and then only if the participant's
 * own record of the round agrees. The second group writes a class list and round tables to the
 * desk's folder and reads the game numbers back after each step.
 */
#include "clicktt_exchange/runde_zuruecksetzen.h"
#include "clicktt_exchange/runden_schluessel.h"
#include "tests/support/desk_test.h"

using namespace testing;

namespace {

Teilnehmer gemeldet(int lfd_nr, const QString& ak, const QString& player, const QString& internalnr)
{
    return {.lfd_nr = lfd_nr, .ak = ak, .player = player, .age_group = ak, .internalnr = internalnr};
}

/// Played side B's start number 2 in round 1.
Teilnehmer spielte(Teilnehmer teilnehmer)
{
    teilnehmer.runde(1).ru = 2;
    return teilnehmer;
}

// "alt" fills the keys that a match overwrites, so a side left alone still reads "alt|alt|" and
// its internal number.
Seite alte_seite(int nr, const QString& internr)
{
    return {.nr = nr, .ak_group = "alt", .player = "alt", .internr = internr};
}

QString schluessel(const Seite& seite)
{
    return seite.player + '|' + seite.ak_group + '|' + seite.internr;
}

TEST(AktualRunden, FindsASideByItsPersonWithinTheClassAndElseByItsStartNumber)
{
    // NU1 is entered in two classes and NU3 twice in Herren. The one with number 0 and no internal
    // number must not be taken for the empty side of a bye.
    const std::vector teilnehmer{
        gemeldet(1, "Jugend", "P1", "NU1"),          gemeldet(2, "Herren", "P2", "NU1"),
        spielte(gemeldet(3, "Herren", "P3", "NU3")), gemeldet(4, "Herren", "P4", "NU3"),
        gemeldet(5, "Damen", "P5", "NU5"),           gemeldet(0, "Herren", "P0", ""),
        gemeldet(6, "Herren", "P6", "NU6")};
    // The last value of a case is 3 where both sides of the game find their participant and 0 as
    // soon as one does not. Number 3 without an internal number finds P3, who has a record of
    // playing number 2; P6 has no such record, so number 6 is left alone.
    const std::tuple<Seite, QString, int> cases[] = {
        {alte_seite(2, "NU1"), "P2|Herren|NU1", 3}, // plays in two classes
        {alte_seite(9, "NU1"), "P2|Herren|NU1", 3}, // has another start number by now
        {alte_seite(4, "NU3"), "P4|Herren|NU3", 3}, // twice in a merged class
        {alte_seite(3, ""), "P3|Herren|NU3", 3},    // was typed in by hand
        {alte_seite(6, ""), "alt|alt|", 0}, // was typed in by hand, left, and a late entry has the number
        {alte_seite(5, "NU5"), "P5|Damen|NU5", 0}, // has moved to another class
        {alte_seite(9, "NU9"), "alt|alt|NU9", 0},  // is gone
        {alte_seite(3, "NU9"), "alt|alt|NU9", 0},  // is gone, and another has the number
        {Seite(), "||", 0},                        // the empty side of a bye
    };
    for (const auto& [seite, expected, ok] : cases) {
        // Each case is placed once on either side, against an opponent who is found as P2.
        std::vector<Spiel> runde{{.runde = 1, .a = seite, .b = alte_seite(2, "NU1")},
                                 {.runde = 1, .a = alte_seite(2, "NU1"), .b = seite}};
        aktual_runden(runde, "Herren", teilnehmer);
        EXPECT_EQ(schluessel(runde[0].a), expected);
        EXPECT_EQ(schluessel(runde[1].b), expected);
        EXPECT_THAT(runde, Each(Field(&Spiel::ok, ok)));
    }
}

TEST(GruppeSpTausch, TakesTheStartNumberOnlyWhereTheSideNamesNoOtherPerson)
{
    const Teilnehmer zugeordnet = spielte(gemeldet(3, "Herren", "P3", "NU3"));
    const std::pair<Seite, QString> cases[] = {
        {alte_seite(3, ""), "P3|Herren|NU3"},    // was typed in by hand
        {alte_seite(9, "NU3"), "P3|Herren|NU3"}, // has another start number by now
        {alte_seite(3, "NU8"), "P3|Herren|NU3"}, // had another internal number before the match
        {alte_seite(3, "NU9"), "alt|alt|NU9"},   // left, and passed the number on
        {alte_seite(4, ""), "alt|alt|"},         // somebody else
    };
    for (const auto& [seite, expected] : cases) {
        std::vector<Spiel> runde{{.runde = 1, .a = seite, .b = alte_seite(2, "NU2")},
                                 {.runde = 1, .a = alte_seite(2, "NU2"), .b = seite}};
        // NU8 is the internal number the participant had before. A side with it still counts as
        // his, while NU9 names another person even though the start number fits.
        gruppe_sp_tausch(runde, zugeordnet, "NU8");
        EXPECT_EQ(schluessel(runde[0].a), expected);
        EXPECT_EQ(schluessel(runde[1].b), expected);
    }
}

TEST(GruppeSpTausch, LeavesTheGameOfOneTypedInByHandWhoLeftToHimWhenALateEntryTakesHisNumber)
{
    // This participant has no record of round 1, so the equal start number 3 is not enough,
    // whether or not he had an internal number before.
    for (const QString& frueher : {QString(), QString("NU8")}) {
        std::vector<Spiel> runde{{.runde = 1, .a = alte_seite(3, ""), .b = alte_seite(2, "NU2")}};
        gruppe_sp_tausch(runde, gemeldet(3, "Herren", "P3", "NU3"), frueher);
        EXPECT_EQ(schluessel(runde[0].a), "alt|alt|");
    }
}

TEST(AktualRunden, GivesTheByeOfOneTypedInByHandOnlyToWhoeverHadIt)
{
    // Both candidates have number 6 and the same keys. Only the bye on record tells them apart, as
    // a bye has no opponent to compare.
    Teilnehmer hatte_es = gemeldet(6, "Herren", "P6", "NU6");
    hatte_es.freilos = 1;
    const std::pair<Teilnehmer, QString> cases[] = {
        {hatte_es, "P6|Herren|NU6"},
        {gemeldet(6, "Herren", "P6", "NU6"), "alt|alt|"}, // a late entry who has his number by now
    };
    for (const auto& [teilnehmer, expected] : cases) {
        std::vector<Spiel> runde{{.runde = 1, .a = alte_seite(6, "")}};
        aktual_runden(runde, "Herren", std::array{teilnehmer});
        EXPECT_EQ(schluessel(runde[0].a), expected);
    }
}

class RundeZuruecksetzen : public DeskTest {
protected:
    /// Three rounds of five, four and three games.
    RundeZuruecksetzen()
    {
        auto klassen = ordner.ch_Ak_ausw();
        // Stands before "Herren" and begins with the same word, so a search by prefix would step
        // back the wrong class.
        klassen.append({.ak = "Herren A", .akt_runde = 1});
        klassen.append({.ak = "Herren", .akt_runde = 3, .spiel_vor = 9, .spiel_akt = 12});
        klassen.save();
        // One row per table is enough, as it holds the round's last game number: 5, then 5 + 4 =
        // 9, then 9 + 3 = 12.
        for (int runde = 0; const int letztes : {5, 9, 12})
            ordner.write_work_table<Spiel>(Runden_Dateiname("Herren", ++runde),
                                           std::array{Spiel{.spiel = letztes}});
    }

    // Each call really steps back one round, so the order of the calls in a test matters.
    std::tuple<int, int, int> stepped_back()
    {
        EXPECT_TRUE(runde_zuruecksetzen(ordner, "Herren"));
        const Altersklasse klasse = *ordner.klasse("Herren");
        return {klasse.akt_runde, klasse.spiel_vor, klasse.spiel_akt};
    }
};

TEST_F(RundeZuruecksetzen, TakesExactGameNumbersFromTheRoundTables)
{
    // Back in round 2, the previous round ended with game 5 and the current one with game 9. At
    // round 0 a further step is refused, as it is for a class that does not exist. The table of
    // round 3 stays in the folder.
    EXPECT_THAT(stepped_back(), FieldsAre(2, 5, 9));
    EXPECT_THAT(stepped_back(), FieldsAre(1, 0, 5));
    EXPECT_THAT(stepped_back(), FieldsAre(0, 0, 0));
    EXPECT_FALSE(runde_zuruecksetzen(ordner, "Herren"));
    EXPECT_FALSE(runde_zuruecksetzen(ordner, "Damen"));
    EXPECT_EQ(ordner.klasse("Herren A")->akt_runde, 1);
    EXPECT_TRUE(ordner.hat_runde("Herren", 3));
}

TEST_F(RundeZuruecksetzen, SubtractsWhereATableIsMissing)
{
    ordner.remove(Runden_Dateiname("Herren", 1));
    // The three games of round 3 (12 - 9) are taken off 9, which gives 6. The exact 5 stood in the
    // removed table.
    EXPECT_THAT(stepped_back(), FieldsAre(2, 6, 9));
}

} // namespace
