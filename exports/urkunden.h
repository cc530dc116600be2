#pragma once

#include "results_entry/platzierung.h"

#include <QByteArray>

#include <optional>

class Arbeitsordner;

/// Lies in `Ext_Anzeige::hauptordner`.
inline const QString urkunden_datei = "__Urkunden_Daten.csv";

/// Puts the first name in front: "Müller Hans", "Müller, Hans" and "101-Müller,Hans" give "Hans Müller".
QString zu_urkunden(QString name);

/// The file from which a mail merge prints the certificates of one class.
struct Urkundendaten {
    QByteArray csv;
    bool kurzname_dabei = false; ///< Someone has only the participant table's short name and club.
};

/// Takes the full names from the click-TT persons, else from the rating list. Those whom only the second
/// search deals with follow the others. Nothing when nobody has an internal number to search by.
std::optional<Urkundendaten> urkundendaten(const Arbeitsordner& ordner,
                                           std::span<const Platzierung> tmp_Platz);
