#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

/// What a table can store of a text of any origin. The text is composed first (Unicode NFC), so that a letter
/// written as its base letter and its accents becomes one letter: "u" and U+0308 give "ü". A letter that the
/// code page lacks then becomes its base letter, and an accent left over is dropped ("x" and U+0308 give
/// "x"). Any other character that the code page lacks becomes `stand_in`, or is dropped when there is none.
QString storable(QStringView text, std::optional<QChar> stand_in = std::nullopt);

/// Capitals letter for letter, so the text keeps its length and its code page: "ß" stays "ß".
QString upper(QString text);

} // namespace cp1252
