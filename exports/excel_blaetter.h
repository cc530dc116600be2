#pragma once

#include "exports/klassenliste.h"
#include "platform_adapters/xlsx/sheet.h"

// The sheets of the main window's Excel page: a title, and below it a block for each class.

struct Blattauftrag {
    QString titel;
    std::vector<GewaehlteKlasse> klassen;
};

enum class Rundenwahl { ALL, AKTUELL };

/// The present participants by their stored records. A class that has none gets no block.
xlsx::Sheet excel_platzierung(const Arbeitsordner& ordner, const Blattauftrag& auftrag);

/// The games with their set scores. A class without a round gets no block.
xlsx::Sheet excel_spieleliste1(const Arbeitsordner& ordner, const Blattauftrag& auftrag, Rundenwahl wahl);

/// The same with a column for each single set.
xlsx::Sheet excel_spieleliste2(const Arbeitsordner& ordner, const Blattauftrag& auftrag, Rundenwahl wahl);
