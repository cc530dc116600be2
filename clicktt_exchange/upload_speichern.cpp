/*
 * Collects persons, competitions and games, has the upload built from them, and then stores the
 * two work tables and the file. Building comes before these writes, so a `Failure` there leaves
 * the tables and the file untouched. The file comes last, and when it can't be replaced, the
 * comparison table is written again without games and the error goes on to the caller.
 */
#include "clicktt_exchange/upload_speichern.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/failure.h"

namespace {

/// Older versions knew only singles, and their `Spieler_ttr` lacks `type0`.
xbase::Table mit_type0(xbase::Table personen)
{
    const xbase::Layout heute = Person::columns().layout();
    const int platz = *heute.find(u"type0");
    if (personen.layout().find(u"type0"))
        return personen;

    std::vector<xbase::Field> felder = personen.layout().fields();
    // A table with fewer fields than the usual place gets the field at its end: with place 12 and
    // 9 fields it goes in at 9.
    felder.insert(felder.begin() + std::min(platz, personen.layout().size()), heute[platz]);
    xbase::Table neu(xbase::Layout(std::move(felder)), personen.path());
    neu.append_by_name(personen);
    for (int row = 0; row < neu.size(); ++row)
        neu.set_text({row, neu.field("type0")}, u"Einzel");
    // Once saved, the table has the field, and the next call returns it at once.
    neu.save_whole();
    return neu;
}

} // namespace

Upload upload_speichern(const Arbeitsordner& ordner, const UploadAuswahl& auswahl, const QString& pfad)
{
    const TableOf<Person> personen(mit_type0(ordner.read(datei::Spieler_ttr)));
    Upload upload =
        upload_erstellen(ordner.tournament().records(), personen.records(), spiele_sammeln(ordner, auswahl));

    ordner.write_work_table<GemeldetePerson>(datei::Players, upload.players);
    ordner.write_work_table<Vergleichsspiel>(datei::ak_CH_Vergleich, upload.vergleich);
    try {
        files::replace(pfad, upload.xml);
    } catch (const Failure&) {
        // The check lists must not show games as being in a file that lacks them.
        attempt_each({[&] { ordner.write_work_table<Vergleichsspiel>(datei::ak_CH_Vergleich); }});
        throw;
    }
    return upload;
}
