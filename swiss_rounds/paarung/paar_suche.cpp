#include "swiss_rounds/paarung/paar_suche.h"

#include "swiss_rounds/paarung/hpt_suche.h"
#include "swiss_rounds/paarung/lade_rest.h"

namespace {

constexpr int erste_runde_mit_rest = 3;

class Versuch {
public:
    Versuch(Feld feld, int runde, const Vorgabe& vorgabe) : ansetzung_(feld), runde_(runde), vorgabe_(vorgabe)
    {}

    std::optional<std::vector<Paar>> paaren(const Gruppenfolge& folge)
    {
        gruppen_paaren(folge);
        if (runde_ >= erste_runde_mit_rest)
            rest_paaren();
        return ansetzung_.ist_voll() ? std::optional(ansetzung_.paare()) : std::nullopt;
    }

private:
    void gruppen_paaren(const Gruppenfolge& folge)
    {
        for (std::size_t platz = 0; platz < folge.size(); ++platz) {
            Hpt_Suche(ansetzung_, {.spieler = Lade_Tln({folge[platz]}),
                                   .nachbarn = Lade_Tln(nachbargruppen(folge, platz)),
                                   .freilos_erlaubt = freilos_erlaubt(platz),
                                   .spielgrenze = vorgabe_.spielgrenze});
        }
    }

    /// Once a group has given the bye, the groups must fill the round on their own.
    void rest_paaren()
    {
        if (!ansetzung_.braucht_freilos())
            Lade_Rest_2(ansetzung_);
        else if (ansetzung_.freilos_offen())
            Lade_Rest(ansetzung_);
    }

    /// The free players of these groups, group by group.
    Spielerliste Lade_Tln(const Gruppenfolge& gruppen) const
    {
        const Spielerliste freie = ansetzung_.freie();
        Spielerliste geladene;
        for (const int siege : gruppen) {
            for (Spieler spieler : freie) {
                if (gehoert_zur_gruppe(spieler, siege) && spieler->lfd_nr != vorgabe_.freilos_kandidat)
                    geladene.push_back(spieler);
            }
        }
        return geladene;
    }

    /// Whoever has missed a round belongs to no group, and can only be paired with the rest.
    bool gehoert_zur_gruppe(Spieler spieler, int siege) const
    {
        return spieler->p_plus == siege && spieler->p_minus == runde_ - 1 - siege;
    }

    /// In the rounds 2 to 6 the group that is paired first, mostly that of the leaders, gives no bye. Nor
    /// does any group while a candidate is held back: he is meant to get it with the rest.
    bool freilos_erlaubt(std::size_t platz) const
    {
        const bool gesperrt = platz == 0 && runde_ >= 2 && runde_ <= 6;
        return !gesperrt && !vorgabe_.freilos_kandidat;
    }

    Ansetzung ansetzung_;
    int runde_;
    Vorgabe vorgabe_;
};

} // namespace

std::optional<std::vector<Paar>> Paar_Suche(Feld feld, int runde, const Gruppenfolge& folge,
                                            const Vorgabe& vorgabe)
{
    return Versuch(feld, runde, vorgabe).paaren(folge);
}
