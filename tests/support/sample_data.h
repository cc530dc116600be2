#pragma once

#include "data_store/arbeitsordner.h"

// Invented people and tournaments, for tests and for the benchmark.

/// The same number always gives the same person; a higher number has a lower rating.
Teilnehmer sample_teilnehmer(int lfd_nr, const QString& ak);

/// Appends a class of `count` participants, numbered on from the table's size, with its class record.
void add_sample_class(const Arbeitsordner& ordner, const QString& ak, int count, int gewinnsaetze = 3);

/// Gives the class its next round without results and without the real pairing: everyone meets someone
/// new, the last of an odd field has the bye.
void add_sample_round(const Arbeitsordner& ordner, const QString& ak);

/// The largest tournament that we reckon with: 999 participants in 18 classes with 150 round tables.
/// Its first class, "Herren", has 128 participants.
void add_largest_tournament(const Arbeitsordner& ordner);

/// A record of the federation's rating list.
struct Verbandsspieler {
    QString nachname;
    QString vorname;
    QString verein;
    QString bezirk;
    QString sex;
    QString geb_jahr;
    QString ttr;
    QString internalnr;
};

/// The same number always gives the same person, whose internal number is "NU" and 1000000 + `nummer`.
/// Numbers from 0 to 299999 spread over 9000 clubs in 120 districts, in no order of any field but that one.
Verbandsspieler sample_verbandsspieler(int nummer);

/// Writes `ttr_tabelle.dbf` as a federation might: with widths and a field that we don't have, and without
/// the field named last.
void write_rating_list(const Arbeitsordner& ordner, const std::vector<Verbandsspieler>& spieler,
                       const QString& missing_field = {});

/// The same with the sample persons from 0 to `count` - 1.
void write_sample_rating_list(const Arbeitsordner& ordner, int count);
