#include "clicktt_exchange/korrekturen.h"

#include "platform_adapters/code_page.h"

#include <algorithm>

namespace {

constexpr char pair_lead = '\xC3';

/// The length of the UTF-8 sequence that this byte begins, 1 for a byte that begins none.
qsizetype sequence_length(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

/// The letter in the code page, or its base letter; "_" for a character that has neither.
char letter_of(QByteArrayView sequence)
{
    const QString letter = cp1252::fold(QString::fromUtf8(sequence));
    return letter.size() == 1 && cp1252::holds(letter[0]) ? cp1252::encode(letter).front() : '_';
}

QString mit_stufe(const QString& age_group, QChar stufe)
{
    const QString gross = cp1252::upper(age_group);
    if (gross == "HERREN" || gross == "DAMEN")
        return age_group + ' ' + stufe;
    if (gross.startsWith("SENIOREN 40"))
        return QString("Senioren 40 ") + stufe;
    if (gross.startsWith("SENIORINNEN 40"))
        return QString("Seniorinnen 40 ") + stufe;
    if (gross.startsWith("JUNGEN") && stufe <= u'B')
        return QString("Jungen 18 ") + stufe;
    if (gross.startsWith("MÄDCHEN") && stufe <= u'B')
        return QString("Mädchen 18 ") + stufe;
    return age_group;
}

} // namespace

Korrigiert UTF8_Korrektur(QByteArrayView bytes)
{
    QByteArray text;
    bool utf8 = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const QByteArrayView sequence =
            bytes.sliced(i, std::min(sequence_length(bytes[i]), bytes.size() - i));
        if (sequence.size() > 1 && sequence.isValidUtf8()) {
            text += letter_of(sequence);
            i += sequence.size() - 1;
        } else if (bytes[i] == pair_lead) {
            text += '_';
            ++i;
        } else {
            text += bytes[i];
            continue;
        }
        utf8 = true;
    }
    return {cp1252::decode(text), utf8};
}

bool ist_bttv(const QString& ttr_remark)
{
    return !ttr_remark.isEmpty() && ttr_remark[0] >= u'A' && ttr_remark[0] <= u'D' &&
           ttr_remark.trimmed().size() == 1;
}

QString Bayern_Test(const QString& age_group, const QString& ttr_remark)
{
    if (age_group == "Herren/Damen")
        return "Herren_Damen";
    return ist_bttv(ttr_remark) ? mit_stufe(age_group, ttr_remark[0]) : age_group;
}
