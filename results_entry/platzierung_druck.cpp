#include "results_entry/platzierung_druck.h"

#include "data_store/spiel.h"
#include "platform_adapters/report/list.h"

using namespace report;

Document platzieru(const Platzliste& liste)
{
    return lay_out({.name = "platzieru",
                    .title = "Platzierung " + liste.ak,
                    .subtitle = "Stand: " + runden_titel(liste.runde),
                    .columns = {{"Platz", 11, Align::right, true},
                                {"Nr", 11, Align::right},
                                {"Name", 43, Align::left, true},
                                {"Verein", 30},
                                {"Jahrgang", 17, Align::centre},
                                {"Bilanz", 13, Align::centre, true},
                                {"Bhz", 11, Align::right},
                                {"fBhz", 12, Align::right},
                                {"S-Diff", 13, Align::right},
                                {"B-Diff", 13, Align::right},
                                {"", 12, Align::right}},
                    .groups = ungrouped(liste.zeilen, &Platzierung::zellen)});
}
