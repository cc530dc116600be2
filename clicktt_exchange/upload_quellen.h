#pragma once

#include "clicktt_exchange/vergleich.h"

#include <QStringList>

class Arbeitsordner;

// Where the games of an upload come from: our own classes, and the groups of the sibling program Orv when
// its tables lie in the working folder.

/// How far the results are in, by the tables that exist.
enum class Erfassung { ohne_tabelle, offen, vollstaendig };

struct UploadKlasse {
    QString ak;
    int akt_runde = 0;
    Erfassung erfassung = Erfassung::ohne_tabelle;
};

struct OrvGruppe {
    QString gruppe; ///< Names its table, with or without the extension.
    int gr_sys = 0;
    Erfassung erfassung = Erfassung::ohne_tabelle;
};

/// Every class, by its code.
std::vector<UploadKlasse> bGruppe1(const Arbeitsordner& ordner);

/// The groups of `tt_ausw` that are being played, by name.
std::vector<OrvGruppe> orv_gruppen(const Arbeitsordner& ordner);

/// The persons were downloaded before today, so click-TT may have numbered them anew since.
bool download_ist_aelter(const Arbeitsordner& ordner, QDate heute);

struct UploadAuswahl {
    std::vector<UploadKlasse> klassen;
    QStringList orv_gruppen;
};

/// The games that are not locked, with or without a result: first those of the classes, round by round, then
/// those of the groups. A table that doesn't exist adds nothing. Last, held back, come the played games of
/// the round tables that no class lists, when they belong to a chosen class or to none: a merge, a rename,
/// a step back or a restore leaves them, and the check lists must show them.
std::vector<Vergleichsspiel> spiele_sammeln(const Arbeitsordner& ordner, const UploadAuswahl& auswahl);
