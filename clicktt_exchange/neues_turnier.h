#pragma once

#include "data_store/clicktt_tabellen.h"
#include "data_store/teilnehmer.h"

struct Desk;
struct Download;
class Arbeitsordner;

/// Deletes all participants, classes and round tables, and their copies for the results display.
/// The tables of the last download stay.
void alles_loeschen(const Desk& desk);

struct NeuesTurnier {
    int ohne_ttr = 0;
    bool alle_nummeriert = true;
};

/// The buttons that begin a new tournament.
inline const QString neu_aus_download = "Alles löschen und Teilnehmer aus Click-tt einspielen.";
inline const QString neu_von_hand = "Alles löschen und Teilnehmer von Hand eingeben.";

/// Stores the download that a new tournament is made of. From here on the tournament is half done until
/// `turnier_aus_download` has gone through.
void neues_turnier_einlesen(const Arbeitsordner& ordner, const Download& download, const QString& dateiname);

/// `alles_loeschen` for a tournament whose participants are typed in.
void turnier_von_hand(const Desk& desk);

/// Replaces the tournament with one of the singles entries in `Spieler_ttr`.
NeuesTurnier turnier_aus_download(const Desk& desk);

/// Gives the participant the person's name, club, birth year, rating, class and click-TT keys.
void person_uebernehmen(Teilnehmer& teilnehmer, const Person& person);
