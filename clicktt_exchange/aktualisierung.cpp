/*
 * Matches the stored participants with the persons of a newer download and takes in those left
 * over. An update runs in order: aktualisierung_einlesen opens the operation and stores the
 * download, teilnehmer_abgleichen matches what is certain, zuordnen can match further pairs, and
 * aktualisierung_abschliessen re-keys the rounds and closes the operation. The steps share their
 * state through the tables: one mark, in j of the participant and utf8 of the person, says that a
 * record is dealt with.
 */
#include "clicktt_exchange/aktualisierung.h"

#include "clicktt_exchange/download.h"
#include "clicktt_exchange/download_speichern.h"
#include "clicktt_exchange/neues_turnier.h"
#include "clicktt_exchange/runden_schluessel.h"
#include "data_store/ordnung.h"
#include "data_store/vorgang.h"
#include "participants/lfd_nr.h"
#include "platform_adapters/collation.h"

#include <QHash>

#include <algorithm>

namespace {

const QString marke = "P";

void gleiche_zuordnen(std::span<Teilnehmer> teilnehmer, std::span<SpielerTtr> personen)
{
    // A list for each number, because one person can have entries in several competitions. The
    // pointers stay valid as the span is not resized.
    QHash<QString, std::vector<Person*>> nach_nummer;
    for (Person& person : personen) {
        // Doubles entries count as dealt with at once, so they are never appended as participants.
        if (ist_doppelspieler(person))
            person.utf8 = marke;
        else if (ist_einzelspieler(person) && !person.internalnr.isEmpty())
            nach_nummer[person.internalnr].push_back(&person);
    }

    for (Teilnehmer& t : teilnehmer) {
        // Marks of an earlier matching go first, so running it again starts afresh.
        t.j.clear();
        // value gives an empty list for an unknown number and adds nothing to the hash.
        for (Person* person : nach_nummer.value(t.internalnr)) {
            if (person->age_group == t.age_group && person->ak == t.ak)
                zuordnen(t, *person);
        }
    }
}

/// In the form of the participants' index file: the tag, then the record numbers in its order.
void index_schreiben(const Arbeitsordner& ordner, std::span<const SpielerTtr> personen)
{
    QByteArray index = "internalnr";
    // If the sorted order is the records 3, 1, 2, the line reads "internalnr 3 1 2".
    for (const int position : order_by(personen, [](const Person& p) { return german_key(p.internalnr); }))
        index += ' ' + QByteArray::number(personen[position].recno);
    files::replace(ordner.path_of("Internal_ttr.ndx"), index + '\n', files::Flush::no);
}

void vergleich_leeren(const Arbeitsordner& ordner)
{
    if (!ordner.contains(datei::ak_CH_Vergleich))
        return;
    xbase::Table vergleich = ordner.read(datei::ak_CH_Vergleich);
    vergleich.clear();
    vergleich.save();
}

} // namespace

void zuordnen(Teilnehmer& teilnehmer, Person& person)
{
    person_uebernehmen(teilnehmer, person);
    teilnehmer.j = marke;
    person.utf8 = marke;
}

bool ist_zugeordnet(const Teilnehmer& teilnehmer)
{
    return !teilnehmer.j.isEmpty();
}

bool ist_erledigt(const Person& person)
{
    return person.utf8 == marke;
}

Abgleich teilnehmer_abgleichen(const Arbeitsordner& ordner)
{
    auto teilnehmer = ordner.ch_Teiln();
    auto personen = ordner.Spieler_ttr();
    gleiche_zuordnen(teilnehmer, personen);
    index_schreiben(ordner, personen);
    personen.save_whole();
    teilnehmer.save_whole();

    // Asked first: with no singles entry left over the answer is fertig, even if some participants
    // have no match.
    if (std::ranges::none_of(personen,
                             [](const Person& p) { return ist_einzelspieler(p) && !ist_erledigt(p); }))
        return Abgleich::fertig;
    return std::ranges::all_of(teilnehmer, ist_zugeordnet) ? Abgleich::neue_personen : Abgleich::von_hand;
}

Zugang neue_tln_hinzu(const Arbeitsordner& ordner)
{
    Zugang zugang;
    auto teilnehmer = ordner.ch_Teiln();
    for (const Person& person : ordner.Spieler_ttr()) {
        if (!ist_erledigt(person)) {
            person_uebernehmen(teilnehmer.append({}), person);
            ++zugang.anz_tln_hinzu;
        }
    }
    // Numbers are given before the table is saved, so they are stored with the new records.
    zugang.alle_nummeriert = lfd_nr_vergeben(teilnehmer);

    vergleich_leeren(ordner);
    teilnehmer.save_whole();
    // Receives only the folder, so it has to come after the save.
    i_tt_alle(ordner);
    return zugang;
}

void aktualisierung_einlesen(const Arbeitsordner& ordner, const Download& download, const QString& dateiname)
{
    // Opened before the first write, so that an update cut off at any later step can be noticed.
    vorgang_beginnen(ordner, aktualisierung_vorgang);
    download_speichern(ordner, download, dateiname);
}

Zugang aktualisierung_abschliessen(const Arbeitsordner& ordner, bool neue_hinzufuegen)
{
    runden_aktualisieren(ordner);
    const Zugang zugang = neue_hinzufuegen ? neue_tln_hinzu(ordner) : Zugang();
    // Closed last, when the rounds and the new participants are stored.
    vorgang_beenden(ordner, aktualisierung_vorgang);
    return zugang;
}
