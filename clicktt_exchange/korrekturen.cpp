/*
 * Turns raw texts of a download into those the tournament uses, with functions that share no
 * state. `UTF8_Korrektur` walks the bytes one sequence at a time and falls back to single bytes
 * where the UTF-8 is broken. `eigener_name` rebuilds a name from its raw parts, and `Bayern_Test`
 * adds a level to an age group if `ist_bttv` accepts the remark.
 */
#include "clicktt_exchange/korrekturen.h"

#include "clicktt_exchange/xml_tags.h"
#include "data_store/clicktt_tabellen.h"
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

// Adults keep their own spelling and get the level appended. The other groups are replaced by a
// fixed text, so whatever followed "Senioren 40" is dropped. Youths have only the levels A and B:
// "Jungen" with "C" comes back unchanged.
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
    QString text;
    bool utf8 = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Cut at the end of the input, so a sequence that breaks off there isn't read beyond it
        // and fails the UTF-8 test.
        const QByteArrayView sequence =
            bytes.sliced(i, std::min(sequence_length(bytes[i]), bytes.size() - i));
        if (sequence.size() > 1 && sequence.isValidUtf8()) {
            text += QString::fromUtf8(sequence);
            i += sequence.size() - 1;
        } else if (bytes[i] == pair_lead) {
            text += u'_';
            // Skips the second byte of the broken pair too, so that the pair gives one "_" and not
            // two characters.
            ++i;
        } else {
            // A lone 0xFC announces four bytes, fails the test and is decoded by itself as "ü".
            // The `continue` keeps `utf8` false for such bytes.
            text += cp1252::decode(sequence.first(1));
            continue;
        }
        utf8 = true;
    }
    // Composed as a whole, as an accent may follow its letter as a character of its own.
    return {cp1252::storable(text, u'_'), utf8};
}

QString eigener_name(const Person& person)
{
    const auto gelesen = [](const QByteArray& value) {
        return QString::fromUtf8(xml_decoded(value).trimmed()).normalized(QString::NormalizationForm_C);
    };
    if (person.lastname.trimmed().isEmpty() && person.firstname.trimmed().isEmpty())
        return person.name;
    return gelesen(person.lastname) + ' ' + gelesen(person.firstname);
}

// The letter must come first, with nothing but blanks after it: "B " passes, " B" and "BC" don't.
bool ist_bttv(const QString& ttr_remark)
{
    return !ttr_remark.isEmpty() && ttr_remark[0] >= u'A' && ttr_remark[0] <= u'D' &&
           ttr_remark.trimmed().size() == 1;
}

QString Bayern_Test(const QString& age_group, const QString& ttr_remark)
{
    // Decided before the remark is looked at, so this group never gets a level.
    if (age_group == "Herren/Damen")
        return "Herren_Damen";
    return ist_bttv(ttr_remark) ? mit_stufe(age_group, ttr_remark[0]) : age_group;
}
