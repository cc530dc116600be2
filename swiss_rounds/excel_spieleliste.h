#pragma once

#include "data_store/spiel.h"
#include "platform_adapters/xlsx/sheet.h"

#include <span>

class Arbeitsordner;

/// The games of one class, as every game list for Excel shows them.
struct Spieleblock {
    /// The fills of the headings.
    struct Farben {
        xlsx::Colour paarung;
        xlsx::Colour satzstand;
        xlsx::Colour einzelsaetze;
    };

    QString titel;
    std::vector<Spiel> spiele;
    int satzspalten = 0; ///< The number of columns for single sets.
    Farben farben;
};

/// The rows of these rounds without byes and locked games.
std::vector<Spiel> gelistete_spiele(const Arbeitsordner& ordner, const QString& ak, int von_runde,
                                    int bis_runde);

/// Portrait, with narrow margins.
xlsx::Page spielelisten_seite();

/// Writes title, headings, games and lines from this row on.
void spieleblock_schreiben(xlsx::Sheet& sheet, int titelzeile, const Spieleblock& block);

struct KlassenRunde {
    QString ak;
    int runde = 0;
};

/// One round of each class. A round that has no table is passed over.
xlsx::Sheet excel_spieleliste(const Arbeitsordner& ordner, std::span<const KlassenRunde> runden);
