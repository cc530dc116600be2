#pragma once

#include "data_store/arbeitsordner.h"

// Plays the part of results entry, which this folder doesn't know.

/// Credits a set score such as 31, and A's ball difference, to both players.
inline void gutschreiben(std::span<Teilnehmer> teilnehmer, const Spiel& spiel, int baelle = 0)
{
    const int saetze = spiel.saetze_a() - spiel.saetze_b();
    for (Teilnehmer& t : teilnehmer) {
        if (t.lfd_nr == spiel.a.nr)
            t.runde(spiel.runde) = {t.runde(spiel.runde).ru, saetze > 0, saetze < 0, saetze, baelle};
        else if (t.lfd_nr == spiel.b.nr)
            t.runde(spiel.runde) = {t.runde(spiel.runde).ru, saetze<0, saetze> 0, -saetze, -baelle};
    }
}

/// Side A wins every game of the round.
inline void runde_spielen(const Arbeitsordner& ordner, const QString& ak, int runde)
{
    auto teilnehmer = ordner.ch_Teiln();
    auto spiele = ordner.runde(ak, runde);
    for (Spiel& spiel : spiele) {
        spiel.saetze = 30;
        gutschreiben(teilnehmer, spiel);
    }
    spiele.save();
    teilnehmer.save();
}

/// "5: 1-6, 6: 2-5, 0: 3-0": game numbers and start numbers.
inline QString kurz(std::span<const Spiel> spiele)
{
    QStringList zeilen;
    for (const Spiel& spiel : spiele)
        zeilen += QString("%1: %2-%3").arg(spiel.spiel).arg(spiel.a.nr).arg(spiel.b.nr);
    return zeilen.join(", ");
}
