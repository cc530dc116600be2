#pragma once

#include "data_store/altersklasse.h"
#include "data_store/spiel.h"
#include "data_store/teilnehmer.h"

#include <optional>
#include <span>

/// Why no round was stored.
struct Absage {
    enum class Grund {
        // Found before the pairing.
        ein_teilnehmer,
        unzulaessig,
        nicht_bestaetigt,

        // Found by it or after it.
        keine_paarung,
        freilos_fehlt,
        zu_wenig_paarungen,
    };

    Grund grund;
    QString text; ///< For the user.

    bool nach_der_paarung() const { return grund >= Grund::keine_paarung; }
};

// The checks around the pairing. Each gives nothing when all is well.

/// Results find their players by start number over all classes, so everyone present needs one of his own.
std::optional<Absage> startnummern_pruefen(std::span<const Teilnehmer> alle, const QString& ak);

/// Two class codes can give the same file name, and one class would overwrite the other's rounds.
std::optional<Absage> dateinamen_pruefen(std::span<const Altersklasse> klassen, const QString& ak);

/// The round's game numbers must fit their three digits.
std::optional<Absage> spielnummern_pruefen(int letzte_spielnummer, int anwesende);

/// The last look at a round before it is stored: a game for every two, and a bye for an odd one.
std::optional<Absage> spiele_pruefen(std::span<const Spiel> spiele, int anwesende);
