#pragma once

#include "participants/excel_sortierung.h"
#include "platform_adapters/xbase/layout.h"
#include "platform_adapters/xlsx/sheet.h"

#include <QStringList>

class Arbeitsordner;

// The export of participants with fields of the user's choice.

/// Notes the structure of `ch_Teiln` in the work table `tmp_PStruc`, and gives the fields that can be chosen.
std::vector<xbase::Field> waehlbare_felder(const Arbeitsordner& ordner);

struct Feldauswahl {
    QStringList felder;
    ExcelSortierung sortierung = ExcelSortierung::name;
    bool zentriert = false;
    bool gitterlinien = false;
};

/// Copies the listed participants that carry no deletion mark to `Excel_Dat.dbf`, and gives their sheet.
xlsx::Sheet excel_spez1(const Arbeitsordner& ordner, std::vector<Teilnehmer> gelistete,
                        const Feldauswahl& auswahl);
