#pragma once

#include "data_store/arbeitsordner.h"

/// A class code in use, with all its records: absent ones and those marked for deletion too.
struct Klassenbestand {
    QString ak;
    int anz = 0;

    bool operator==(const Klassenbestand&) const = default;
};

/// In the order of the codes.
std::vector<Klassenbestand> klassenbestand(std::span<const Teilnehmer> teilnehmer);

/// The question before the participants of a class move into another, a new one, or none when `neu` is empty.
/// When either class has rounds, it says that they are not carried over.
struct Umbenennung {
    QString frage;
    bool verliert_runden = false;
};
Umbenennung umbenennung(const Arbeitsordner& ordner, const QString& alt, const QString& neu);

/// Moves the participants of a class into another, a new one, or none when `neu` is empty. Both classes start
/// again before round 1; round tables and the participants' results stay, and the class's next round asks
/// before it replaces a table that holds results. Can be repeated after a failure, and the start names it
/// until then.
void klasse_umbenennen(const Arbeitsordner& ordner, const QString& alt, const QString& neu);

/// A merge or rename that was cut off after its participants were written is done, though its mark stayed:
/// the window offers the old class no more, so nothing could repeat it. Its mark is removed.
void erledigte_umbenennungen_beenden(const Arbeitsordner& ordner);
