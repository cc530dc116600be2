/*
 * Lays the standings out as a printable table.
 */
#include "results_entry/platzierung_druck.h"

#include "data_store/spiel.h"
#include "platform_adapters/report/list.h"

using namespace report;

Document platzieru(const Platzliste& liste)
{
    // Headings and cells are matched by position: the eleven columns follow the order in which
    // `Platzierung::zellen` returns its eleven texts. A cell added or moved there needs the same
    // change here. The last column has no heading, as it is blank but for "fehlt".
    return lay_out({.name = "platzieru",
                    .title = "Platzierung " + liste.ak,
                    .subtitle = "Stand: " + runden_titel(liste.runde),
                    .columns = {{"Platz", 12, Align::right, true},
                                {"Nr", 9, Align::right},
                                {"Name", 46, Align::left, true},
                                {"Verein", 34},
                                {"Jg.", 11, Align::centre},
                                {"Bilanz", 13, Align::centre, true},
                                {"Bhz", 10, Align::right},
                                {"fBhz", 11, Align::right},
                                {"S-Diff", 13, Align::right},
                                {"B-Diff", 13, Align::right},
                                {"", 11, Align::right}},
                    .groups = ungrouped(liste.zeilen, &Platzierung::zellen)});
}
