#pragma once

#include <QByteArray>
#include <QString>

// How the texts of a download become those of the tournament.

struct Korrigiert {
    QString text;
    bool utf8 = false; ///< A character was converted.
};

/// Turns the UTF-8 characters into the letters of the tables' code page: composed first, so that "u" followed
/// by the diaeresis U+0308 gives "ü" as "ü" does, then each into its base letter where the code page lacks it
/// ("Ł" into "L"), and into "_" where it has neither. A broken pair that begins with 0xC3 gives "_" as well;
/// all other bytes are taken for characters of the code page.
Korrigiert UTF8_Korrektur(QByteArrayView bytes);

struct Person;

/// The person's name as the download spells it, composed, "nachname vorname" like `name`: it tells apart
/// "王 小明" and "李 小明", which both become "_ __" in the tables. A person whom the rating-list picker
/// added has only `name`.
QString eigener_name(const Person& person);

/// Bavarian competitions give their level, "A" to "D", as their `ttr-remarks`.
bool ist_bttv(const QString& ttr_remark);

/// The age group with its Bavarian level: "Herren" and "B" give "Herren B".
QString Bayern_Test(const QString& age_group, const QString& ttr_remark);
