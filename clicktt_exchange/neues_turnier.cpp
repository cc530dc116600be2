/*
 * Starts a tournament afresh, either empty for typing in or filled from a download. The second way
 * has two steps: `neues_turnier_einlesen` stores the download, and `turnier_aus_download` builds
 * participants and classes from the stored persons. Both ways clear the old tournament through
 * `alles_loeschen` and stand between `vorgang_beginnen` and `alle_vorgaenge_beenden`, so a failure
 * on the way leaves the operation marked as begun.
 */
#include "clicktt_exchange/neues_turnier.h"

#include "clicktt_exchange/download.h"
#include "clicktt_exchange/download_speichern.h"
#include "data_store/desk.h"
#include "data_store/ordnung.h"
#include "data_store/vorgang.h"
#include "participants/klassen_pflege.h"
#include "participants/lfd_nr.h"
#include "platform_adapters/collation.h"

#include <algorithm>

namespace {

// The folder is listed once, before anything is removed. A file goes if its name starts with the
// file name of a class and "_ru" and ends in ".dbf", in whatever case; other files of the class
// stay.
void rundentabellen_loeschen(const Arbeitsordner& ordner, std::span<const Altersklasse> klassen)
{
    const QStringList namen = files::names_in(ordner.path());
    for (const Altersklasse& klasse : klassen) {
        const QString anfang = Ak_Dateiname(klasse.ak) + "_ru";
        for (const QString& name : namen) {
            if (name.startsWith(anfang, Qt::CaseInsensitive) && name.endsWith(".dbf", Qt::CaseInsensitive))
                ordner.remove(name);
        }
    }
}

// Numbers the participants in club order without reordering `teilnehmer`. The numbering works on
// sorted copies, and each number goes back by position: with `positionen` 2, 0, 1 the first copy
// is participant 2, who receives that copy's number.
bool nach_verein_nummerieren(std::vector<Teilnehmer>& teilnehmer)
{
    const std::vector<int> positionen = reihenfolge(teilnehmer, Ordnung::verein);
    std::vector<Teilnehmer> nach_verein = picked(teilnehmer, positionen);
    const bool alle = lfd_nr_vergeben(nach_verein);
    for (std::size_t i = 0; i < positionen.size(); ++i)
        teilnehmer[positionen[i]].lfd_nr = nach_verein[i].lfd_nr;
    return alle;
}

void klassen_anlegen(const Arbeitsordner& ordner, std::span<const Teilnehmer> teilnehmer)
{
    auto klassen = ordner.create<Altersklasse>(datei::ch_Ak_ausw);
    Ak_Anz_neu_zaehlen(klassen, teilnehmer, Zaehlanlass::teilnehmerfenster);
    // The counting above has to come first, as it fills the table that is walked here. The codes
    // follow the table's order: "#A", "#B", "#C".
    for (char16_t code = u'A'; auto& klasse : klassen)
        klasse.code_name = QString("#") + QChar(code++);
    klassen.save_whole();
}

} // namespace

void alles_loeschen(const Desk& desk)
{
    // The classes go last: a second attempt still finds their round tables by them.
    const Arbeitsordner& ordner = desk.ordner;
    const auto klassen = ordner.ch_Ak_ausw();
    ordner.create<Teilnehmer>(datei::ch_Teiln).save_whole();
    i_tt_alle(ordner);
    rundentabellen_loeschen(ordner, klassen);
    ordner.create<Altersklasse>(datei::ch_Ak_ausw).save_whole();

    desk.anzeige.leeren();
    desk.anzeige.klassen_kopieren();
}

void neues_turnier_einlesen(const Arbeitsordner& ordner, const Download& download, const QString& dateiname)
{
    vorgang_beginnen(ordner, neu_aus_download);
    download_speichern(ordner, download, dateiname);
}

void turnier_von_hand(const Desk& desk)
{
    vorgang_beginnen(desk.ordner, neu_von_hand);
    alles_loeschen(desk);
    alle_vorgaenge_beenden(desk.ordner);
}

NeuesTurnier turnier_aus_download(const Desk& desk)
{
    // The new participants are complete in memory before anything is deleted, so a failure in
    // reading `Spieler_ttr` leaves the old tournament as it was.
    std::vector<Teilnehmer> teilnehmer;
    for (const Person& person : desk.ordner.Spieler_ttr()) {
        if (ist_einzelspieler(person))
            person_uebernehmen(teilnehmer.emplace_back(), person);
    }
    const bool alle_nummeriert = nach_verein_nummerieren(teilnehmer);

    // Begun under the same name as in `neues_turnier_einlesen`, so the deletion below is covered
    // even if that step ran long before.
    vorgang_beginnen(desk.ordner, neu_aus_download);
    alles_loeschen(desk);
    desk.ordner.create<Teilnehmer>(datei::ch_Teiln, teilnehmer).save_whole();
    klassen_anlegen(desk.ordner, teilnehmer);
    i_tt_alle(desk.ordner);
    // `alles_loeschen` has copied the emptied classes to the display, so the new ones must be
    // copied again.
    desk.anzeige.klassen_kopieren();
    alle_vorgaenge_beenden(desk.ordner);
    // In Qt a null string equals an empty one, so this counts the participants without a rating.
    return {static_cast<int>(std::ranges::count(teilnehmer, QString(), &Teilnehmer::ttr)), alle_nummeriert};
}

void person_uebernehmen(Teilnehmer& teilnehmer, const Person& person)
{
    teilnehmer.name = person.name;
    // Trimmed after cutting, since the cut can leave a blank at the end. `lfd_nr` isn't set here,
    // so a participant keeps the number it has.
    teilnehmer.verein = person.verein.left(Teilnehmer::verein_width).trimmed();
    teilnehmer.geb_jahr = person.geb_jahr;
    teilnehmer.ak = person.ak;
    teilnehmer.ttr = person.ttr;
    teilnehmer.player = person.player;
    teilnehmer.age_group = person.age_group;
    teilnehmer.internalnr = person.internalnr;
}
