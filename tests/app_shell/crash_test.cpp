// What a full disk or a crash does to the actions that write most: storing a result, creating a round,
// deleting participants, a new tournament and a restore. After each, the next start must go through, every
// table must open, nothing that the desk saw stored may be lost, every game and its two participants must
// agree, and an action that was cut off half-way must be named.
#include "app_shell/sicherung.h"
#include "app_shell/start_up.h"
#include "clicktt_exchange/download.h"
#include "clicktt_exchange/neues_turnier.h"
#include "data_store/structur_pruef.h"
#include "data_store/vorgang.h"
#include "results_entry/ergebnis.h"
#include "results_entry/offene_runde.h"
#include "swiss_rounds/runde_erstellen.h"
#include "tests/support/desk_test.h"
#include "tests/support/sample_download.h"

using testing::IsEmpty;

namespace {

using Folder = std::map<QString, QByteArray>;

class CrashTest : public DeskTest {
protected:
    CrashTest()
    {
        add_sample_class(ordner, "Herren", 9);
        create_round(1);
    }

    void create_round(int runde)
    {
        ASSERT_EQ(runde_erstellen(desk, {.ak = "Herren", .runde = runde}, [] { return true; }), std::nullopt);
    }

    /// The folder as a process that is killed just before each write or removal of the action leaves it.
    std::vector<Folder> killed_at_every_write(const std::function<void()>& action)
    {
        std::vector<Folder> states;
        files::observe_writes([&](const QString&) { states.push_back(snapshot()); });
        action();
        files::observe_writes({});
        return states;
    }

    /// Runs the action with its n-th write failing, for n = 1, 2, 3 … until it has no n-th write, each time
    /// from `before`. `check` looks at the folder that each failed action leaves. A copy for the results
    /// display may fail without failing the action: it is tried again.
    void fail_at_every_write(const Folder& before, const std::function<void()>& action,
                             const std::function<void()>& check)
    {
        for (int nth = 1;; ++nth) {
            restore(before);
            bool failed = false;
            {
                const FailingWrite failing(nth);
                failed = !failure_of(action).isEmpty();
                if (!failing.happened())
                    return;
            }
            SCOPED_TRACE(testing::Message() << "write " << nth << " failed");
            if (failed)
                check();
        }
    }

    /// What the next start finds: the folder is prepared without a failure, and every table opens.
    void expect_a_clean_start() const
    {
        for (const Failure& failure : start_up(desk))
            ADD_FAILURE() << failure.text().toStdString();
        for (const QString& name : files::names_in(ordner.path())) {
            if (name.endsWith(".dbf", Qt::CaseInsensitive)) {
                EXPECT_NO_THROW(xbase::Table::read(ordner.path_of(name))) << name.toStdString();
            }
        }
    }

    /// The games whose participants don't hold the row's result in their fields of the round: won, lost,
    /// the set difference and the ball difference of the single sets. An open game leaves them empty; the
    /// bye counts 3:0 once it is scored.
    int disagreeing_games(int runde) const
    {
        const auto teilnehmer = ordner.ch_Teiln();
        const auto felder = [&](int nr) {
            return std::ranges::find(teilnehmer, nr, &Teilnehmer::lfd_nr)->runde(runde);
        };
        int disagreeing = 0;
        for (const Spiel& spiel : ordner.runde("Herren", runde)) {
            const int saetze = spiel.saetze_a() - spiel.saetze_b();
            int baelle = 0;
            for (const auto& satz : spiel.satz)
                baelle += satz && spiel.saetze != 0 ? satz->a - satz->b : 0;
            const Teilnehmer::Runde a{spiel.b.nr, saetze > 0, saetze < 0, saetze, baelle};
            const Teilnehmer::Runde b{spiel.a.nr, saetze<0, saetze> 0, -saetze, -baelle};
            const bool agrees = felder(spiel.a.nr) == a && (spiel.ist_freilos() || felder(spiel.b.nr) == b);
            disagreeing += agrees ? 0 : 1;
        }
        return disagreeing;
    }

    /// The files of the tournament, without the mark of an unfinished action.
    static Folder tournament(Folder folder)
    {
        std::erase_if(folder, [](const auto& file) { return file.first.endsWith(".txt"); });
        return folder;
    }

    /// The next start names the action whenever a kill left the tournament neither as it was before the
    /// action nor as the action leaves it, and never when the action had not begun.
    void expect_cut_off_named(const Folder& killed, const Folder& before, const Folder& after,
                              const QString& name)
    {
        restore(killed);
        const auto named = unterbrochener_vorgang(ordner);
        if (killed == before) {
            EXPECT_EQ(named, std::nullopt);
        } else if (tournament(killed) != tournament(after)) {
            EXPECT_THAT(named.value_or(""), HasText(name));
        }
        EXPECT_EQ(unterbrochener_vorgang(ordner), std::nullopt) << "named once";
    }

    /// Stores 3:1 for side A of every open game of the round, as the desk confirms one after the other.
    void enter_round(int runde, int& stored)
    {
        OffeneRunde offen(desk, *ordner.klasse("Herren"), runde);
        for (const Spiel& spiel : std::vector(offen.spiele()))
            if (spiel.ist_offen()) {
                offen.speichern(mit_stand(spiel, {3, 1}));
                ++stored;
            }
    }

    int results(int runde) const
    {
        const auto spiele = ordner.runde("Herren", runde);
        return static_cast<int>(std::ranges::count_if(spiele, [](const Spiel& s) { return s.saetze == 31; }));
    }
};

TEST_F(CrashTest, StoringAResult)
{
    const Folder before = snapshot();
    int confirmed = 0;
    std::vector<int> confirmed_at_write;
    std::vector<Folder> killed;
    files::observe_writes([&](const QString&) {
        confirmed_at_write.push_back(confirmed);
        killed.push_back(snapshot());
    });
    enter_round(1, confirmed);
    files::observe_writes({});
    ASSERT_EQ(confirmed, 4);

    for (std::size_t i = 0; i < killed.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "killed at write " << i + 1);
        restore(killed[i]);
        expect_a_clean_start();
        EXPECT_GE(results(1), confirmed_at_write[i]);
        EXPECT_EQ(disagreeing_games(1), 0);
        int again = 0;
        enter_round(1, again);
        EXPECT_EQ(results(1), 4);
        EXPECT_EQ(disagreeing_games(1), 0);
    }

    const auto enter = [&] {
        confirmed = 0;
        enter_round(1, confirmed);
    };
    fail_at_every_write(before, enter, [&] {
        expect_a_clean_start();
        EXPECT_EQ(results(1), confirmed);
        EXPECT_EQ(disagreeing_games(1), 0);
    });
}

// Each way of storing a result, from each state that a game can be in, killed at every write, with a write
// failing at every write, and with a display folder that takes no copy.
TEST_F(CrashTest, StoringACorrectionOrTakingAResultBack)
{
    const Satz drei_eins[] = {{11, 8}, {7, 11}, {11, 9}, {11, 3}};
    const Satz andere_drei_eins[] = {{11, 5}, {11, 13}, {12, 10}, {11, 7}};
    const Satz drei_zwei[] = {{11, 8}, {7, 11}, {11, 9}, {3, 11}, {11, 6}};
    using Ergebnis = std::function<Spiel(const Spiel&)>;
    const auto getippt = [](Stand stand) -> Ergebnis {
        return [=](const Spiel& s) { return mit_stand(s, stand); };
    };
    const auto satzweise = [](std::span<const Satz> saetze) -> Ergebnis {
        return [=](const Spiel& s) { return mit_saetzen(s, saetze); };
    };
    const struct {
        const char* what;
        std::optional<Ergebnis> stored;
        Ergebnis next;
    } cases[] = {
        {"an open game, typed", {}, getippt({3, 1})},
        {"an open game, set by set", {}, satzweise(drei_eins)},
        {"a typed result corrected", getippt({3, 1}), getippt({1, 3})},
        {"a typed result taken back", getippt({3, 1}), getippt({})},
        {"a set-by-set result corrected by a typed score", satzweise(drei_eins), getippt({2, 3})},
        {"a set-by-set result taken back", satzweise(drei_eins), getippt({})},
        {"a set-by-set result given other sets", satzweise(drei_eins), satzweise(andere_drei_eins)},
        {"a typed result corrected set by set", getippt({1, 3}), satzweise(drei_zwei)},
    };

    const Folder base = snapshot();
    const auto store = [this](const Ergebnis& ergebnis) {
        OffeneRunde offen(desk, *ordner.klasse("Herren"), 1);
        offen.speichern(ergebnis(offen.spiele()[0]));
    };
    const auto row = [this] {
        const Spiel erstes = OffeneRunde(desk, *ordner.klasse("Herren"), 1).spiele()[0];
        return ordner.runde("Herren", 1)[erstes.recno - 1];
    };
    int kills = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restore(base);
        if (c.stored)
            store(*c.stored);
        const Folder before = snapshot();
        const Spiel shown = row();
        const Spiel next = c.next(shown);

        for (const Folder& killed : killed_at_every_write([&] { store(c.next); })) {
            ++kills;
            restore(killed);
            expect_a_clean_start();
            EXPECT_TRUE(row() == shown || row() == next);
            EXPECT_EQ(disagreeing_games(1), 0);
        }
        fail_at_every_write(
            before, [&] { store(c.next); },
            [&] {
                expect_a_clean_start();
                EXPECT_EQ(row(), shown);
                EXPECT_EQ(disagreeing_games(1), 0);
            });

        restore(before);
        {
            const FailingWrite display("CH-TURNIER");
            store(c.next);
        }
        EXPECT_EQ(row(), next);
        EXPECT_EQ(disagreeing_games(1), 0);
    }
    RecordProperty("states", static_cast<int>(std::size(cases)));
    RecordProperty("kills", kills);
}

TEST_F(CrashTest, CreatingARound)
{
    int stored = 0;
    enter_round(1, stored);
    const Folder before = snapshot();
    const auto round_2 = [this] { create_round(2); };

    for (const Folder& killed : killed_at_every_write(round_2)) {
        restore(killed);
        expect_a_clean_start();
        EXPECT_EQ(results(1), 4);
        const int current = ordner.klasse("Herren")->akt_runde;
        EXPECT_TRUE(ordner.hat_runde("Herren", current)) << "the current round has its table";
        create_round(2);
        EXPECT_EQ(disagreeing_games(2), 0);
    }

    fail_at_every_write(before, round_2, [&] {
        expect_a_clean_start();
        EXPECT_EQ(ordner.klasse("Herren")->akt_runde, 1);
        EXPECT_EQ(results(1), 4);
    });
}

TEST_F(CrashTest, DeletingParticipants)
{
    const auto delete_marked = [this] {
        auto teilnehmer = ordner.ch_Teiln();
        teilnehmer[0].deleted = teilnehmer[1].deleted = true;
        teilnehmer.pack();
        teilnehmer.save();
    };
    const Folder before = snapshot();
    for (const Folder& killed : killed_at_every_write(delete_marked)) {
        restore(killed);
        expect_a_clean_start();
        EXPECT_THAT(ordner.ch_Teiln().size(), testing::AnyOf(9, 7));
    }
    fail_at_every_write(before, delete_marked, [&] {
        expect_a_clean_start();
        EXPECT_EQ(ordner.ch_Teiln().size(), 9);
    });
}

TEST_F(CrashTest, ANewTournament)
{
    const QByteArray bytes = SampleDownload{{{"Jungen 13", sample_persons(1, 5)}}}.bytes();
    const auto new_tournament = [&] {
        neues_turnier_einlesen(ordner, std::get<Download>(download_lesen(bytes)), "teilnehmer.xml");
        turnier_aus_download(desk);
    };
    // The old tournament may be half gone; the desk begins the new one again, as the guide says.
    const auto begins_again = [&] {
        expect_a_clean_start();
        new_tournament();
        EXPECT_EQ(ordner.ch_Teiln().size(), 5);
        EXPECT_THAT(files::names_in(ordner.path()).filter("_ru"), IsEmpty());
    };
    const Folder before = snapshot();
    const std::vector<Folder> kills = killed_at_every_write(new_tournament);
    const Folder after = snapshot();
    for (const Folder& killed : kills) {
        expect_cut_off_named(killed, before, after, neu_aus_download);
        begins_again();
    }
    fail_at_every_write(before, new_tournament, begins_again);
}

TEST_F(CrashTest, ARestore)
{
    int stored = 0;
    enter_round(1, stored);
    const QString stick = drive.filePath("stick");
    files::make_folder(stick);
    sichern(ordner, stick);
    create_round(2);
    const Folder before = snapshot();
    const auto restore_backup = [&] { EXPECT_TRUE(zurueckladen(ordner, stick).empty()); };

    const std::vector<Folder> kills = killed_at_every_write(restore_backup);
    const Folder after = snapshot();
    for (const Folder& killed : kills) {
        expect_cut_off_named(killed, before, after, "Restore (Laden) aus dem Verzeichnis:\n" + stick);
        expect_a_clean_start();
        EXPECT_EQ(results(1), 4);
        restore_backup();
        expect_a_clean_start();
        EXPECT_EQ(ordner.klasse("Herren")->akt_runde, 1);
    }
    fail_at_every_write(before, restore_backup, [&] {
        expect_a_clean_start();
        EXPECT_EQ(results(1), 4);
    });
}

} // namespace
