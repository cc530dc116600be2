/*
 * Estimates when the tournament will end. The games of each class are counted as finished or
 * missing and then added up, while the day's plan gives the start and the number of tables. One
 * estimate uses a given time per game, the other the pace reached so far. An end after midnight
 * simply runs past 1440 minutes, and only the text functions split it into day and time.
 */
#include "exports/turnierdauer.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/text.h"
#include "platform_adapters/wall_clock.h"

#include <algorithm>
#include <cmath>

namespace {

const QString zweck = "TURNIERDAUER";
constexpr int minuten_pro_tag = 24 * 60;

Dauerzeile zaehlen(const Arbeitsordner& ordner, const Altersklasse& klasse)
{
    // Takes the larger round number, so that a class that has gone beyond its `letzte_runde` is
    // still counted in full.
    Dauerzeile zeile{klasse.ak, klasse.ak_anz, std::max(klasse.letzte_runde(), klasse.akt_runde)};
    for (int runde = 1; runde <= zeile.runden; ++runde) {
        // A table above the current round is left over from a round that was taken back.
        if (runde > klasse.akt_runde || !ordner.hat_runde(klasse.ak, runde)) {
            // Whole division leaves out the odd participant: 11 of them make 5 games.
            zeile.spiele.fehlend += klasse.ak_anz / 2;
            continue;
        }
        // A created round is counted by its real games. Byes count neither as finished nor as
        // missing, and a game without sets is still open.
        for (const Spiel& spiel : ordner.runde(klasse.ak, runde)) {
            if (!spiel.ist_freilos())
                ++(spiel.saetze == 0 ? zeile.spiele.fehlend : zeile.spiele.erledigt);
        }
    }
    return zeile;
}

// The start of the settings record; it ties the plan to its day.
QString kennung_von_heute()
{
    return german_date(wall_clock::today()) + ';';
}

int beginn_in_minuten(const Tagesplan& plan)
{
    // Split by position: "0930" gives 9 * 60 + 30 = 570.
    return leading_number(plan.beginn.left(2)) * 60 + leading_number(plan.beginn.mid(2));
}

} // namespace

std::vector<Dauerzeile> tt_Dauer(const Arbeitsordner& ordner)
{
    std::vector<Dauerzeile> zeilen;
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw())
        zeilen.push_back(zaehlen(ordner, klasse));
    return zeilen;
}

Spielzahlen summe(std::span<const Dauerzeile> zeilen)
{
    Spielzahlen alle;
    for (const Dauerzeile& zeile : zeilen) {
        alle.erledigt += zeile.spiele.erledigt;
        alle.fehlend += zeile.spiele.fehlend;
    }
    return alle;
}

std::optional<Tagesplan> tagesplan_laden(const Arbeitsordner& ordner)
{
    const QString daten = einstellung(ordner, zweck);
    // Only creates the record. The empty text then fails the date check below, so the result is
    // still nothing.
    if (daten.isEmpty())
        einstellung_speichern(ordner, zweck, {});
    const QString heute = kennung_von_heute();
    if (!daten.startsWith(heute))
        return std::nullopt;
    // After "27.04.25;" come four characters for the start and two for the tables, so
    // "27.04.25;0930 8" gives "0930" and 8. `tagesplan_speichern` must keep these widths.
    return Tagesplan{daten.mid(heute.size(), 4), leading_number(daten.right(2))};
}

void tagesplan_speichern(const Arbeitsordner& ordner, const Tagesplan& plan)
{
    einstellung_speichern(ordner, zweck,
                          kennung_von_heute() + plan.beginn.leftJustified(4) + right_aligned(plan.tische, 2));
}

QString Minuten::stunden_text() const
{
    // 5999 minutes still give "99"; from 6000 on the hours no longer fit in two characters.
    return anzahl / 60 < 100 ? right_aligned(static_cast<int>(anzahl / 60), 2) : "**";
}

QString Minuten::minuten_text() const
{
    return right_aligned(static_cast<int>(anzahl % 60), 2);
}

QString Minuten::uhrzeit() const
{
    // Drops whole days: 1505 minutes leave 65, shown as " 1:05", and `spaeterer_tag` then names
    // the next day.
    const int am_tag = static_cast<int>(anzahl % minuten_pro_tag);
    return right_aligned(am_tag / 60, 2) + ':' + zero_padded(am_tag % 60, 2);
}

QString Minuten::spaeterer_tag(QDate heute) const
{
    const qint64 tage = anzahl / minuten_pro_tag;
    return tage > 0 ? "( " + german_date(heute.addDays(tage)) + " )" : QString();
}

Minuten geplante_dauer(int spiele, int tische, double minuten_pro_spiel)
{
    // 40 games of 20 minutes on 8 tables take 100 minutes. `tische` must be greater than 0.
    return {std::llround(spiele * minuten_pro_spiel / tische)};
}

Minuten errechnetes_ende(int spiele, const Tagesplan& plan, double minuten_pro_spiel)
{
    return {beginn_in_minuten(plan) + geplante_dauer(spiele, plan.tische, minuten_pro_spiel).anzahl};
}

std::optional<Hochrechnung> hochrechnen(Spielzahlen spiele, const Tagesplan& plan, QTime jetzt)
{
    const int beginn = beginn_in_minuten(plan);
    const int gespielte_sekunden = QTime(0, 0).secsTo(jetzt) - beginn * 60;
    // Without a finished game the pace would divide by zero, and before the start the time played
    // is negative.
    if (spiele.erledigt == 0 || gespielte_sekunden < 0)
        return std::nullopt;
    // The factor is a double, so nothing is cut off in the division. With an hour played since
    // 9:00, 12 of 60 games finished and 4 tables, all games take 3600 * 60 / 720 = 300 minutes, so
    // the end is at 14:00. One game occupies a table for 3600 * 4 / 720 = 20 minutes.
    const auto minuten_mal = [&](double faktor) {
        return gespielte_sekunden * faktor / (spiele.erledigt * 60);
    };
    return Hochrechnung{{beginn + std::llround(minuten_mal(spiele.gesamt()))}, minuten_mal(plan.tische)};
}
