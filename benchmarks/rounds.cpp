/*
 * Times the making of Swiss rounds: pairing alone, pairing that cannot succeed, and the whole way
 * to a stored round. The field comes from nine rounds that are really paired and played, so scores
 * and earlier opponents are like those of a late round. Each benchmark stops with an error if the
 * outcome is not the one it means to measure.
 */
#include "benchmarks/measure.h"
#include "swiss_rounds/bilanz.h"
#include "swiss_rounds/paarung/paarung.h"
#include "swiss_rounds/runde_erstellen.h"
#include "tests/swiss_rounds/ergebnisse.h"

#include <numeric>

namespace {

/// Gives a new class nine rounds and their results.
void play_nine_rounds(TemporaryDesk& hall, const QString& ak, int count)
{
    add_sample_class(hall.ordner, ak, count);
    for (int runde = 1; runde <= 9; ++runde) {
        runde_erstellen(hall.desk, {ak, runde}, {});
        // The results must be in before the next turn of the loop, which pairs by them.
        runde_spielen(hall.ordner, ak, runde);
    }
}

std::vector<Teilnehmer> field_after_nine_rounds(int count)
{
    TemporaryDesk hall;
    play_nine_rounds(hall, "Herren", count);
    // The records are returned by value and outlive the temporary hall, which goes at the end of
    // this function.
    return Bilanz_Berechnen(hall.ordner, "Herren", 9);
}

void pair_a_round_of_128(benchmark::State& state)
{
    const auto feld = field_after_nine_rounds(128);
    for (auto _ : state) {
        if (!runde_paaren(feld, {.runde = 10}))
            state.SkipWithError("no round found");
    }
}
MEASURE(pair_a_round_of_128);

void fail_every_attempt_with_127(benchmark::State& state)
{
    // Seven who belong to no score group are more than the rest can take.
    auto feld = field_after_nine_rounds(127);
    for (Teilnehmer& t : std::span(feld).first(7))
        t.p_plus = t.p_minus = 0;
    Paarungsauftrag auftrag{.runde = 10, .freilos_kandidaten = std::vector<int>(feld.size())};
    // Fills in 1 to 127, so every place in the field is a candidate.
    std::iota(auftrag.freilos_kandidaten.begin(), auftrag.freilos_kandidaten.end(), 1);

    for (auto _ : state) {
        // Here a round that is found is the error, since the search would have ended early.
        if (runde_paaren(feld, auftrag))
            state.SkipWithError("a round was found");
    }
}
MEASURE(fail_every_attempt_with_127);

void ok_to_stored_round(benchmark::State& state)
{
    TemporaryDesk hall;
    play_nine_rounds(hall, "Herren", 128);
    // Fills the hall to the highest number: with 999, another 871 participants.
    add_sample_class(hall.ordner, "Andere", hoechste_lfd_nr - 128);
    for (auto _ : state) {
        // Round 9 exists already and is made anew in each pass, with the callback answering yes. A
        // result that tests true means failure here, the opposite of runde_paaren.
        if (runde_erstellen(hall.desk, {"Herren", 9}, [] { return true; }))
            state.SkipWithError("no round stored");
    }
}
MEASURE(ok_to_stored_round);

} // namespace
