/*
 * Times the import of a large download and its repeated update against a long rating list.
 * write_large_download() prepares the files outside the timed loops, read_download() stores one in
 * the working folder, and the calls after it carry the stored data into the tournament.
 */
#include "benchmarks/measure.h"
#include "clicktt_exchange/aktualisierung.h"
#include "clicktt_exchange/download_speichern.h"
#include "clicktt_exchange/neues_turnier.h"
#include "clicktt_exchange/runden_schluessel.h"
#include "tests/support/sample_download.h"

namespace {

constexpr int rating_list_size = 300'000;

/// 999 entries in nine classes, whose ratings come from the rating list.
QString write_large_download(const TemporaryDesk& hall, int first_player_id)
{
    SampleDownload download{.first_player_id = first_player_id};
    for (int age = 11, entries = 0; age <= 19; ++age) {
        SampleCompetition& competition = download.competitions.emplace_back();
        competition.age_group = "Jungen " + QByteArray::number(age);
        for (int i = 0; i < 111; ++i) {
            // Runs from 300 to 999 * 300 = 299700, which spreads the entries over the rating list
            // and stays within its size.
            const int number = ++entries * 300;
            SamplePerson& person = competition.persons.emplace_back(sample_person(number));
            person.club_name = sample_verbandsspieler(number).verein.toUtf8();
            person.ttr.clear();
        }
    }
    return download.write_to(hall.drive.filePath(QString("download_%1.xml").arg(first_player_id)));
}

void read_download(const Arbeitsordner& ordner, const QString& path)
{
    // std::get throws if the reading gave anything but a Download, so a file that fails to parse
    // can't pass as a quick run.
    download_speichern(ordner, std::get<Download>(download_lesen(files::read(path))), "download.xml");
}

void import_999_entries_against_rating_list(benchmark::State& state)
{
    TemporaryDesk hall;
    write_sample_rating_list(hall.ordner, rating_list_size);
    const QString path = write_large_download(hall, 1);
    // Comes after the preparation, so that writing the list does not count towards the peak.
    reset_peak_memory();
    for (auto _ : state) {
        read_download(hall.ordner, path);
        // Entries without a rating would mean that the lookup being timed did not do its work.
        if (turnier_aus_download(hall.desk).ohne_ttr > 0)
            state.SkipWithError("the rating list was not used");
    }
    report_peak_memory(state);
}
MEASURE(import_999_entries_against_rating_list);

void update_999_entries_and_81_rounds(benchmark::State& state)
{
    TemporaryDesk hall;
    write_sample_rating_list(hall.ordner, rating_list_size);
    const QString paths[] = {write_large_download(hall, 1), write_large_download(hall, 2001)};
    read_download(hall.ordner, paths[0]);
    turnier_aus_download(hall.desk);
    for (const Altersklasse& klasse : hall.ordner.ch_Ak_ausw()) {
        // Nine rounds for each of the nine classes make the 81.
        for (int runde = 1; runde <= 9; ++runde)
            add_sample_round(hall.ordner, klasse.ak);
    }
    for (int turn = 0; auto _ : state) {
        // The index goes 1, 0, 1 and so on. It starts with the second file because the first is
        // already imported, so each run meets a download other than the one before.
        read_download(hall.ordner, paths[++turn % 2]);
        teilnehmer_abgleichen(hall.ordner);
        runden_aktualisieren(hall.ordner);
    }
}
MEASURE(update_999_entries_and_81_rounds);

} // namespace
