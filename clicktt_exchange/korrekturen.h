#pragma once

#include <QByteArray>
#include <QString>

// How the texts of a download become those of the tournament.

struct Korrigiert {
    QString text;
    bool utf8 = false; ///< A character was converted.
};

/// Turns each UTF-8 character into the letter of the tables' code page, or into its base letter where the
/// code page lacks it ("Ł" into "L"), and into "_" where it has neither. A broken pair that begins with 0xC3
/// gives "_" as well; all other bytes are taken for characters of the code page.
Korrigiert UTF8_Korrektur(QByteArrayView bytes);

/// Bavarian competitions give their level, "A" to "D", as their `ttr-remarks`.
bool ist_bttv(const QString& ttr_remark);

/// The age group with its Bavarian level: "Herren" and "B" give "Herren B".
QString Bayern_Test(const QString& age_group, const QString& ttr_remark);
