#include "participants/umbenennen.h"

#include "participants/eingabe.h"

#include <algorithm>

namespace {

void runden_zuruecksetzen(Altersklasse& klasse)
{
    klasse.akt_runde = klasse.spiel_vor = klasse.spiel_akt = 0;
}

QString age_group_von(const Arbeitsordner& ordner, const QString& ak)
{
    auto ak_xcode = ordner.ak_xcode();
    const AkXcode* zeile = ak_xcode.find(&AkXcode::ak, ak);
    return zeile ? zeile->age_group : QString();
}

} // namespace

std::vector<Klassenbestand> klassenbestand(std::span<const Teilnehmer> teilnehmer)
{
    std::vector<Klassenbestand> bestand;
    for (const QString& ak : vorkommende_werte(teilnehmer, &Teilnehmer::ak)) {
        if (!ak.isEmpty())
            bestand.push_back({ak, static_cast<int>(std::ranges::count(teilnehmer, ak, &Teilnehmer::ak))});
    }
    return bestand;
}

void klasse_umbenennen(const Arbeitsordner& ordner, const QString& alt, const QString& neu)
{
    const QString age_group = age_group_von(ordner, neu);
    auto teilnehmer = ordner.teilnehmer_der_klasse(alt);
    for (Teilnehmer& t : teilnehmer) {
        t.ak = neu;
        t.age_group = age_group;
    }

    auto klassen = ordner.ch_Ak_ausw();
    if (Altersklasse* ziel = klassen.find(&Altersklasse::ak, neu))
        runden_zuruecksetzen(*ziel);
    if (Altersklasse* quelle = klassen.find(&Altersklasse::ak, alt)) {
        runden_zuruecksetzen(*quelle);
        quelle->ak_anz = 0;
    }

    // The participants come last: as long as they carry the old code, the window offers the class again.
    klassen.save_whole();
    teilnehmer.save_whole();
}
