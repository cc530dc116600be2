/*
 * Times the writing of the upload file for the largest tournament with all its games played.
 * finish_tournament first fills in what an upload needs: results and keys in the round tables, and
 * a stored download. The upload is then written to the same path in each pass, and the games are
 * counted once at the end.
 */
#include "benchmarks/measure.h"
#include "clicktt_exchange/download_speichern.h"
#include "clicktt_exchange/upload_speichern.h"
#include "tests/support/sample_download.h"

namespace {

/// Gives the largest tournament a download, and every game its keys and a result in five sets.
void finish_tournament(const Arbeitsordner& ordner)
{
    SampleDownload download;
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
        // The persons are made from the first number of the class on. The games below take theirs
        // from the same generator by number, so the internal numbers agree.
        const int first = ordner.teilnehmer_der_klasse(klasse.ak)[0].lfd_nr;
        download.competitions.push_back({klasse.ak.toUtf8(), sample_persons(first, klasse.ak_anz)});
        for (int runde = 1; runde <= klasse.akt_runde; ++runde) {
            auto spiele = ordner.runde(klasse.ak, runde);
            for (Spiel& spiel : spiele) {
                spiel.saetze = 32;
                // The first side wins sets one, three and five, the other side two and four: three
                // to two, in step with the 32.
                spiel.satz = {Satz{11, 7}, Satz{9, 11}, Satz{12, 10}, Satz{5, 11}, Satz{11, 8}};
                for (Seite* seite : {&spiel.a, &spiel.b}) {
                    seite->ak_group = klasse.ak;
                    seite->player = QString("PLAYER%1").arg(seite->nr);
                    seite->internr = sample_person(seite->nr).internal_nr;
                }
            }
            spiele.save();
        }
    }
    // The sample goes through the real reader; std::get throws if that refuses it.
    download_speichern(ordner, std::get<Download>(download_lesen(download.bytes())), "download.xml");
}

void upload_of_4000_games(benchmark::State& state)
{
    TemporaryDesk hall;
    add_largest_tournament(hall.ordner);
    finish_tournament(hall.ordner);
    const UploadAuswahl auswahl{bGruppe1(hall.ordner)};
    const QString path = hall.drive.filePath("upload.xml");
    for (auto _ : state)
        benchmark::DoNotOptimize(upload_speichern(hall.ordner, auswahl, path));
    // The space after the word keeps an enclosing matches tag out of the count.
    state.counters["games"] = static_cast<double>(files::read(path).count("<match "));
}
MEASURE(upload_of_4000_games);

} // namespace
