#include "results_entry/umspeichern.h"

#include "data_store/arbeitsordner.h"
#include "results_entry/ergebnis.h"

namespace {

int balldifferenz(const Spiel& spiel)
{
    int differenz = 0;
    for (const Satz& satz : gespielte_saetze(spiel))
        differenz += satz.a - satz.b;
    return differenz;
}

void eintragen(Teilnehmer::Runde& runde, int satzdifferenz, int baelle)
{
    runde.pp = satzdifferenz > 0 ? 1 : 0;
    runde.pm = satzdifferenz < 0 ? 1 : 0;
    runde.sd = satzdifferenz;
    runde.bd = baelle;
}

} // namespace

void umspeichern(const Arbeitsordner& ordner, const Spiel& spiel)
{
    const int saetze = spiel.saetze_a() - spiel.saetze_b();
    const int baelle = spiel.saetze == 0 ? 0 : balldifferenz(spiel);

    auto teilnehmer = ordner.teilnehmer_mit_nummern(spiel.a.nr, spiel.b.nr);
    if (Teilnehmer* a = teilnehmer.find(&Teilnehmer::lfd_nr, spiel.a.nr))
        eintragen(a->runde(spiel.runde), saetze, baelle);
    if (Teilnehmer* b = teilnehmer.find(&Teilnehmer::lfd_nr, spiel.b.nr))
        eintragen(b->runde(spiel.runde), -saetze, -baelle);
    teilnehmer.save();
}
