/*
 * Returns a sorted copy of the participants and leaves the input as it is; start numbers are
 * compared as numbers, the other sorted orders through German collation keys.
 */
#include "participants/excel_sortierung.h"

#include "platform_adapters/collation.h"

std::vector<Teilnehmer> sortiert(std::span<const Teilnehmer> teilnehmer, ExcelSortierung sortierung)
{
    const auto zuerst_nach = [teilnehmer](QString Teilnehmer::*feld) {
        return sorted_by(teilnehmer, [feld](const Teilnehmer& t) {
            // One joined key per record: equal values of the chosen field are decided by club,
            // then by name.
            return german_key(t.*feld) + german_key(t.verein) + german_key(t.name);
        });
    };
    switch (sortierung) {
    case ExcelSortierung::lfd_nr:
        return sorted_by(teilnehmer, &Teilnehmer::lfd_nr);
    case ExcelSortierung::name:
        return zuerst_nach(&Teilnehmer::name);
    case ExcelSortierung::verein:
        return zuerst_nach(&Teilnehmer::verein);
    case ExcelSortierung::ak:
        return zuerst_nach(&Teilnehmer::ak);
    case ExcelSortierung::ttr:
        return zuerst_nach(&Teilnehmer::ttr);
    case ExcelSortierung::geb_jahr:
        return zuerst_nach(&Teilnehmer::geb_jahr);
    case ExcelSortierung::unsortiert:
        break;
    }
    // unsortiert ends here, with the given order.
    return {teilnehmer.begin(), teilnehmer.end()};
}
