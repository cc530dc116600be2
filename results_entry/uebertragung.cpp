/*
 * Turns a typed line of sets into points and judges it. The text is first cut and mended, then
 * read set by set, and the resulting score is compared with the one found in mending or, failing
 * that, the one shown. All steps work on one `Uebertragung`, which is returned with its text and
 * sets even when there is an objection.
 */
#include "results_entry/uebertragung.h"

#include "platform_adapters/text.h"
#include "results_entry/satzeingabe.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int click_ball_satz = 15;
constexpr int hoechste_punktzahl = 99; // What a round table has room for.

/// A full stop is the comma of the number pad.
QString mit_kommas(QString text, int hoechstens)
{
    text.replace(u'.', u',');
    if (text.startsWith(u','))
        text.remove(0, 1);
    return text.section(u',', 0, hoechstens - 1);
}

/// "8-12" becomes "8,-12".
void fehlende_kommas_setzen(Uebertragung& eingabe, int gewinnsaetze)
{
    QString& text = eingabe.text;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != u'-' || !text[i - 1].isDigit())
            continue;
        // The inserted comma moves the minus sign one place on, where it now follows a comma and
        // is passed over. The score is taken again after each insertion, and the latest one found
        // stays.
        text.insert(i, u',');
        if (const auto stand = gew_wechsel(text, gewinnsaetze))
            eingabe.erkannt = stand;
    }
}

Satz satz_lesen(QStringView text, bool click_ball)
{
    const int wert = leading_number(text);
    const int verlierer = std::abs(wert);
    // A loser's 8 gives 11:8 and a 12 gives 14:12, while in Click-Ball the winner has 15 in either
    // case.
    const int gewinner = click_ball ? click_ball_satz : std::max(11, verlierer + 2);
    // "-0" reads as the number 0, so the sign has to be taken from the text to make it 0:11.
    const bool a_verliert = wert < 0 || text.startsWith(u'-');
    return a_verliert ? Satz{verlierer, gewinner} : Satz{gewinner, verlierer};
}

void saetze_lesen(Uebertragung& eingabe, int hoechstens, bool click_ball)
{
    QStringView rest = eingabe.text;
    // The limit is needed although the text was cut before, since mending can add sets: "8-7,12"
    // passes as two and becomes three.
    while (!rest.isEmpty() && std::ssize(eingabe.saetze) < hoechstens) {
        // Checked before the set is stored, so the sets ahead of the offending one remain in the
        // result.
        if (const int wert = leading_number(rest); click_ball && std::abs(wert) >= click_ball_satz) {
            eingabe.einwand = ClickBallGrenze{.negativ = wert < 0};
            return;
        }
        eingabe.saetze.push_back(satz_lesen(rest, click_ball));
        const qsizetype komma = rest.indexOf(u',');
        rest = komma > 0 ? rest.sliced(komma + 1) : QStringView();
    }
}

bool gewinner_hat_letzten_satz(std::span<const Satz> saetze)
{
    const Stand stand = stand_von(saetze);
    // A game ends with the set that decides it, so the side that leads must also have won the last
    // set. A level score passes here.
    return stand.a == stand.b || (stand.a > stand.b) == (saetze.back().a > saetze.back().b);
}

QString erklaerung(std::span<const Satz> saetze, int erwartet)
{
    const Stand stand = stand_von(saetze);
    if (std::ssize(saetze) < erwartet)
        return "Zu wenig Sätze eingegeben !";
    if (gewinner_hat_letzten_satz(saetze))
        return QString(" Eingabe würde %1:%2  in Sätzen bedeuten.").arg(stand.a).arg(stand.b);
    return stand.a > stand.b ? " Spieler A  hat gewonnen. Letzter Satz muß positiv sein !"
                             : " Spieler B  hat gewonnen.  Letzter Satz muß negativ sein !";
}

bool ist_zu_hoch(const Satz& satz)
{
    return std::max(satz.a, satz.b) > hoechste_punktzahl;
}

} // namespace

Uebertragung uebertragen(const QString& text, Stand stand, Zaehlweise zaehlweise)
{
    // Without a score the longest possible game is allowed, five sets for three winning sets; a
    // score of 3:1 allows four.
    const int erwartet = stand == Stand() ? 2 * zaehlweise.gewinnsaetze - 1 : stand.a + stand.b;
    Uebertragung eingabe{.text = mit_kommas(text.trimmed(), erwartet)};
    fehlende_kommas_setzen(eingabe, zaehlweise.gewinnsaetze);
    saetze_lesen(eingabe, erwartet, zaehlweise.click_ball);
    // Returning here keeps the Click-Ball objection from being replaced by an `Eingabefehler`
    // below.
    if (std::holds_alternative<ClickBallGrenze>(eingabe.einwand))
        return eingabe;

    const Stand gelesen = stand_von(eingabe.saetze);
    if (gelesen != eingabe.erkannt.value_or(stand) || !ist_endstand(gelesen, zaehlweise.gewinnsaetze) ||
        !gewinner_hat_letzten_satz(eingabe.saetze))
        eingabe.einwand = Eingabefehler{erklaerung(eingabe.saetze, erwartet)};
    else if (std::ranges::any_of(eingabe.saetze, ist_zu_hoch))
        eingabe.einwand = Eingabefehler{" Ein Satz hat mehr als 99 Punkte !"};
    return eingabe;
}
