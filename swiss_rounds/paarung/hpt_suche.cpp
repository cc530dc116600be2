#include "swiss_rounds/paarung/hpt_suche.h"

#include <optional>
#include <utility>

namespace {

/// Besides the one who makes an odd group even.
constexpr int hoechstens_fremde_partner = 4;

class Faltung {
public:
    Faltung(Ansetzung& ansetzung, Punktgruppe gruppe) : ansetzung_(ansetzung), gruppe_(std::move(gruppe)) {}

    void paaren()
    {
        if (groesse() % 2 == 1)
            Tln_Hinzu_2();
        if (groesse() == 1)
            freilos_anbieten(0);
        else
            falten();
    }

private:
    /// A place in the group, counted from 0.
    using Platz = int;

    void falten()
    {
        // Partners from other groups join below, but the fold still counts the pairs of the group as loaded.
        const int paare = groesse() / 2;
        Platz ab = 0;
        for (int paar = 0; paar < paare; ++paar) {
            const std::optional<Platz> oben = suche_Tln_Oben(ab);
            if (!oben)
                return;
            std::optional<Platz> unten = suche_Tln_Unten(*oben);
            if (!unten)
                unten = Suche_Partner(*oben);
            if (!unten)
                return;

            // Past the limit the fold still runs its course, but leaves everyone free for the rest.
            if (ansetzung_.spiele() < gruppe_.spielgrenze)
                ansetzung_.spiel_eintr_1(spieler(*oben), spieler(*unten));

            // The fold closes where its two ends meet, even if players further down are still free.
            const int dazwischen = *unten - *oben - 1;
            if (dazwischen == 1)
                freilos_anbieten(*oben + 1);
            if (dazwischen <= 1)
                return;
            ab = *oben + 1;
        }
    }

    /// The highest free player from this place on.
    std::optional<Platz> suche_Tln_Oben(Platz platz) const
    {
        for (; platz < groesse(); ++platz) {
            if (ansetzung_.ist_frei(spieler(platz)))
                return platz;
        }
        return std::nullopt;
    }

    /// The lowest player of the group who can play him.
    std::optional<Platz> suche_Tln_Unten(Platz oben) const
    {
        for (Platz unten = groesse() - 1; unten > oben; --unten) {
            if (kann_spielen(spieler(oben), spieler(unten)))
                return unten;
        }
        return std::nullopt;
    }

    /// Takes in the first neighbour who can play him.
    std::optional<Platz> Suche_Partner(Platz oben)
    {
        if (++fremde_partner_ > hoechstens_fremde_partner)
            return std::nullopt;
        for (Spieler nachbar : gruppe_.nachbarn) {
            if (kann_spielen(spieler(oben), nachbar))
                return Tln_Hinzu_1(nachbar);
        }
        return std::nullopt;
    }

    /// Takes in the first neighbour, whomever he has met.
    void Tln_Hinzu_2()
    {
        if (!gruppe_.nachbarn.empty())
            Tln_Hinzu_1(gruppe_.nachbarn.front());
    }

    /// A neighbour joins the group at its lower end.
    Platz Tln_Hinzu_1(Spieler nachbar)
    {
        gruppe_.spieler.push_back(nachbar);
        return groesse() - 1;
    }

    void freilos_anbieten(Platz platz)
    {
        if (gruppe_.freilos_erlaubt && ansetzung_.ist_frei(spieler(platz)) &&
            ansetzung_.freilos_moeglich(spieler(platz)))
            ansetzung_.Freilos_1(spieler(platz));
    }

    bool kann_spielen(Spieler oben, Spieler unten) const
    {
        return ansetzung_.ist_frei(unten) && Tln_Pruefen(oben, unten);
    }

    Spieler spieler(Platz platz) const { return gruppe_.spieler[platz]; }
    int groesse() const { return static_cast<int>(gruppe_.spieler.size()); }

    Ansetzung& ansetzung_;
    Punktgruppe gruppe_;
    int fremde_partner_ = 0;
};

} // namespace

void Hpt_Suche(Ansetzung& ansetzung, Punktgruppe gruppe)
{
    Faltung(ansetzung, std::move(gruppe)).paaren();
}
