/*
 * Turns picks into participant records and person records. A pick is appended to the participants
 * unless ist_derselbe finds it there; a refused one is returned together with a copy of the record
 * it met. The participants are saved after the persons, so a failure while noting the persons
 * leaves the stored participants as they were.
 */
#include "participants/wahl_speichern.h"

#include "data_store/arbeitsordner.h"

namespace {

Teilnehmer teilnehmer_aus(const Wahl& wahl)
{
    // Cut to the widths of the participant table and trimmed, so that ist_derselbe compares texts
    // of the length that is stored. person_aus takes them over uncut.
    return {.name = wahl.name.left(Teilnehmer::name_width).trimmed(),
            .verein = wahl.verein.left(Teilnehmer::verein_width).trimmed(),
            .geb_jahr = wahl.geb_jahr,
            .ak = wahl.ak,
            .ttr = wahl.ttr,
            .age_group = wahl.age_group,
            .internalnr = wahl.internalnr};
}

Person person_aus(const Wahl& wahl)
{
    return {.name = wahl.name,
            .nachname = wahl.nachname,
            .vorname = wahl.vorname,
            .verein = wahl.verein,
            .bezirk = wahl.bezirk,
            .ak = wahl.ak,
            .geb_jahr = wahl.geb_jahr,
            .sex = wahl.sex,
            .ttr = wahl.ttr,
            .internalnr = wahl.internalnr,
            .age_group = wahl.age_group};
}

bool ist_derselbe(const Teilnehmer& neu, const Teilnehmer& alt)
{
    if (alt.deleted || alt.ak != neu.ak)
        return false;
    // With an internal number, that number alone decides within the class, so a participant
    // entered without one isn't taken for the same. Without one, name, club and birth year must
    // all agree.
    if (!neu.internalnr.isEmpty())
        return alt.internalnr == neu.internalnr;
    return alt.name == neu.name && alt.verein == neu.verein && alt.geb_jahr == neu.geb_jahr;
}

void personen_merken(const Arbeitsordner& ordner, std::span<const Wahl> wahlen)
{
    auto personen = ordner.contains(datei::Spieler_ttr) ? ordner.open<Person>(datei::Spieler_ttr)
                                                        : ordner.create<Person>(datei::Spieler_ttr);
    for (const Wahl& wahl : wahlen) {
        // Persons are noted for refused picks too, as this receives all of them. A pick without a
        // number has no key to look up and is skipped.
        if (!wahl.internalnr.isEmpty() && !personen.find(&Person::internalnr, wahl.internalnr))
            personen.append(person_aus(wahl));
    }
    personen.save();
}

} // namespace

std::vector<AbgelehnteWahl> wahlen_speichern(const Arbeitsordner& ordner, std::span<const Wahl> wahlen)
{
    auto teilnehmer = ordner.ch_Teiln();
    std::vector<AbgelehnteWahl> abgelehnt;
    for (const Wahl& wahl : wahlen) {
        const Teilnehmer neu = teilnehmer_aus(wahl);
        const auto vorhanden =
            std::ranges::find_if(teilnehmer, [&](const Teilnehmer& alt) { return ist_derselbe(neu, alt); });
        if (vorhanden == teilnehmer.end())
            teilnehmer.append(neu);
        else
            abgelehnt.push_back({wahl, *vorhanden});
    }

    // The participants last: a second attempt would refuse those of the first as duplicates.
    personen_merken(ordner, wahlen);
    teilnehmer.save();
    return abgelehnt;
}
