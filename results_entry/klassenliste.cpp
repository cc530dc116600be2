/*
 * Picks the classes to offer, leaving out first those with gr_sp set and then those whose
 * akt_runde is 0. The list holds copies, so it does not follow later changes to the stored
 * classes.
 */
#include "results_entry/klassenliste.h"

#include "data_store/arbeitsordner.h"

#include <algorithm>

std::vector<Altersklasse> sichtbare_klassen(const Arbeitsordner& ordner)
{
    std::vector<Altersklasse> klassen = ordner.klassen_nach_code();
    std::erase_if(klassen, [](const Altersklasse& klasse) { return klasse.gr_sp; });
    return klassen;
}

Klassenliste klassen_mit_runde(const Arbeitsordner& ordner)
{
    Klassenliste klassen;
    for (const Altersklasse& klasse : sichtbare_klassen(ordner)) {
        if (klasse.akt_runde != 0)
            klassen.push_back({klasse});
    }
    return klassen;
}

std::optional<int> position_von(const Klassenliste& klassen, const QString& ak)
{
    // Positions count from 0, and an unknown class gives none.
    const auto eintrag =
        std::ranges::find_if(klassen, [&](const KlassenEintrag& e) { return e.klasse.ak == ak; });
    return eintrag == klassen.end() ? std::nullopt
                                    : std::optional(static_cast<int>(eintrag - klassen.begin()));
}
