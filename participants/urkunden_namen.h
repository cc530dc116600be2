#pragma once

#include "data_store/clicktt_tabellen.h"

#include <QStringList>

#include <span>

class Arbeitsordner;

// The participant table cuts names and clubs short, so certificates take them from click-TT's persons.

/// The internal numbers of the participants that have one and a class, in the order of their names.
/// A person in several classes occurs once for each spelling of the name.
QStringList urkunden_nummern(const Arbeitsordner& ordner);

/// The persons of `Spieler_ttr` with these numbers, as far as there are any.
std::vector<Person> urkunden_personen(const Arbeitsordner& ordner, const QStringList& nummern);

/// Saves the workbook of long names in this folder. When that fails, an older one stays.
void Excel_Urkunden_Namen(std::span<const Person> personen, const QString& verzeichnis);
