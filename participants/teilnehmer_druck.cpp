/*
 * Prepares the participants for printing in two separate steps. One writes the working copy and
 * its index to disk and hands the same rows back; the other sorts the rows it is given and lays
 * them out as a report. The order asked for decides more than the sorting: club and class produce
 * headed groups with a count, and the other orders one run of rows with a subtitle that names the
 * sorting.
 */
#include "participants/teilnehmer_druck.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/report/list.h"

using namespace report;

namespace {

// The cells follow the columns set up in teilnehmerliste_druck, so a column added or moved there
// needs the same change here.
QStringList cells_of(const Teilnehmer& t)
{
    return {QString::number(t.lfd_nr), t.name, t.verein, t.geb_jahr, t.ttr, t.ak};
}

/// The order takes no notice of letter case, so a group doesn't either.
std::vector<Group> gruppen(std::span<const Teilnehmer> teilnehmer, QString Teilnehmer::*feld,
                           const QString& ohne_angabe)
{
    // Kept between calls, so a group bears the spelling of its first row: "TSV Au" followed by
    // "TSV AU" yields "TSV Au" twice. A row is compared only with the heading before it, so the
    // rows must arrive sorted by this field.
    QString heading;
    const auto heading_of = [&](const Teilnehmer& t) {
        if (heading.compare(t.*feld, Qt::CaseInsensitive) != 0)
            heading = t.*feld;
        return heading.isEmpty() ? ohne_angabe : heading;
    };
    std::vector<Group> groups = grouped(teilnehmer, heading_of, cells_of);
    for (Group& group : groups)
        group.heading += QString("  –  %1 Teilnehmer").arg(group.rows.size());
    return groups;
}

QString sortiervermerk(Ordnung ordnung)
{
    return ordnung == Ordnung::name  ? "(nach Name sortiert)"
           : ordnung == Ordnung::ttr ? "(nach TTR sortiert)"
                                     : "(unsortiert)";
}

} // namespace

std::vector<Teilnehmer> druckkopie_schreiben(const Arbeitsordner& ordner)
{
    std::vector<Teilnehmer> anwesende = ordner.ch_Teiln().records();
    std::erase_if(anwesende, [](const Teilnehmer& t) { return t.fehlt || t.deleted; });
    // The table and the index are made from the same filtered rows, so neither contains a
    // participant that the other lacks.
    ordner.write_work_table<Teilnehmer>("ch_Tn_Copy.dbf", anwesende);
    index_schreiben(ordner.path_of("ch_Tn_Copy.cdx"), anwesende);
    return anwesende;
}

Document teilnehmerliste_druck(std::span<const Teilnehmer> teilnehmer, Ordnung ordnung)
{
    const std::vector<Teilnehmer> zeilen = geordnet(teilnehmer, ordnung);
    List list{.title = "Teilnehmerliste",
              .columns = {{"Nr", 5, Align::right},
                          {"Name", 24, Align::left, true},
                          {"Verein", 18},
                          {"Jahrgang", 9, Align::right},
                          {"TTR", 7, Align::right},
                          {"Altersklasse", 14, Align::right}}};
    if (ordnung == Ordnung::verein) {
        list.name = "Tln_verein_g";
        list.groups = gruppen(zeilen, &Teilnehmer::verein, "ohne Verein");
    } else if (ordnung == Ordnung::ak) {
        list.name = "Tln_alterskl_g";
        list.groups = gruppen(zeilen, &Teilnehmer::ak, "ohne Altersklasse");
    } else {
        list.name = "Tln_allg_g";
        list.subtitle = sortiervermerk(ordnung);
        list.groups = ungrouped(zeilen, cells_of);
    }
    return lay_out(list);
}
