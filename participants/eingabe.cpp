/*
 * Carries an entry into a participant's record and derives the age group from the class code on
 * the way. A caller can fetch the stored record with satz_von and pass it to eingabe_uebernehmen,
 * which asks ak_input_check for the age group. Both work on the record in memory, so saving the
 * table is left to the caller.
 */
#include "participants/eingabe.h"

#include "platform_adapters/collation.h"
#include "platform_adapters/failure.h"

#include <QSet>

#include <algorithm>

std::optional<QString> ak_input_check(std::span<const AkXcode> ak_xcode, const QString& ak)
{
    const auto zeile = std::ranges::find_if(
        ak_xcode, [&](const AkXcode& z) { return z.ak.compare(ak, Qt::CaseInsensitive) == 0; });
    // An empty code gives nothing, even if the table holds a row with an empty code.
    return ak.isEmpty() || zeile == ak_xcode.end() ? std::nullopt : std::optional(zeile->age_group);
}

ClickTt eingabe_uebernehmen(Teilnehmer& teilnehmer, const Eingabepuffer& eingabe,
                            std::span<const AkXcode> ak_xcode)
{
    teilnehmer.lfd_nr = eingabe.lfd_nr;
    teilnehmer.name = eingabe.name.trimmed();
    teilnehmer.verein = eingabe.verein.trimmed();
    teilnehmer.geb_jahr = eingabe.geb_jahr;
    teilnehmer.ttr = eingabe.ttr;
    teilnehmer.ak = eingabe.ak.trimmed();

    // Kept before the overwrite, as the fallback for an unknown class and for the comparison
    // below. Without an internalnr no deviation is reported.
    const QString bisher = teilnehmer.age_group;
    teilnehmer.age_group = ak_input_check(ak_xcode, teilnehmer.ak).value_or(bisher);
    return teilnehmer.age_group != bisher && !teilnehmer.internalnr.isEmpty() ? ClickTt::klasse_weicht_ab
                                                                              : ClickTt::unberuehrt;
}

Teilnehmer& satz_von(TableOf<Teilnehmer>& tabelle, const Teilnehmer& gezeigt)
{
    Teilnehmer* satz = tabelle.find(&Teilnehmer::recno, gezeigt.recno);
    // The start number is checked too, since the same recno may meanwhile stand for someone else.
    if (!satz || satz->lfd_nr != gezeigt.lfd_nr)
        throw FileError(tabelle.table().path(), "wurde inzwischen von außen geändert");
    return *satz;
}

QStringList vorkommende_werte(std::span<const Teilnehmer> teilnehmer, QString Teilnehmer::*feld)
{
    QSet<QString> werte;
    for (const Teilnehmer& t : teilnehmer)
        werte += (t.*feld).trimmed();
    const std::vector<QString> sortiert = sorted_by(werte.values(), german_key);
    return {sortiert.begin(), sortiert.end()};
}

void eingabepuffer_leeren(const Arbeitsordner& ordner)
{
    const Eingabepuffer leer[1];
    ordner.write_work_table<Eingabepuffer>(datei::gnd_g_ch, leer);
}
