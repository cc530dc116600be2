#pragma once

#include <QString>

/// The number in `width` characters, blanks in front.
inline QString right_aligned(int number, int width)
{
    return QString::number(number).rightJustified(width);
}

/// The number in `width` digits, zeros in front.
inline QString zero_padded(int number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

/// The text with a word joiner between every two characters and its blanks made non-breaking, so that no
/// line breaks inside it, as where a message box breaks its lines after a colon or a slash of a path or at
/// a blank. Neither can be seen.
QString on_one_line(QStringView text);

/// The number that the text begins with: blanks, an optional sign, digits. 0 when there is none.
int leading_number(QStringView text);
