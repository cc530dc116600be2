/*
 * Pairs the last free players by trying fixed patterns in turn. The two entry points differ only
 * in their table; `Rest` takes the free players from the round once, looks up the patterns for
 * their number, and enters the first one that `passt` accepts. Places in a pattern follow the
 * order of the field, so 1 is the best of those left.
 */
#include "swiss_rounds/paarung/lade_rest.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

/// A way to pair the rest, by their places counted from 1.
struct Muster {
    // The smaller number goes into `oben`, since `Tln_Pruefen` reads the opponents of the second
    // player.
    struct Plaetze {
        int oben;
        int unten;
    };

    std::vector<Plaetze> spiele;
    std::optional<int> freilos;
};

/// For each number of players, the patterns in the order in which they are tried.
using Mustertafel = std::map<std::size_t, std::vector<Muster>>;

// clang-format off
const Mustertafel ungerader_rest = {
    {1, {{.spiele = {},               .freilos = 1}}},

    {3, {{.spiele = {{2, 3}},         .freilos = 1},
         {.spiele = {{1, 3}},         .freilos = 2},
         {.spiele = {{1, 2}},         .freilos = 3}}},

    {5, {{.spiele = {{2, 3}, {4, 5}}, .freilos = 1},
         {.spiele = {{2, 4}, {3, 5}}, .freilos = 1},
         {.spiele = {{2, 5}, {3, 4}}, .freilos = 1},
         {.spiele = {{1, 3}, {4, 5}}, .freilos = 2},
         {.spiele = {{1, 5}, {3, 4}}, .freilos = 2},
         {.spiele = {{1, 4}, {3, 5}}, .freilos = 2},
         {.spiele = {{1, 2}, {4, 5}}, .freilos = 3},
         {.spiele = {{1, 4}, {2, 5}}, .freilos = 3},
         {.spiele = {{1, 5}, {2, 4}}, .freilos = 3},
         {.spiele = {{1, 2}, {3, 5}}, .freilos = 4},
         {.spiele = {{1, 3}, {2, 5}}, .freilos = 4},
         {.spiele = {{1, 5}, {2, 3}}, .freilos = 4},
         {.spiele = {{1, 2}, {3, 4}}, .freilos = 5},
         {.spiele = {{1, 3}, {2, 4}}, .freilos = 5},
         {.spiele = {{1, 4}, {2, 3}}, .freilos = 5}}},
};

// No pattern here names a bye, so `passt` looks at the games alone.
const Mustertafel gerader_rest = {
    {2, {{.spiele = {{1, 2}}}}},

    {4, {{.spiele = {{1, 2}, {3, 4}}},
         {.spiele = {{1, 3}, {2, 4}}},
         {.spiele = {{1, 4}, {2, 3}}}}},

    // Five of the fifteen ways, in which each possible game occurs once.
    {6, {{.spiele = {{1, 2}, {3, 4}, {5, 6}}},
         {.spiele = {{1, 3}, {2, 5}, {4, 6}}},
         {.spiele = {{1, 4}, {2, 6}, {3, 5}}},
         {.spiele = {{1, 5}, {2, 4}, {3, 6}}},
         {.spiele = {{1, 6}, {2, 3}, {4, 5}}}}},
};
// clang-format on

class Rest {
public:
    explicit Rest(Ansetzung& ansetzung) : ansetzung_(ansetzung), spieler_(ansetzung.freie()) {}

    void paaren(const Mustertafel& tafel)
    {
        // A number of the wrong parity or above the table ends here too, with the round unchanged;
        // so does 0.
        if (!tafel.contains(spieler_.size()))
            return;
        // With three left, of whom the first has had a bye, the pattern 2-3 fails; next 1 meets 3
        // and 2 gets the bye, if that repeats nothing.
        for (const Muster& muster : tafel.at(spieler_.size())) {
            if (passt(muster))
                return eintragen(muster);
        }
    }

private:
    // Tests the whole pattern before `eintragen` enters any of it, because an entered game can't
    // be withdrawn.
    bool passt(const Muster& muster) const
    {
        if (muster.freilos && !ansetzung_.freilos_moeglich(spieler(*muster.freilos)))
            return false;
        return std::ranges::all_of(muster.spiele, [this](Muster::Plaetze spiel) {
            return Tln_Pruefen(spieler(spiel.oben), spieler(spiel.unten));
        });
    }

    void eintragen(const Muster& muster)
    {
        for (const auto [oben, unten] : muster.spiele)
            ansetzung_.spiel_eintr_1(spieler(oben), spieler(unten));
        if (muster.freilos)
            ansetzung_.Freilos_1(spieler(*muster.freilos));
    }

    // Patterns count from 1, the list from 0.
    Spieler spieler(int platz) const { return spieler_[platz - 1]; }

    Ansetzung& ansetzung_;
    const Spielerliste spieler_;
};

} // namespace

void Lade_Rest(Ansetzung& ansetzung)
{
    Rest(ansetzung).paaren(ungerader_rest);
}

void Lade_Rest_2(Ansetzung& ansetzung)
{
    Rest(ansetzung).paaren(gerader_rest);
}
