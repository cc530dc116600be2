#pragma once

#include <QByteArray>
#include <QString>

/// Windows code page 1252, the character set of all table files.
namespace cp1252 {

/// Every byte has a character, so decoding and encoding again gives the same bytes.
QString decode(QByteArrayView bytes);

/// A character that the code page lacks becomes "?".
QByteArray encode(QStringView text);

bool holds(QChar character);

/// A letter that the code page lacks becomes its base letter: "Ł" gives "L", "ś" "s", "ğ" "g". Any other
/// character stays as it is, for the caller to drop or replace.
QString fold(QStringView text);

/// Capitals letter for letter, so the text keeps its length and its code page: "ß" stays "ß".
QString upper(QString text);

} // namespace cp1252
