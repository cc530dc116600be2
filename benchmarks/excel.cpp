/*
 * Times the export of the largest sample tournament to an Excel workbook, once as a participant
 * list and once as a list of games. The folder and the selection are prepared before the loop, so
 * a pass covers building the sheets and saving them.
 */
#include "benchmarks/measure.h"
#include "exports/excel_blaetter.h"
#include "participants/excel_felder.h"
#include "platform_adapters/xlsx/workbook.h"

namespace {

void excel_all_fields_of_999_participants(benchmark::State& state)
{
    TemporaryDesk hall;
    add_largest_tournament(hall.ordner);
    const std::vector<Teilnehmer> alle = hall.ordner.ch_Teiln().records();
    Feldauswahl auswahl;
    for (const xbase::Field& feld : waehlbare_felder(hall.ordner))
        auswahl.felder += feld.name;
    // The path stays the same, so from the second pass on the file of the pass before is already
    // there.
    for (auto _ : state)
        xlsx::save(excel_spez1(hall.ordner, alle, auswahl), hall.drive.filePath("Mappe.xlsx"));
}
MEASURE(excel_all_fields_of_999_participants);

void excel_single_sets_of_all_rounds(benchmark::State& state)
{
    TemporaryDesk hall;
    add_largest_tournament(hall.ordner);
    Blattauftrag auftrag;
    for (const Klassenzeile& zeile : aGruppe1(hall.ordner))
        auftrag.klassen.push_back({zeile.ak, zeile.akt_runde, zeile.t2_5satz});
    for (auto _ : state)
        xlsx::save(excel_spieleliste2(hall.ordner, auftrag, Rundenwahl::ALL),
                   hall.drive.filePath("Mappe.xlsx"));
}
MEASURE(excel_single_sets_of_all_rounds);

} // namespace
