/*
 * Tests runde_erstellen, which pairs the next round of a class or creates the current one again,
 * by running it on the table files of a test folder. The run takes its input from these files and
 * stores its result there, so the helpers load, change and save a table, and a copy read before a
 * run is out of date after it. Folder snapshots let a test start over and show that refusals and
 * failed writes change nothing.
 */
#include "swiss_rounds/runde_erstellen.h"
#include "tests/support/desk_test.h"
#include "tests/swiss_rounds/ergebnisse.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::ElementsAre;

namespace {

class RundeErstellen : public DeskTest {
protected:
    /// The text of the refusal; empty when the round was stored.
    QString erstellen(int runde, const QString& ak = "Herren")
    {
        const auto absage = runde_erstellen(desk, {ak, runde}, [] { return true; });
        return absage ? absage->text : QString();
    }

    void spielen_bis(int letzte_runde)
    {
        for (int runde = 1; runde <= letzte_runde; ++runde) {
            // A failed assertion ends only this helper; the test that called it carries on.
            ASSERT_EQ(erstellen(runde), "");
            runde_spielen(ordner, "Herren", runde);
        }
    }

    void teilnehmer_aendern(const std::function<void(TableOf<Teilnehmer>&)>& aendern)
    {
        auto teilnehmer = ordner.ch_Teiln();
        aendern(teilnehmer);
        teilnehmer.save();
    }

    void stand_setzen(int akt_runde, int spiel_vor, int spiel_akt)
    {
        // Row 0 is the class that was added first; stand() reads the same row.
        auto klassen = ordner.ch_Ak_ausw();
        std::tie(klassen[0].akt_runde, klassen[0].spiel_vor, klassen[0].spiel_akt) =
            std::tie(akt_runde, spiel_vor, spiel_akt);
        klassen.save();
    }

    /// Current round, last game before it, its last game.
    std::array<int, 3> stand() const
    {
        const Altersklasse klasse = ordner.ch_Ak_ausw()[0];
        return {klasse.akt_runde, klasse.spiel_vor, klasse.spiel_akt};
    }

    QString tabelle(int runde) const { return kurz(ordner.runde("Herren", runde)); }

    auto ohne_arbeitsdateien() const
    {
        auto dateien = snapshot();
        // This file receives a copy of the round's rows and is left out of the comparison, so it
        // may differ after a failed run.
        dateien.erase("ch_Spiele.dbf");
        return dateien;
    }

    // Creates each recorded round, compares its games with the record and credits the recorded
    // results, so that the next pairing builds on them.
    void nachspielen(const QJsonObject& turnier);
};

/// `participants` holds [start number, rating]. A round's `rows` hold [game, A, B, set score, A's ball
/// difference], or are null where no pairing is found.
void RundeErstellen::nachspielen(const QJsonObject& turnier)
{
    const QJsonArray meldungen = turnier["participants"].toArray();
    add_sample_class(ordner, "Herren", static_cast<int>(meldungen.size()));
    auto teilnehmer = ordner.ch_Teiln();
    for (int i = 0; i < teilnehmer.size(); ++i) {
        teilnehmer[i].lfd_nr = meldungen[i][0].toInt();
        teilnehmer[i].ttr = meldungen[i][1].toString();
    }

    int runde = 0;
    for (const QJsonValue erwartet : turnier["rounds"].toArray()) {
        // The round number is counted up inside this trace message; without it runde would stay 0.
        SCOPED_TRACE(testing::Message() << meldungen.size() << " participants, round " << ++runde);
        for (const QJsonValue nr : erwartet["newly_absent"].toArray())
            teilnehmer.find(&Teilnehmer::lfd_nr, nr.toInt())->fehlt = true;
        // Has to come before erstellen, which reads the file. Besides the new absences it stores
        // the results credited at the end of the previous pass.
        teilnehmer.save();

        // Where rows is null a refusal is expected: both sides are then false, and the comparison
        // below expects no stored games.
        ASSERT_EQ(erstellen(runde).isEmpty(), erwartet["rows"].isArray());

        // The run has written to this table, and saving the older copy in the next pass would undo
        // that.
        teilnehmer = ordner.ch_Teiln();
        std::vector<Spiel> spiele;
        for (const QJsonValue zeile : erwartet["rows"].toArray()) {
            spiele.push_back({.runde = runde,
                              .spiel = zeile[0].toInt(),
                              .a = {zeile[1].toInt()},
                              .b = {zeile[2].toInt()},
                              .saetze = zeile[3].toInt()});
            gutschreiben(teilnehmer, spiele.back(), zeile[4].toInt());
        }
        ASSERT_EQ(kurz(ordner.spiele("Herren", runde, runde)), kurz(spiele));
    }
}

// Between them these need all four variants, both kinds of later pass, the second bye candidate, a bye pass
// in a field of more than 32, and find a dead end.
TEST_F(RundeErstellen, KnownTournamentsComeOutGameForGame)
{
    const auto leer = snapshot();
    for (const QByteArray& zeile :
         files::read(TESTS_FOLDER "/swiss_rounds/turniere.jsonl").trimmed().split('\n')) {
        restore(leer);
        nachspielen(QJsonDocument::fromJson(zeile).object());
    }
}

TEST_F(RundeErstellen, StoresRowsOpponentsAndClassAndFeedsTheDisplay)
{
    add_sample_class(ordner, "Se'in/Sen", 4);
    add_sample_class(ordner, "Se'in", 2);
    // Rows 1 and 2 still take part despite the deletion mark and the missing name; only the absent
    // row 3 is left out. Three entrants make one game and a bye.
    teilnehmer_aendern([](auto& t) {
        t[0].player = "P1";
        t[0].age_group = "Senioren";
        t[0].internalnr = "NU1";
        t[1].deleted = true;
        t[2].name = "";
        t[3].fehlt = true;
    });
    const auto vorher = ordner.ch_Teiln().records();

    ASSERT_FALSE(runde_erstellen(desk, {"Se'in/Sen", 1, 2, true}, {}));

    const auto spiele = ordner.open<Spiel>("Se'in_Sen_ru01.dbf").records();
    ASSERT_EQ(kurz(spiele), "1: 1-3, 0: 2-0");
    EXPECT_EQ(spiele[0].ak, "Se'in/Sen");
    EXPECT_EQ(spiele[0].a, (Seite{1, "Öztal Jörg", "SV Bergblick", "1999", "1961", "Senioren", "P1", "NU1"}));
    // A bye is stored as game 0 without a second side. It uses up no number, which is why the last
    // game of the round is 1 below.
    EXPECT_EQ(spiele[1], (Spiel{{.recno = 2}, 1, 0, "", {2, "Birke Cleo", "TSV Überlauf", "1998"}}));
    EXPECT_EQ(ordner.open<Spiel>("ch_Spiele.dbf").records(), spiele);

    const auto t = ordner.ch_Teiln().records();
    EXPECT_THAT((std::array{t[0].runde(1).ru, t[1].freilos, t[2].runde(1).ru}), ElementsAre(3, 1, 1));
    EXPECT_TRUE(std::equal(t.begin() + 3, t.end(), vorher.begin() + 3));
    EXPECT_THAT(stand(), ElementsAre(1, 0, 1));
    EXPECT_TRUE(ordner.klasse("Se'in/Sen")->click_ball);
    EXPECT_THAT(files::names_in(desk.anzeige.anzeigeordner()),
                ElementsAre("Ext_ch_Ak_Ausw.dbf", "Ext_CH_Se'in_Sen.dbf", "Ext_Se'in_Sen_ru01.dbf"));
}

TEST_F(RundeErstellen, ARoundCreatedAgainLosesItsResultsAndNumbersOnFromTheRoundBefore)
{
    add_sample_class(ordner, "Herren", 9);
    spielen_bis(2);
    ASSERT_EQ(tabelle(2), "5: 1-6, 6: 2-5, 7: 3-4, 8: 7-9, 0: 8-0");
    teilnehmer_aendern([](auto& t) { t[7].fehlt = true; });
    // These counts contradict the files. Round 1 ended with game 4, and the repeated round 2 must
    // number on from there, 5 to 8, not from the stored 40.
    stand_setzen(2, 40, 50);

    EXPECT_EQ(erstellen(2), "");

    EXPECT_EQ(tabelle(2), "5: 1-6, 6: 2-5, 7: 3-4, 8: 7-9");
    EXPECT_THAT(stand(), ElementsAre(2, 4, 8));
    const auto t = ordner.ch_Teiln().records();
    // Only the opponent is set here, so the earlier results of round 2 are gone. Entrant 8, now
    // absent, also loses the bye of that round, while entrant 5 keeps the one from round 1.
    EXPECT_EQ(t[0].runde(2), Teilnehmer::Runde{6});
    EXPECT_EQ(t[7].runde(2), Teilnehmer::Runde{});
    EXPECT_EQ(t[7].freilos, 0);
    EXPECT_EQ(t[4].freilos, 1);

    // Without the file of round 1 the stored count is used instead: 40 games before, plus four new
    // ones, makes 44.
    ordner.remove("Herren_ru01.dbf");
    stand_setzen(2, 40, 50);
    EXPECT_EQ(erstellen(2), "");
    EXPECT_THAT(stand(), ElementsAre(2, 40, 44));
}

TEST_F(RundeErstellen, RoundsThatTheClassHasLeftBehindCountForNothing)
{
    add_sample_class(ordner, "Herren", 9);
    spielen_bis(2);
    const auto nach_zwei_runden = ordner.ch_Teiln().records();
    ASSERT_EQ(erstellen(3), "");
    runde_spielen(ordner, "Herren", 3);
    // Puts the class back before round 1 while the data of three rounds remains. Playing two
    // rounds again must give the same rows as before, with no remnant of round 3.
    stand_setzen(0, 0, 0);

    spielen_bis(2);

    EXPECT_EQ(ordner.ch_Teiln().records(), nach_zwei_runden);
}

TEST_F(RundeErstellen, ARefusalChangesNothing)
{
    add_sample_class(ordner, "Herren", 4);
    add_sample_class(ordner, "HERREN", 4);
    add_sample_class(ordner, "Allein", 1);
    spielen_bis(2);
    const auto ausgangslage = snapshot();

    struct Case {
        std::function<void()> vorbereiten;
        int runde;
        const char* text;
        const char* ak = "Herren";
    };
    // Rows 0 to 3 belong to Herren, 4 to 7 to HERREN and 8 to Allein. Giving row 8 the number 2
    // clashes with row 1, so start numbers must be unique across classes. HERREN differs from
    // Herren only in case and is refused because of the other's files. After game 998 the two
    // games of round 3 would reach 1000, which is refused too.
    const Case cases[] = {
        {[] {}, 1, "Mit nur einem Teilnehmer", "Allein"},
        {[] {}, 1, "die Dateien von 'Herren'", "HERREN"},
        {[&] { teilnehmer_aendern([](auto& t) { t[1].lfd_nr = 0; }); }, 3, "Birke Cleo (Herren) hat keine"},
        {[&] { teilnehmer_aendern([](auto& t) { t[8].lfd_nr = 2; }); }, 3, "dieselbe Startnummer 2"},
        {[&] { stand_setzen(2, 996, 998); }, 3, "bis 1000"},
        {[&] { teilnehmer_aendern([](auto& t) { t[0].runde(1) = {}; }); }, 2, "Keine Paarungen"},
    };
    for (const Case& c : cases) {
        restore(ausgangslage);
        c.vorbereiten();
        // Taken after the preparation, so that only changes made by the run itself count.
        const auto vorher = snapshot();
        EXPECT_THAT(erstellen(c.runde, c.ak), HasText(c.text));
        EXPECT_TRUE(snapshot() == vorher) << c.text;
    }
    // The class stands at round 2, so round 1 is neither the current round nor the next. This
    // surfaces as a failure, not as a returned refusal.
    EXPECT_THAT(failure_of([&] { erstellen(1); }), HasText("nicht an der Reihe"));
}

TEST_F(RundeErstellen, AFailedWriteLeavesEverythingAsItWas)
{
    add_sample_class(ordner, "Herren", 9);
    spielen_bis(2);
    teilnehmer_aendern([](auto& t) { t[8].fehlt = true; });
    const auto vorher = ohne_arbeitsdateien();

    for (const int runde : {2, 3}) {
        restore(vorher);
        // Makes the first write fail, then the second, and so on, until nth exceeds the number of
        // writes and the run succeeds. Nothing is restored in between, because each failed run
        // must itself leave the state unchanged.
        for (int nth = 1;; ++nth) {
            const FailingWrite failing(nth);
            if (failure_of([&] { erstellen(runde); }).isEmpty())
                break;
            ASSERT_TRUE(ohne_arbeitsdateien() == vorher) << "round " << runde << ", write " << nth;
        }
        // Eight present entrants play four games a round, so round 3 follows game 8 and ends with
        // game 12.
        EXPECT_THAT(stand(), ElementsAre(runde, 4 * runde - 4, 4 * runde));
    }
}

TEST_F(RundeErstellen, AfterACrashTheCurrentRoundIsWholeAndTheRunCanBeRepeated)
{
    add_sample_class(ordner, "Herren", 9);
    spielen_bis(2);
    teilnehmer_aendern([](auto& t) { t[0].fehlt = true; });

    std::vector<decltype(snapshot())> zwischenstaende;
    files::observe_writes([&](const QString&) { zwischenstaende.push_back(snapshot()); });
    erstellen(2);
    // The observer must be gone before the loop below, whose writes would otherwise add to the
    // vector while it is being walked.
    files::observe_writes({});
    const QString erwartet = tabelle(2);

    for (const auto& zwischenstand : zwischenstaende) {
        restore(zwischenstand);
        // The current round is read from the restored files, since it may differ between the
        // snapshots. Whichever it is, its games must agree with the opponents and sets in the
        // participants' rows.
        const int runde = stand()[0];
        const auto teilnehmer = ordner.ch_Teiln();
        for (const Spiel& spiel : ordner.runde("Herren", runde)) {
            EXPECT_EQ(teilnehmer[spiel.a.nr - 1].runde(runde).ru, spiel.b.nr);
            EXPECT_EQ(teilnehmer[spiel.a.nr - 1].runde(runde).sd, spiel.saetze_a());
        }
        EXPECT_EQ(erstellen(2), "");
        EXPECT_EQ(tabelle(2), erwartet);
    }
}

TEST(Rundenpruefung, NamesWhatARoundLacks)
{
    const std::vector<Spiel> zwei_spiele{{.spiel = 1}, {.spiel = 2}};
    EXPECT_FALSE(spiele_pruefen(zwei_spiele, 4));
    // Five entrants need two games and a bye. Both games are there but no row has game number 0,
    // so the bye is reported although the two counts agree. Six entrants need three games, and
    // there the counts differ.
    EXPECT_EQ(spiele_pruefen(zwei_spiele, 5).value().text,
              "Freilos konnte nicht vergeben werden !\n\nSoll-Spiele =  2 // Ist-Spiele =   2");
    EXPECT_EQ(spiele_pruefen(zwei_spiele, 6).value().text, "Soll-Spiele =  3 // Ist-Spiele =   2");
}

} // namespace
