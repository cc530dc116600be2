#include "swiss_rounds/paarung/paarung.h"

#include "data_store/ordnung.h"
#include "swiss_rounds/paarung/paar_suche.h"

namespace {

constexpr int letzte_runde_nach_ttr = 3;

/// As many as the largest pattern for the rest has.
constexpr int spiele_fuer_den_rest = 3;

/// At first the groups have a free hand. After that an even field leaves its last games to the rest, and an
/// odd field one candidate for the bye after the other.
std::vector<Vorgabe> durchgaenge(int spieler, const std::vector<int>& freilos_kandidaten)
{
    const Vorgabe freie_hand;
    if (spieler % 2 == 0)
        return {freie_hand, {.spielgrenze = spieler / 2 - spiele_fuer_den_rest}};
    if (freilos_kandidaten.empty())
        return {};

    std::vector<Vorgabe> vorgaben{freie_hand};
    for (const int kandidat : freilos_kandidaten)
        vorgaben.push_back({.freilos_kandidat = kandidat});
    return vorgaben;
}

Seite seite(Spieler s)
{
    return {.nr = s->lfd_nr,
            .name = s->name,
            .verein = s->verein,
            .ttr = s->ttr,
            .geb_jahr = s->geb_jahr,
            .ak_group = s->age_group,
            .player = s->player,
            .internr = s->internalnr};
}

Seite freilos_seite(Spieler s)
{
    return {.nr = s->lfd_nr, .name = s->name, .verein = s->verein, .ttr = s->ttr};
}

std::vector<Spiel> zeilen(const std::vector<Paar>& paare, int runde, int spielnummer)
{
    std::vector<Spiel> zeilen;
    for (const auto [a, b] : paare) {
        if (b)
            zeilen.push_back(
                {.runde = runde, .spiel = ++spielnummer, .ak = a->ak, .a = seite(a), .b = seite(b)});
        else
            zeilen.push_back({.runde = runde, .a = freilos_seite(a)});
    }
    return zeilen;
}

} // namespace

std::optional<std::vector<Spiel>> runde_paaren(std::span<const Teilnehmer> anwesende,
                                               const Paarungsauftrag& auftrag)
{
    const int runde = auftrag.runde;
    const auto feld = geordnet(anwesende, runde <= letzte_runde_nach_ttr ? Ordnung::ttr : Ordnung::bilanz);

    for (const Vorgabe& vorgabe : durchgaenge(static_cast<int>(feld.size()), auftrag.freilos_kandidaten)) {
        for (const Gruppenfolge& folge : varianten(runde)) {
            if (const auto paare = Paar_Suche(feld, runde, folge, vorgabe))
                return zeilen(*paare, runde, auftrag.letzte_spielnummer);
        }
    }
    return std::nullopt;
}
