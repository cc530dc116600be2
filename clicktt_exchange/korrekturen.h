#pragma once

#include <QByteArray>
#include <QString>

// How the texts of a download become those of the tournament.

struct Korrigiert {
    QString text;
    bool utf8 = false; ///< A letter was converted.
};

/// Turns the UTF-8 pairs of ä ö ü ß Ä Ö Ü é É into these letters and every other pair that begins with 0xC3
/// into "_". All other bytes are taken for characters of the tables' code page.
Korrigiert UTF8_Korrektur(QByteArrayView bytes);

/// Bavarian competitions give their level, "A" to "D", as their `ttr-remarks`.
bool ist_bttv(const QString& ttr_remark);

/// The age group with its Bavarian level: "Herren" and "B" give "Herren B".
QString Bayern_Test(const QString& age_group, const QString& ttr_remark);
