/*
 * Times the backup, the table editor and the exports on a temporary desk. Each benchmark prepares
 * its data before the loop over `state`, so only the work inside the loop is measured.
 */
#include "app_shell/sicherung.h"
#include "app_shell/ui/table_editor.h"
#include "benchmarks/measure.h"
#include "exports/html_spieleliste.h"
#include "exports/turnierdauer.h"
#include "exports/urkunden.h"

namespace {

void first_backup(benchmark::State& state)
{
    TemporaryDesk hall;
    add_largest_tournament(hall.ordner);
    // Each run gets a folder of its own, "1", "2" and so on, so none finds the copy of an earlier
    // one.
    for (int run = 0; [[maybe_unused]] auto _ : state)
        sichern(hall.ordner, hall.drive.filePath(QString::number(++run)));
}
MEASURE(first_backup);

void open_raw_editor(benchmark::State& state)
{
    TemporaryDesk hall;
    add_largest_tournament(hall.ordner);
    for (auto _ : state) {
        // Built anew in each run, so reading the table counts as well as painting it.
        TableEditor editor(hall.ordner, "ch_Teiln", nullptr);
        show_and_paint(editor);
    }
}
MEASURE(open_raw_editor);

void html_page_of_all_games(benchmark::State& state)
{
    TemporaryDesk hall;
    add_largest_tournament(hall.ordner);
    std::vector<GewaehlteKlasse> klassen;
    for (const Altersklasse& klasse : hall.ordner.ch_Ak_ausw())
        klassen.push_back({klasse.ak, klasse.akt_runde, klasse.t2_5satz});
    for (auto _ : state)
        benchmark::DoNotOptimize(html_spieleliste(hall.ordner, "Cup", klassen, HtmlListe::mit_einzelsaetzen));
}
MEASURE(html_page_of_all_games);

void count_games_for_duration(benchmark::State& state)
{
    TemporaryDesk hall;
    add_largest_tournament(hall.ordner);
    for (auto _ : state)
        benchmark::DoNotOptimize(tt_Dauer(hall.ordner));
}
MEASURE(count_games_for_duration);

void certificates_from_whole_rating_list(benchmark::State& state)
{
    TemporaryDesk hall;
    write_sample_rating_list(hall.ordner, 300'000);
    std::vector<Platzierung> zeilen;
    // Takes players 2000, 4000 up to 128 * 2000 = 256000, so the entries sought are spread over
    // most of the list of 300,000.
    for (int platz = 1; platz <= 128; ++platz)
        zeilen.push_back({platz, {.internalnr = sample_verbandsspieler(platz * 2000).internalnr}});
    for (auto _ : state)
        benchmark::DoNotOptimize(urkundendaten(hall.ordner, zeilen));
}
MEASURE(certificates_from_whole_rating_list);

} // namespace
