/*
 * Prepares the printing of referee slips: which classes are listed and with how many slips, which
 * round is meant, and the codes stored in its rows. `zettel_spiele` drops the games that aren't
 * played, and the count in the class list is taken from its result.
 */
#include "swiss_rounds/druckklassen.h"

#include "platform_adapters/failure.h"
#include "swiss_rounds/schiri_code.h"

namespace {

std::optional<int> zettel_zaehlen(const Arbeitsordner& ordner, const Altersklasse& klasse)
{
    if (klasse.akt_runde == 0)
        return std::nullopt;
    try {
        return static_cast<int>(zettel_spiele(ordner, klasse.ak, klasse.akt_runde).size());
    } catch (const FileError&) {
        // The other classes can still be printed; printing this one tells what is wrong.
        return std::nullopt;
    }
}

} // namespace

std::vector<Druckklasse> druckklassen(const Arbeitsordner& ordner)
{
    std::vector<Druckklasse> zeilen;
    for (const Altersklasse& klasse : ordner.klassen_nach_code()) {
        if (klasse.ak_anz != 0)
            zeilen.push_back({klasse, zettel_zaehlen(ordner, klasse)});
    }
    return zeilen;
}

int zettel_runde(const Altersklasse& klasse, std::span<const int> markierte_runden)
{
    // In round 3 with 1 and 2 marked this is 2, the last of the list; without a mark, or in round
    // 1, it is the current round.
    return klasse.akt_runde > 1 && !markierte_runden.empty() ? markierte_runden.back() : klasse.akt_runde;
}

std::vector<Spiel> zettel_spiele(const Arbeitsordner& ordner, const QString& ak, int runde)
{
    std::vector<Spiel> spiele = ordner.runde(ak, runde).records();
    std::erase_if(spiele, std::not_fn(&Spiel::wird_gespielt));
    return spiele;
}

void schiri_codes_schreiben(const Arbeitsordner& ordner, const Altersklasse& klasse, int runde)
{
    auto spiele = ordner.runde(klasse.ak, runde);
    for (Spiel& spiel : spiele)
        spiel.barcode = Schiri_Code(klasse.code_name, spiel.spiel, spiel.runde);
    spiele.save();
}
