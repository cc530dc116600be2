#include "results_entry/fehlende.h"

#include "data_store/arbeitsordner.h"
#include "participants/klassen_pflege.h"

void fehlende_speichern(const Arbeitsordner& ordner, std::span<const Teilnehmer> liste)
{
    auto alle = ordner.ch_Teiln();
    for (const Teilnehmer& zeile : liste) {
        // The start number alone would mix up those who have none yet.
        Teilnehmer* gespeichert = alle.find(&Teilnehmer::recno, zeile.recno);
        if (gespeichert && gespeichert->lfd_nr == zeile.lfd_nr)
            gespeichert->fehlt = zeile.fehlt;
    }
    alle.save();
    Ak_Anz_neu_zaehlen(ordner, Zaehlanlass::fehlende);
}
