/*
 * Times the way from new barcodes to a painted preview. A class of 128 makes 64 games in a round
 * and so 64 slips. Storing the codes, building the document and opening the window all belong to a
 * pass.
 */
#include "benchmarks/measure.h"
#include "platform_adapters/ui/report/preview_window.h"
#include "swiss_rounds/druckklassen.h"
#include "swiss_rounds/schirizettel.h"

namespace {

void preview_64_slips_with_barcodes(benchmark::State& state)
{
    TemporaryDesk hall;
    add_sample_class(hall.ordner, "Herren", 128);
    add_sample_round(hall.ordner, "Herren");
    // A copy of the class, whose code name switches between two values from pass to pass.
    Altersklasse klasse = *hall.ordner.klasse("Herren");
    for (auto _ : state) {
        // Codes that are already stored would not be written again.
        klasse.code_name = klasse.code_name == "#A" ? "#B" : "#A";
        schiri_codes_schreiben(hall.ordner, klasse, 1);
        const report::Document slips =
            schirizettel(zettel_spiele(hall.ordner, klasse.ak, 1), 3, report::BarcodeSettings());
        report::PreviewWindow preview(report::Preview::PreviewForm, slips, {}, nullptr);
        show_and_paint(preview);
    }
}
MEASURE(preview_64_slips_with_barcodes);

} // namespace
