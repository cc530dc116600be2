#include "clicktt_exchange/korrekturen.h"

#include "platform_adapters/code_page.h"

namespace {

constexpr char pair_lead = '\xC3';

/// In the code page, the letters of these pairs lie 0x40 above their second byte.
char letter_of_pair(char second)
{
    constexpr QByteArrayView known = "\xB6\xBC\xA4\x9F\x96\x9C\x84\xA9\x89";
    return known.contains(second) ? static_cast<char>(second + 0x40) : '_';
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
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != pair_lead)
            text += bytes[i];
        else
            text += ++i < bytes.size() ? letter_of_pair(bytes[i]) : '_';
    }
    return {cp1252::decode(text), bytes.contains(pair_lead)};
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
