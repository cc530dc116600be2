#include "platform_adapters/text.h"

#include <algorithm>

QString on_one_line(QStringView text)
{
    constexpr QChar word_joiner(0x2060);
    QString joined;
    joined.reserve(2 * text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Nothing comes between the two halves of a character outside the basic plane.
        if (i > 0 && !text[i].isLowSurrogate())
            joined += word_joiner;
        // A line may still break at a blank, whatever stands beside it.
        joined += text[i] == u' ' ? QChar(QChar::Nbsp) : text[i];
    }
    return joined;
}

int leading_number(QStringView text)
{
    constexpr int largest = 99'999'999; // Leaves room for one more digit without overflow.

    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    int number = 0;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9')
            break;
        number = std::min(10 * number + digit.digitValue(), largest);
    }
    return negative ? -number : number;
}
