/*
 * Checks how a game's result reaches the two participants, below the level of the window. One part
 * calls umspeichern() directly and reads the fields of the game's round; another stores through
 * OffeneRunde and replays the folder as it stood before each write; the last runs
 * ergebnisse_abgleichen() on tables that disagree. The cases share a folder, so each is preceded
 * by restore() with a snapshot. The rule behind them is that the game's row decides and the
 * participants' fields follow it.
 */
#include "results_entry/ergebnis.h"
#include "results_entry/offene_runde.h"
#include "results_entry/umspeichern.h"
#include "tests/support/desk_test.h"

#include <QJsonArray>

namespace {

using UmspeichernTest = DeskTest;

// A game without a result between two start numbers; fields not named here keep their defaults.
// nr_b = 0 makes the empty side of a bye.
Spiel game(int runde, int nr_a, int nr_b)
{
    return {.runde = runde, .spiel = 1, .ak = "Herren", .a = {.nr = nr_a}, .b = {.nr = nr_b}};
}

TEST_F(UmspeichernTest, CreditsBothSidesInTheirRoundAndNobodyElse)
{
    add_sample_class(ordner, "Herren", 9);
    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer.append(sample_teilnehmer(0, "Herren")); // Not numbered yet.
    teilnehmer.save();
    const auto before = snapshot();

    // 3:1 in sets and 3 - 4 + 2 + 8 = 9 balls for side a.
    const Satz saetze[] = {{11, 8}, {7, 11}, {11, 9}, {11, 3}};
    // Besides plain results the cases cover a result set back to 0:0, which must leave no credit,
    // a bye with start number 0 on the other side, a game with 9 as side a, and an opponent 77 who
    // isn't in the table. Round 12 checks field names with two digits.
    const struct {
        std::vector<Spiel> spiele;
        std::map<int, QString> credited; ///< "won lost sets balls" by start number; all others 0.
    } cases[] = {
        {{mit_saetzen(game(2, 5, 9), saetze)}, {{5, "1 0 2 9"}, {9, "0 1 -2 -9"}}},
        {{mit_stand(game(1, 5, 9), {2, 3})}, {{5, "0 1 -1 0"}, {9, "1 0 1 0"}}},
        {{mit_saetzen(game(2, 5, 9), saetze), mit_stand(game(2, 5, 9), {})}, {}},
        {{als_gewertetes_freilos(game(3, 7, 0))}, {{7, "1 0 3 0"}}},
        {{mit_stand(game(4, 9, 5), {1, 3})}, {{9, "0 1 -2 0"}, {5, "1 0 2 0"}}},
        {{mit_stand(game(12, 5, 77), {3, 0})}, {{5, "1 0 3 0"}}},
    };
    for (const auto& c : cases) {
        restore(before);
        for (const Spiel& spiel : c.spiele)
            umspeichern(ordner, spiel);

        const QString runde = QString("%1").arg(c.spiele.front().runde, 2, 10, QChar('0'));
        // The file is read with dbfread in Python, so a mistake shared by the program's own
        // reading and writing can't hide. The ten records are the nine of the class and the
        // unnumbered one.
        const QJsonArray records = read_with_dbfread(ordner.path_of(datei::ch_Teiln))["records"].toArray();
        ASSERT_EQ(records.size(), 10);
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            QStringList fields;
            for (const char* feld : {"PP", "PM", "SD", "BD"})
                fields += QString::number(record[feld + runde].toInt());
            const int lfd_nr = record["LFD_NR"].toInt();
            // Start numbers without an entry must stay at zero, and so must the unnumbered record
            // with LFD_NR 0, even for the bye.
            EXPECT_EQ(fields.join(u' '), c.credited.contains(lfd_nr) ? c.credited.at(lfd_nr) : "0 0 0 0")
                << "round " << runde.toStdString() << ", start number " << lfd_nr;
        }
    }
}

TEST_F(UmspeichernTest, AfterACrashTheGameStillShowsOpenAndIsSimplyEnteredAgain)
{
    add_sample_class(ordner, "Herren", 8);
    add_sample_round(ordner, "Herren");
    const Satz saetze[] = {{11, 8}, {7, 11}, {14, 12}, {11, 9}};
    // Opens the round anew each time, as a restarted program would, so nothing held in memory
    // helps the second entry.
    const auto enter = [&] {
        OffeneRunde runde(desk, *ordner.klasse("Herren"), 1);
        runde.speichern(mit_saetzen(runde.spiele()[0], saetze));
    };

    std::vector<decltype(snapshot())> before_each_write;
    // The observer runs before the write it reports, so each snapshot is the state a crash at that
    // point leaves behind. The first is the folder before anything was stored.
    files::observe_writes([&](const QString&) { before_each_write.push_back(snapshot()); });
    enter();
    // Must be taken off before the loop: enter() and restore() write as well and would add to the
    // vector while it is being iterated.
    files::observe_writes({});
    const auto teilnehmer = ordner.ch_Teiln().records();
    const auto spiele = ordner.runde("Herren", 1).records();
    ASSERT_EQ(spiele[0].saetze, 31);

    for (const auto& state : before_each_write) {
        restore(state);
        const Spiel spiel = ordner.runde("Herren", 1)[0];
        // The row holds either nothing or the complete result. While it is open, entering the game
        // again must give the same tables as an undisturbed entry, without crediting anyone twice.
        EXPECT_TRUE(spiel.saetze == 0 || spiel == spiele[0]);
        if (spiel.saetze == 0)
            enter();
        EXPECT_EQ(ordner.ch_Teiln().records(), teilnehmer);
        EXPECT_EQ(ordner.runde("Herren", 1).records(), spiele);
    }
    // Guards the loop above, which would pass without checking anything if the observer had seen
    // no writes.
    EXPECT_GE(before_each_write.size(), 3U);
}

} // namespace

// A crash between the participants' write and the row's leaves them apart; the start puts them together
// again, the row being the record. Each case: the row as stored, the fields of its two sides before, and
// after.
TEST_F(UmspeichernTest, TheStartPutsParticipantsInLineWithTheRowAndLeavesWhatMayDifferOnPurpose)
{
    add_sample_class(ordner, "Herren", 9);
    add_sample_round(ordner, "Herren");
    const auto before = snapshot();
    const Spiel erstes = ordner.runde("Herren", 1)[0];
    const Satz saetze[] = {{11, 8}, {7, 11}, {11, 9}, {11, 3}};
    // Takes the game by value, so erstes itself stays unlocked for the other cases.
    const auto gesperrt = [](Spiel spiel) {
        spiel.sperr = true;
        return spiel;
    };
    // Reads the table anew for each call. The start number has to exist, because the result of
    // find() is dereferenced unchecked.
    const auto fields = [&](int nr) {
        auto teilnehmer = ordner.ch_Teiln();
        const auto r = teilnehmer.find(&Teilnehmer::lfd_nr, nr)->runde(1);
        return QString("%1 %2 %3 %4").arg(r.pp).arg(r.pm).arg(r.sd).arg(r.bd);
    };
    // Writes the fields directly, past umspeichern(), to produce a state in which they disagree
    // with the row.
    const auto set_fields = [&](int nr, std::array<int, 4> w) {
        auto teilnehmer = ordner.ch_Teiln();
        Teilnehmer::Runde& r = teilnehmer.find(&Teilnehmer::lfd_nr, nr)->runde(1);
        std::tie(r.pp, r.pm, r.sd, r.bd) = std::tuple(w[0], w[1], w[2], w[3]);
        teilnehmer.save();
    };

    // The sets give 9 balls. Fields with 3 balls are therefore brought to 9, while fields with 0
    // balls and the right score are left alone, as a score may be confirmed without balls. The
    // locked 3:0 is not credited either.
    const struct {
        const char* what;
        Spiel row;
        std::array<int, 4> a, b;
        const char *a_after, *b_after;
    } cases[] = {
        {"a correction cut off",
         mit_stand(erstes, {3, 1}),
         {0, 1, -2, 0},
         {1, 0, 2, 0},
         "1 0 2 0",
         "0 1 -2 0"},
        {"a new result cut off", erstes, {1, 0, 2, 0}, {0, 1, -2, 0}, "0 0 0 0", "0 0 0 0"},
        {"cut off between the two",
         mit_stand(erstes, {1, 3}),
         {0, 1, -2, 0},
         {0, 0, 0, 0},
         "0 1 -2 0",
         "1 0 2 0"},
        {"other sets of the same score",
         mit_saetzen(erstes, saetze),
         {1, 0, 2, 3},
         {0, 1, -2, -3},
         "1 0 2 9",
         "0 1 -2 -9"},
        {"sets confirmed with no balls",
         mit_saetzen(erstes, saetze),
         {1, 0, 2, 0},
         {0, 1, -2, 0},
         "1 0 2 0",
         "0 1 -2 0"},
        {"a locked game",
         gesperrt(mit_stand(erstes, {3, 0})),
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         "0 0 0 0",
         "0 0 0 0"},
    };
    for (const auto& c : cases) {
        restore(before);
        auto runde = ordner.runde("Herren", 1);
        runde[0] = c.row;
        runde.save();
        set_fields(erstes.a.nr, c.a);
        set_fields(erstes.b.nr, c.b);

        ergebnisse_abgleichen(ordner);

        EXPECT_EQ(fields(erstes.a.nr), c.a_after) << c.what;
        EXPECT_EQ(fields(erstes.b.nr), c.b_after) << c.what;
    }

    // Fields of another opponent, such as a class merge leaves them, belong to another game. A round above
    // the class's current one is a leftover of a step back.
    restore(before);
    auto teilnehmer = ordner.ch_Teiln();
    // The fields name opponent 99, who is not the opponent in the row, so they must survive
    // although the row itself is open.
    teilnehmer.find(&Teilnehmer::lfd_nr, erstes.a.nr)->runde(1) = {.ru = 99, .pp = 1, .sd = 3};
    teilnehmer.save();
    add_sample_round(ordner, "Herren");
    // Puts the class back to round 1 while the file of round 2 stays. The fields set next would be
    // cleared if that round were still compared, since its games are open.
    auto klassen = ordner.ch_Ak_ausw();
    klassen[0].akt_runde = 1;
    klassen.save();
    set_fields(ordner.runde("Herren", 2)[0].a.nr, {1, 0, 3, 0});
    const auto kept = snapshot();
    // Counting the writes finds what the snapshots can't: a table written again with the same
    // content.
    int writes = 0;
    files::observe_writes([&](const QString&) { ++writes; });
    ergebnisse_abgleichen(ordner);
    files::observe_writes({});
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(snapshot(), kept);
}
