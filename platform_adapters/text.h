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

/// The number that the text begins with: blanks, an optional sign, digits. 0 when there is none.
int leading_number(QStringView text);
