/*
 * Counts the present participants of each class, decides whether a class may get a new round, and
 * stores its maximum of rounds.
 */
#include "swiss_rounds/rundenwahl.h"

#include "platform_adapters/collation.h"

#include <map>

std::vector<Klassenstaerke> klassenstaerken(std::span<const Teilnehmer> teilnehmer)
{
    std::map<QString, int> anwesende;
    for (const Teilnehmer& t : teilnehmer) {
        if (!t.ak.isEmpty() && !t.fehlt)
            ++anwesende[t.ak];
    }

    std::vector<Klassenstaerke> klassen;
    for (const auto& [ak, anzahl] : anwesende)
        klassen.push_back({ak, anzahl});
    // The map sorts by plain character codes, so the list is sorted again by the German rules.
    return sorted_by(klassen, [](const Klassenstaerke& klasse) { return german_key(klasse.ak); });
}

bool neue_runde_erlaubt(const Altersklasse& klasse, bool aktuelle_vollstaendig)
{
    return klasse.akt_runde == 0 || (aktuelle_vollstaendig && klasse.akt_runde < klasse.letzte_runde());
}

void max_runden_speichern(const Arbeitsordner& ordner, const QString& ak, int max_runden)
{
    auto klassen = ordner.ch_Ak_ausw();
    // An unknown code changes no entry; the table is saved all the same.
    if (Altersklasse* klasse = klassen.find(&Altersklasse::ak, ak))
        klasse->max_geae = max_runden;
    klassen.save();
}
