/*
 * Converts between stored sets and their entry text, and edits or counts that text character by
 * character, without checking the points.
 */
#include "results_entry/satzeingabe.h"

#include "platform_adapters/text.h"

#include <QStringList>

#include <algorithm>

QString eingabetext(const Spiel& spiel)
{
    QStringList saetze;
    for (const Satz& satz : gespielte_saetze(spiel))
        saetze += satz.a < satz.b ? '-' + QString::number(satz.a) : QString::number(satz.b);
    // The stored set score limits how many sets are written; at 0:0 the text is empty.
    return saetze.mid(0, spiel.saetze_a() + spiel.saetze_b()).join(u',');
}

QString mit_ziffer(const QString& text, const QString& ziffer)
{
    const QString bisher = text.trimmed();
    if (bisher.isEmpty())
        return ziffer;
    // After "8" or "12" a 7 starts a new set, "8,7" or "12,7", but "1" and 2 make "12". "11" also
    // ends in 1 and is complete because it exceeds 9.
    const bool satz_fertig =
        (bisher.back().isDigit() && bisher.back() != u'1') || leading_number(bisher.right(2)) > 9;
    return satz_fertig || ziffer == "-1" ? bisher + ',' + ziffer : bisher + ziffer;
}

QString negiert(const QString& text)
{
    QString ergebnis;
    bool satzanfang = true;
    for (const QChar zeichen : text) {
        if (satzanfang) {
            // At the start of a set a digit gains a minus sign and a minus sign is dropped: "8,-7"
            // becomes "-8,7".
            if (zeichen.isDigit())
                ergebnis += '-' + QString(zeichen);
            satzanfang = false;
        } else if (zeichen != u'-' && zeichen != u' ') {
            ergebnis += zeichen;
            satzanfang = zeichen == u',';
        }
    }
    return ergebnis;
}

std::optional<Stand> gew_wechsel(const QString& text, int gewinnsaetze)
{
    // "8,-7,12,9" has three commas, so four sets; one is lost and three are won, which gives 3:1.
    // An empty text still counts as one set.
    const int saetze = static_cast<int>(text.count(u',')) + 1;
    const int verloren = static_cast<int>(text.count(u'-'));
    const int des_verlierers = std::clamp(saetze - gewinnsaetze, 0, 9);
    if (verloren == gewinnsaetze)
        return Stand{des_verlierers, gewinnsaetze};
    if (saetze - verloren == gewinnsaetze)
        return Stand{gewinnsaetze, des_verlierers};
    return std::nullopt;
}
