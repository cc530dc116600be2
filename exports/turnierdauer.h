#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <span>
#include <vector>

class Arbeitsordner;

struct Spielzahlen {
    int erledigt = 0;
    int fehlend = 0;

    int gesamt() const { return erledigt + fehlend; }
};

/// How far one class has come. A round that is not created yet counts with the games it will have.
struct Dauerzeile {
    QString ak;
    int ak_anz = 0;
    int runden = 0;
    Spielzahlen spiele;

    int geplante_spiele() const { return ak_anz / 2 * runden; }
};

/// Every class in the order of `ch_Ak_ausw`.
std::vector<Dauerzeile> tt_Dauer(const Arbeitsordner& ordner);

Spielzahlen summe(std::span<const Dauerzeile> zeilen);

/// What the desk enters for the day. It is kept in the settings, and forgotten on the next day.
struct Tagesplan {
    QString beginn; ///< "HHMM", with a blank for each digit not typed.
    int tische = 0;

    bool hat_beginn() const { return !beginn.trimmed().isEmpty(); }
    bool operator==(const Tagesplan&) const = default;
};

/// Nothing unless one was stored today. Creates the settings record when it is missing.
std::optional<Tagesplan> tagesplan_laden(const Arbeitsordner& ordner);
void tagesplan_speichern(const Arbeitsordner& ordner, const Tagesplan& plan);

/// Whole minutes: a duration, or a moment counted from the midnight before the start.
struct Minuten {
    qint64 anzahl = 0;

    /// The two parts of a duration, two characters each; "**" for 100 hours and more.
    QString stunden_text() const;
    QString minuten_text() const;

    /// " 9:05"
    QString uhrzeit() const;

    /// "( 27.04.25 )" for a moment on a later day, else nothing.
    QString spaeterer_tag(QDate heute) const;
};

/// What the games take when every table is always in use.
Minuten geplante_dauer(int spiele, int tische, double minuten_pro_spiel);
Minuten errechnetes_ende(int spiele, const Tagesplan& plan, double minuten_pro_spiel);

struct Hochrechnung {
    Minuten ende;
    double minuten_pro_spiel = 0;
};

/// Carries on the pace of play since the start. Nothing before the start or the first result.
std::optional<Hochrechnung> hochrechnen(Spielzahlen spiele, const Tagesplan& plan, QTime jetzt);
