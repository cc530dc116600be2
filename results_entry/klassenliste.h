#pragma once

#include "data_store/altersklasse.h"

#include <vector>

class Arbeitsordner;

/// A row of `aTT_ausw`, the classes that the main window offers.
struct KlassenEintrag {
    Altersklasse klasse;
    bool vollstaendig = false; ///< The round last looked at has no open game.
};

using Klassenliste = std::vector<KlassenEintrag>;

/// The classes that are not hidden, in the order of their codes.
std::vector<Altersklasse> sichtbare_klassen(const Arbeitsordner& ordner);

/// Those of them that have a round, none marked yet.
Klassenliste klassen_mit_runde(const Arbeitsordner& ordner);

std::optional<int> position_von(const Klassenliste& klassen, const QString& ak);
