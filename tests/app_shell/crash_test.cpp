// What a full disk or a crash does to the actions that write most: storing a result, creating a round,
// deleting participants, a new tournament and a restore. After each, the next start must go through, every
// table must open, and nothing that the desk saw stored may be lost.
#include "app_shell/sicherung.h"
#include "clicktt_exchange/download.h"
#include "clicktt_exchange/download_speichern.h"
#include "clicktt_exchange/neues_turnier.h"
#include "data_store/structur_pruef.h"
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
        for (const Failure& failure : arbeitsordner_vorbereiten(ordner))
            ADD_FAILURE() << failure.text().toStdString();
        for (const QString& name : files::names_in(ordner.path())) {
            if (name.endsWith(".dbf", Qt::CaseInsensitive)) {
                EXPECT_NO_THROW(xbase::Table::read(ordner.path_of(name))) << name.toStdString();
            }
        }
    }

    /// Both participants of every game with a result have it in their fields of the round, and a game
    /// without one has left no points behind, except for the one game that the crash cut through.
    int disagreeing_games(int runde) const
    {
        const auto teilnehmer = ordner.ch_Teiln();
        const auto felder = [&](int nr) {
            return std::ranges::find(teilnehmer, nr, &Teilnehmer::lfd_nr)->runde(runde);
        };
        int disagreeing = 0;
        for (const Spiel& spiel : ordner.runde("Herren", runde)) {
            if (!spiel.wird_gespielt())
                continue;
            const auto a = felder(spiel.a.nr);
            const auto b = felder(spiel.b.nr);
            const bool agrees = a.ru == spiel.b.nr && b.ru == spiel.a.nr &&
                                a.sd == spiel.saetze_a() - spiel.saetze_b() && b.sd == -a.sd &&
                                a.pp + a.pm == (spiel.saetze ? 1 : 0) && a.pp == b.pm;
            disagreeing += agrees ? 0 : 1;
        }
        return disagreeing;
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
        EXPECT_LE(disagreeing_games(1), 1);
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
        download_speichern(ordner, std::get<Download>(download_lesen(bytes)), "teilnehmer.xml");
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
    for (const Folder& killed : killed_at_every_write(new_tournament)) {
        restore(killed);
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

    for (const Folder& killed : killed_at_every_write(restore_backup)) {
        restore(killed);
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
