/*
 * Checks the pairing of a round from the inside out: folding one group, placing the few left over,
 * the order in which groups are tried, and finally whole tournaments. The small cases build a
 * field in which the start number is also the rank, enter earlier meetings and byes, and compare
 * the pairs as a short string. The random tournament feeds its own results back into the
 * standings, so each round depends on those before it.
 */
#include "swiss_rounds/bilanz.h"
#include "swiss_rounds/paarung/gruppenfolge.h"
#include "swiss_rounds/paarung/hpt_suche.h"
#include "swiss_rounds/paarung/lade_rest.h"
#include "swiss_rounds/paarung/paarung.h"
#include "tests/support/desk_test.h"
#include "tests/swiss_rounds/ergebnisse.h"

#include <numeric>
#include <random>
#include <set>

using testing::ElementsAre;

namespace {

using Begegnungen = std::vector<std::pair<int, int>>;

/// Players with the start numbers 1, 2, 3 … from the best down.
std::vector<Teilnehmer> feld_von(int anzahl, const Begegnungen& getroffen = {},
                                 const std::vector<int>& mit_freilos = {})
{
    std::vector<Teilnehmer> feld;
    for (int nr = 1; nr <= anzahl; ++nr)
        feld.push_back(sample_teilnehmer(nr, "Herren"));
    // Writes the opponent into the first round that is still empty, so the meetings of a player
    // fill his rounds in the order of the list. The index `nr - 1` holds because the field is
    // numbered from 1 without gaps.
    const auto eintragen = [&](int nr, int gegner) {
        std::ranges::find(feld[nr - 1].runden, 0, &Teilnehmer::Runde::ru)->ru = gegner;
    };
    for (const auto& [a, b] : getroffen) {
        eintragen(a, b);
        eintragen(b, a);
    }
    for (const int nr : mit_freilos)
        feld[nr - 1].freilos = 1;
    return feld;
}

/// "1-5 2-4 3": a number on its own has the bye.
QString paare(const Ansetzung& ansetzung)
{
    QStringList paare;
    for (const auto [a, b] : ansetzung.paare())
        paare += QString::number(a->lfd_nr) + (b ? QString("-%1").arg(b->lfd_nr) : QString());
    return paare.join(u' ');
}

/// Everyone of the first `oben` has met everyone below him up to `unten`.
Begegnungen jeder_gegen_jeden(int oben, int unten)
{
    // For 2 and 4 this gives 1-2, 1-3, 1-4, 2-3 and 2-4; 3 and 4 have not met.
    Begegnungen alle;
    for (int a = 1; a <= oben; ++a) {
        for (int b = a + 1; b <= unten; ++b)
            alle.emplace_back(a, b);
    }
    return alle;
}

TEST(Paarung, AGroupIsFolded)
{
    struct Case {
        const char* what;
        int gruppe;
        int nachbarn;
        Begegnungen getroffen;
        const char* erwartet;
        std::vector<int> mit_freilos;
        bool freilos_erlaubt = true;
        int spielgrenze = 99;
    };
    // The first number is the size of the group, the second that of the neighbours ranked right
    // behind it. With 5 and 2, player 6 fills the odd group up to 1-6 2-5 3-4, and 7 stays free.
    // Players missing from the expected string are left over for a later step, which is no failure
    // here.
    const Case cases[] = {
        {"even", 6, 1, {}, "1-6 2-5 3-4"},
        {"odd, with a neighbour", 5, 2, {}, "1-6 2-5 3-4"},
        {"the neighbour joins even if the top has met him", 3, 2, {{1, 4}}, "1-3 2"},
        {"odd, on its own", 5, 0, {}, "1-5 2-4 3"},
        {"no second bye", 5, 0, {}, "1-5 2-4", {3}},
        {"no bye where it isn't allowed", 5, 0, {}, "1-5 2-4", {}, false},
        {"a lone player", 1, 0, {}, "1"},
        {"ends when next-door players meet", 4, 0, {{1, 4}, {1, 3}}, "1-2"},
        {"no bye for one who has a game",
         8,
         1,
         {{1, 8}, {1, 7}, {1, 6}, {1, 5}, {3, 7}, {3, 6}},
         "1-4 2-8 3-5"},
        {"the first neighbour whom the top hasn't met", 2, 2, {{1, 2}, {1, 3}}, "1-4"},
        {"ends at a top without any partner", 4, 0, jeder_gegen_jeden(1, 4), ""},
        {"four neighbours at most", 10, 6, jeder_gegen_jeden(5, 10), "1-11 2-12 3-13 4-14"},
        {"stops entering at the limit", 8, 0, {}, "1-8 2-7", {}, true, 2},
    };
    for (const Case& c : cases) {
        const auto feld = feld_von(c.gruppe + c.nachbarn, c.getroffen, c.mit_freilos);
        Ansetzung ansetzung(feld);
        // Nobody is placed yet, so this is the whole field from the best down. The group and its
        // neighbours are both cut out of this one list, which therefore has to outlive the call.
        const Spielerliste alle = ansetzung.freie();
        const auto grenze = alle.begin() + c.gruppe;
        Hpt_Suche(ansetzung,
                  {{alle.begin(), grenze}, {grenze, alle.end()}, c.freilos_erlaubt, c.spielgrenze});
        EXPECT_EQ(paare(ansetzung), c.erwartet) << c.what;
    }
}

TEST(Paarung, TheRestTakesTheFirstPatternThatFits)
{
    struct Case {
        int rest;
        Begegnungen getroffen;
        const char* erwartet;
        std::vector<int> mit_freilos;
    };
    // The order of the patterns decides. Where 2 and 3 have met, 1-2 3 would do as well, but 1-3 2
    // comes first. In the next case 1-3 is ruled out and 1 has had his bye, which leaves 1-2 3.
    // Rests of 7 and 8 stay unpaired even without any earlier meeting.
    const Case cases[] = {
        {1, {}, "1"},
        {1, {}, "", {1}},
        {3, {{2, 3}}, "1-3 2"},
        {3, {{1, 3}}, "1-2 3", {1}},
        {5, {{4, 5}}, "1-5 3-4 2", {1}},
        {7, {}, ""},
        {2, {{1, 2}}, ""},
        {4, {{3, 4}, {1, 3}}, "1-4 2-3"},
        {6, {{3, 4}}, "1-3 2-5 4-6"},
        {6, {{3, 4}, {2, 5}, {2, 6}, {2, 4}, {2, 3}}, ""}, // 1-2 3-5 4-6 is no pattern.
        {8, {}, ""},
    };
    for (const Case& c : cases) {
        const auto feld = feld_von(c.rest, c.getroffen, c.mit_freilos);
        Ansetzung ansetzung(feld);
        (c.rest % 2 == 1 ? Lade_Rest : Lade_Rest_2)(ansetzung);
        EXPECT_EQ(paare(ansetzung), c.erwartet) << "case " << &c - cases;
    }
}

TEST(Paarung, EveryOrderHoldsEachGroupOnceAndNeighboursFollowIt)
{
    for (int runde = 1; runde <= 10; ++runde) {
        // Before round r a player can have 0 to r - 1 wins, hence r groups numbered from 0. Every
        // variant must be a permutation of them, as a missing group would never be paired.
        Gruppenfolge alle(runde);
        std::iota(alle.begin(), alle.end(), 0);
        EXPECT_THAT(varianten(runde), testing::Each(testing::UnorderedElementsAreArray(alle)));
    }
    EXPECT_THAT(nachbargruppen(varianten(5)[0], 2), ElementsAre(1, 0, 3, 4));
    // Ten groups leave nine others, yet the list ends after eight, and the most distant one is not
    // tried.
    EXPECT_THAT(nachbargruppen(varianten(10)[0], 0), ElementsAre(8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(nachbargruppen(varianten(10)[0], 9), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // The two players have never met, so only the round number can make this fail.
    EXPECT_FALSE(runde_paaren(feld_von(2), {.runde = 11}));
}

TEST(Paarung, WhoHasMissedARoundIsPairedOnlyWithTheRest)
{
    const auto paaren = [](int runde, const std::vector<std::pair<int, int>>& bilanzen) {
        auto feld = feld_von(static_cast<int>(bilanzen.size()));
        // Wins and losses are set by hand. Whoever has fewer of them together than rounds were
        // played has missed one: in round 3 a player with 1:0 has played once instead of twice.
        for (Teilnehmer& t : feld)
            std::tie(t.p_plus, t.p_minus) = bilanzen[t.lfd_nr - 1];
        const auto spiele = runde_paaren(feld, {.runde = runde, .freilos_kandidaten = {1}});
        return spiele ? kurz(*spiele) : "none";
    };
    EXPECT_EQ(paaren(3, {{1, 0}, {2, 0}, {1, 1}, {0, 2}}), "1: 2-3, 2: 1-4");
    EXPECT_EQ(paaren(2, {{0, 0}, {1, 0}, {1, 0}, {0, 1}}), "none");
    // A group gives 5 the bye and leaves 1 and 2 over, so the round is found only with 1 held back.
    EXPECT_EQ(paaren(3, {{1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}}), "1: 3-4, 2: 2-5, 0: 1-0");
}

/// A tournament with drawn results and withdrawals, which checks each of its rounds.
class ZufallsTurnier {
public:
    // Seeded with the size, so each tournament draws the same results and withdrawals on every run
    // and a failure can be repeated.
    explicit ZufallsTurnier(int anzahl) : feld_(feld_von(anzahl)), zufall_(anzahl) {}

    bool runde_spielen(int runde)
    {
        // From the second round on, about one time in three somebody withdraws, but never from a
        // field of nine or fewer. The start numbers then have gaps, which is why `spieler`
        // searches by number instead of using it as an index.
        if (runde > 1 && feld_.size() > 9 && zufall_() % 3 == 0)
            feld_.erase(feld_.begin() + static_cast<int>(zufall_() % feld_.size()));
        // Pairing goes by the standings, so they are brought up to date with the earlier results
        // first.
        Bilanz_Berechnen(feld_, "Herren", runde);
        auto spiele = runde_paaren(feld_, {runde, spielnummer_, ohne_freilos()});
        if (!spiele)
            return false;

        // A multiset keeps duplicates, so a count of 1 rules out both a forgotten player and one
        // placed twice. A bye also enters a 0, which nobody asks for.
        std::multiset<int> angesetzt;
        for (Spiel& spiel : *spiele) {
            angesetzt.insert({spiel.a.nr, spiel.b.nr});
            eintragen(spiel);
        }
        // Nine players need five entries, four games and a bye; eight need four.
        EXPECT_EQ(spiele->size(), (feld_.size() + 1) / 2);
        for (const Teilnehmer& t : feld_)
            EXPECT_EQ(angesetzt.count(t.lfd_nr), 1U) << t.lfd_nr;
        return true;
    }

private:
    std::vector<int> ohne_freilos() const
    {
        std::vector<int> nummern;
        for (const Teilnehmer& t : feld_) {
            if (t.freilos == 0)
                nummern.push_back(t.lfd_nr);
        }
        return nummern;
    }

    void eintragen(Spiel& spiel)
    {
        // A bye is a meeting with 0.
        EXPECT_TRUE(getroffen_.insert(std::minmax(spiel.a.nr, spiel.b.nr)).second);
        if (spiel.ist_freilos()) {
            spieler(spiel.a).freilos = spiel.runde;
        } else {
            // Game numbers run on through the whole tournament without gaps; a bye uses none up.
            EXPECT_EQ(spiel.spiel, ++spielnummer_);
            spieler(spiel.a).runde(spiel.runde).ru = spiel.b.nr;
            spieler(spiel.b).runde(spiel.runde).ru = spiel.a.nr;
        }
        // A bye is credited as 3:1. Of the games, side A wins about two in three by 3:1 and loses
        // the others 2:3.
        spiel.saetze = spiel.ist_freilos() || zufall_() % 3 != 0 ? 31 : 23;
        gutschreiben(feld_, spiel);
    }

    Teilnehmer& spieler(const Seite& seite)
    {
        return *std::ranges::find(feld_, seite.nr, &Teilnehmer::lfd_nr);
    }

    std::vector<Teilnehmer> feld_;
    std::mt19937 zufall_;
    std::set<std::pair<int, int>> getroffen_;
    int spielnummer_ = 0;
};

TEST(Paarung, InAnyTournamentEveryoneIsPlacedOnceAndMeetsNobodyTwice)
{
    // Every small size, where the search is tight; of the large ones every eleventh.
    for (int anzahl = 2; anzahl <= 128; anzahl += anzahl < 40 ? 1 : 11) {
        SCOPED_TRACE(anzahl);
        ZufallsTurnier turnier(anzahl);
        int runde = 0;
        // Stops at the first round that cannot be paired, so `runde` counts the complete ones. Two
        // players manage just one, since they may not meet again.
        while (runde < 10 && turnier.runde_spielen(runde + 1))
            ++runde;
        EXPECT_GE(runde, anzahl > 32 ? 9 : anzahl > 12 ? 6 : 1);
    }
}

} // namespace
