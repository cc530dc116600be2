// What a full disk or a crash does to the actions that write most: storing a result, creating a round,
// deleting participants, a new tournament, a backup and a restore, a merge or a rename of classes, and an
// update from click-TT with its matching by hand. After each, the next start must go through, every table
// must open, nothing that the desk saw stored may be lost, every game and its two participants must agree,
// and an action that was cut off half-way must be named until the desk has done it again.
#include "app_shell/sicherung.h"
#include "app_shell/start_up.h"
#include "clicktt_exchange/aktualisierung.h"
#include "clicktt_exchange/download.h"
#include "clicktt_exchange/handabgleich.h"
#include "clicktt_exchange/neues_turnier.h"
#include "clicktt_exchange/prueflisten.h"
#include "clicktt_exchange/upload.h"
#include "clicktt_exchange/upload_quellen.h"
#include "data_store/structur_pruef.h"
#include "data_store/vorgang.h"
#include "participants/klassen_pflege.h"
#include "participants/umbenennen.h"
#include "results_entry/ergebnis.h"
#include "results_entry/offene_runde.h"
#include "swiss_rounds/runde_erstellen.h"
#include "tests/support/desk_test.h"
#include "tests/support/sample_download.h"

#include <QDirIterator>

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

    void create_round(int runde, const QString& ak = "Herren")
    {
        ASSERT_EQ(runde_erstellen(desk, {.ak = ak, .runde = runde}, [] { return true; }), std::nullopt);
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
    /// display may fail without failing the action: it is tried again. Gives the number of failed actions.
    int fail_at_every_write(const Folder& before, const std::function<void()>& action,
                            const std::function<void()>& check)
    {
        int failures = 0;
        for (int nth = 1;; ++nth) {
            restore(before);
            bool failed = false;
            {
                const FailingWrite failing(nth);
                failed = !failure_of(action).isEmpty();
                if (!failing.happened())
                    return failures;
            }
            SCOPED_TRACE(testing::Message() << "write " << nth << " failed");
            if (failed) {
                ++failures;
                check();
            }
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
    int disagreeing_games(int runde, const QString& ak = "Herren") const
    {
        const auto teilnehmer = ordner.ch_Teiln();
        const auto felder = [&](int nr) {
            return std::ranges::find(teilnehmer, nr, &Teilnehmer::lfd_nr)->runde(runde);
        };
        int disagreeing = 0;
        for (const Spiel& spiel : ordner.runde(ak, runde)) {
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
    /// action nor as the action leaves it, and never when the action had not begun. It names it again at
    /// every start until the action has been done.
    void expect_cut_off_named(const Folder& killed, const Folder& before, const Folder& after,
                              const QString& name)
    {
        restore(killed);
        const auto named = unterbrochener_vorgang(ordner);
        if (killed == before) {
            EXPECT_EQ(named, std::nullopt);
        } else if (tournament(killed) != tournament(after)) {
            EXPECT_THAT(named.value_or(""), HasText(name));
            EXPECT_EQ(unterbrochener_vorgang(ordner), named) << "named again";
        }
    }

    /// After a failed action: the tournament is as it was, or the next start names the action.
    void expect_named_unless_unchanged(const Folder& before, const QString& name) const
    {
        if (tournament(snapshot()) != tournament(before)) {
            EXPECT_THAT(unterbrochener_vorgang(ordner).value_or(""), HasText(name));
        }
    }

    /// The action has been done again.
    void expect_nothing_named() const { EXPECT_EQ(unterbrochener_vorgang(ordner), std::nullopt); }

    /// Stores 3:1 for side A of every open game of the round, as the desk confirms one after the other.
    void enter_round(int runde, int& stored, const QString& ak = "Herren")
    {
        OffeneRunde offen(desk, *ordner.klasse(ak), runde);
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

    /// Creates and plays the rounds up to `bis` of the class, from the one after its current round.
    void play_rounds(const QString& ak, int bis)
    {
        for (int runde = std::max(ordner.klasse(ak)->akt_runde, 1); runde <= bis; ++runde) {
            if (runde > ordner.klasse(ak)->akt_runde)
                create_round(runde, ak);
            int stored = 0;
            enter_round(runde, stored, ak);
        }
    }

    /// The stored results of every round table in the working folder, whether a class lists it or not, or of
    /// those of the given classes.
    int stored_results(const QStringList& klassen = {}) const
    {
        int stored = 0;
        for (const QString& name : files::names_in(ordner.path()).filter("_ru")) {
            if (!klassen.isEmpty() && std::ranges::none_of(klassen, [&](const QString& ak) {
                    return name.startsWith(Ak_Dateiname(ak) + "_ru");
                }))
                continue;
            for (const Spiel& spiel : ordner.open<Spiel>(name))
                stored += !spiel.ist_freilos() && spiel.saetze != 0 ? 1 : 0;
        }
        return stored;
    }

    /// The games of the classes' rounds that disagree with their participants, over all classes and rounds.
    int disagreeing_games_of_all_classes() const
    {
        int disagreeing = 0;
        for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
            for (int runde = 1; runde <= klasse.akt_runde; ++runde)
                disagreeing += disagreeing_games(runde, klasse.ak);
        }
        return disagreeing;
    }

    /// The game sides of the classes' rounds whose click-TT keys are not those of their participant.
    int stale_sides() const
    {
        const auto teilnehmer = ordner.ch_Teiln();
        int stale = 0;
        const auto check = [&](const Seite& seite) {
            const auto t = std::ranges::find(teilnehmer, seite.nr, &Teilnehmer::lfd_nr);
            stale += t == teilnehmer.end() || t->player != seite.player || t->internalnr != seite.internr;
        };
        for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
            for (const Spiel& spiel : ordner.spiele(klasse.ak, 1, klasse.akt_runde)) {
                check(spiel.a);
                if (!spiel.ist_freilos())
                    check(spiel.b);
            }
        }
        return stale;
    }

    /// The files of the backup that the working folder holds now: participants, classes and listed rounds.
    Folder tournament_set() const
    {
        Folder set;
        QStringList namen{datei::ch_Teiln, datei::ch_Ak_ausw};
        for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
            for (int runde = 1; runde <= klasse.akt_runde; ++runde)
                namen += Runden_Dateiname(klasse.ak, runde);
        }
        for (const QString& name : namen)
            set[name] = files::read(ordner.path_of(name));
        return set;
    }

    struct Backup {
        QString stick;
        Folder set;      ///< As `tournament_set` gives it.
        int results = 0; ///< As `stored_results` counts them.
    };

    /// "Jungen 18" beside "Herren", both played to the given rounds and saved on a stick; then both play on.
    Backup saved_and_played_on(int herren, int jungen)
    {
        add_sample_class(ordner, "Jungen 18", 8);
        play_rounds("Herren", herren);
        play_rounds("Jungen 18", jungen);
        const Backup backup{drive.filePath("stick"), tournament_set(), stored_results()};
        files::make_folder(backup.stick);
        sichern(ordner, backup.stick);
        play_rounds("Herren", herren + 1);
        play_rounds("Jungen 18", jungen + 1);
        return backup;
    }

    /// Every file below the folder, by its path within it.
    static Folder folder_snapshot(const QString& folder)
    {
        Folder contents;
        for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            contents[QDir(folder).relativeFilePath(path)] = files::read(path);
        }
        return contents;
    }

    static void folder_restore(const QString& folder, const Folder& contents)
    {
        QDir(folder).removeRecursively();
        for (const auto& [name, content] : contents) {
            const QString path = QDir(folder).filePath(name);
            files::make_folder(QFileInfo(path).path());
            files::replace(path, content, files::Flush::no);
        }
        files::make_folder(folder);
    }

    /// An update from the download, as the desk makes it: a participant is matched by hand with the person
    /// of the same name.
    void update_from(const SampleDownload& newer)
    {
        aktualisierung_einlesen(ordner, std::get<Download>(download_lesen(newer.bytes())), "neu.xml");
        const Abgleich abgleich = teilnehmer_abgleichen(ordner);
        if (abgleich == Abgleich::von_hand) {
            Handabgleich hand(ordner);
            for (const Uebrig& person : hand.personen()) {
                for (const Uebrig& teilnehmer : hand.teilnehmer()) {
                    if (teilnehmer.name == person.name) {
                        hand.uebertragen(person, teilnehmer);
                        break;
                    }
                }
            }
        }
        aktualisierung_abschliessen(ordner, abgleich != Abgleich::fertig);
    }

    /// A tournament of eight from click-TT in its second round, with all results in, and a ninth who was
    /// typed in at the desk when `typed_in` is given and who played too.
    void played_tournament_from_download(const std::optional<SamplePerson>& typed_in)
    {
        const SampleDownload first{{{"Herren", sample_persons(1, 8)}}};
        neues_turnier_einlesen(ordner, std::get<Download>(download_lesen(first.bytes())), "teilnehmer.xml");
        turnier_aus_download(desk);
        if (typed_in) {
            auto teilnehmer = ordner.ch_Teiln();
            teilnehmer.append(
                {.lfd_nr = 9, .name = typed_in->lastname + ' ' + typed_in->firstname, .ak = "Herren"});
            teilnehmer.save();
            auto klassen = ordner.ch_Ak_ausw();
            ++klassen.find(&Altersklasse::ak, QString("Herren"))->ak_anz;
            klassen.save();
        }
        play_rounds("Herren", 2);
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
        expect_nothing_named();
    }
    fail_at_every_write(before, new_tournament, begins_again);
}

// The backup before must stay whole, or the one cut off must be finished from what it wrote, whatever the
// kill or failure. A restore from the folder then brings back one whole backup.
TEST_F(CrashTest, ABackup)
{
    const auto [stick, first, _] = saved_and_played_on(2, 1);
    const Folder second = tournament_set();
    const Folder working = snapshot();
    const Folder stick_before = folder_snapshot(stick);
    const auto back_up = [&] { sichern(ordner, stick); };

    const auto expect_one_whole_backup = [&] {
        restore(working);
        EXPECT_TRUE(zurueckladen(ordner, stick).empty());
        const Folder restored = tournament_set();
        EXPECT_TRUE(restored == first || restored == second);
        expect_a_clean_start();
        EXPECT_EQ(disagreeing_games_of_all_classes(), 0);
    };

    std::vector<std::pair<Folder, Folder>> kills;
    files::observe_writes([&](const QString&) { kills.emplace_back(folder_snapshot(stick), snapshot()); });
    back_up();
    files::observe_writes({});
    for (std::size_t i = 0; i < kills.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "killed at write " << i + 1);
        const auto& [stick_killed, working_killed] = kills[i];
        restore(working_killed);
        if (i > 0) {
            EXPECT_THAT(unterbrochener_vorgang(ordner).value_or(""), HasText(backup_vorgang));
        }
        folder_restore(stick, stick_killed);
        expect_one_whole_backup();
        folder_restore(stick, stick_killed);
        restore(working_killed);
        back_up();
        expect_nothing_named();
        EXPECT_TRUE(zurueckladen(ordner, stick).empty());
        EXPECT_EQ(tournament_set(), second);
    }

    int failures = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(testing::Message() << "write " << nth << " failed");
        folder_restore(stick, stick_before);
        restore(working);
        {
            const FailingWrite failing(nth);
            const QString failure = failure_of(back_up);
            if (!failing.happened())
                break;
            failures += failure.isEmpty() ? 0 : 1;
        }
        expect_one_whole_backup();
    }
    RecordProperty("kills", static_cast<int>(kills.size()));
    RecordProperty("failures", failures);
}

// A file of the backup before that can't be replaced is found before anything is put in its place.
TEST_F(CrashTest, ABackupThatCantReplaceAFileLeavesTheOneBeforeWhole)
{
    play_rounds("Herren", 2);
    const QString stick = drive.filePath("stick");
    files::make_folder(stick);
    sichern(ordner, stick);
    const Folder first = folder_snapshot(stick);
    play_rounds("Herren", 3);
    // Stands for a file that no program may write, as `chattr +i` or a write-protected copy on Windows.
    files::remove(QDir(stick).filePath(datei::ch_Teiln));
    files::make_folder(QDir(stick).filePath(datei::ch_Teiln));

    EXPECT_THAT(failure_of([&] { sichern(ordner, stick); }), HasText(datei::ch_Teiln));
    Folder now = folder_snapshot(stick);
    now[datei::ch_Teiln] = first.at(datei::ch_Teiln);
    EXPECT_EQ(now, first);
}

TEST_F(CrashTest, ARestore)
{
    const auto [stick, _, saved] = saved_and_played_on(1, 2);
    // A result of a saved round taken back, so that the restore brings that round table back too.
    {
        OffeneRunde offen(desk, *ordner.klasse("Jungen 18"), 1);
        offen.speichern(mit_stand(offen.spiele()[0], {}));
    }
    const Folder before = snapshot();
    const auto restore_backup = [&] { EXPECT_TRUE(zurueckladen(ordner, stick).empty()); };

    const std::vector<Folder> kills = killed_at_every_write(restore_backup);
    const Folder after = snapshot();
    for (const Folder& killed : kills) {
        expect_cut_off_named(killed, before, after, restore_vorgang + '\n' + stick);
        expect_a_clean_start();
        EXPECT_GE(stored_results(), saved);
        restore_backup();
        expect_a_clean_start();
        expect_nothing_named();
        EXPECT_EQ(ordner.klasse("Herren")->akt_runde, 1);
        EXPECT_EQ(ordner.klasse("Jungen 18")->akt_runde, 2);
        EXPECT_EQ(disagreeing_games_of_all_classes(), 0);
    }
    // Half restored, the games may disagree with their participants until the desk restores again.
    const int failures = fail_at_every_write(before, restore_backup, [&] {
        expect_named_unless_unchanged(before, restore_vorgang);
        expect_a_clean_start();
        EXPECT_GE(stored_results(), saved);
        restore_backup();
        expect_a_clean_start();
        expect_nothing_named();
        EXPECT_EQ(disagreeing_games_of_all_classes(), 0);
    });
    RecordProperty("kills", static_cast<int>(kills.size()));
    RecordProperty("failures", failures);
}

// A merge and a rename write no round table, so no result is lost by them; the merged class's next round
// replaces a table with results only once the desk has confirmed it.
TEST_F(CrashTest, AMergeOrARename)
{
    add_sample_class(ordner, "Jungen 18", 8);
    play_rounds("Herren", 2);
    play_rounds("Jungen 18", 2);
    const Folder base = snapshot();
    const int played = stored_results();

    const struct {
        const char* what;
        QString alt, neu;
        bool asks_at_round_1;
    } cases[] = {{"merge", "Jungen 18", "Herren", true}, {"rename", "Herren", "Herren A", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restore(base);
        const QString name = umbenennung(ordner, c.alt, c.neu).frage.section(u'\n', 0, 0);
        const auto merge = [&] { klasse_umbenennen(ordner, c.alt, c.neu); };
        const std::vector<Folder> killed = killed_at_every_write(merge);
        const Folder after = snapshot();
        for (const Folder& state : killed) {
            expect_cut_off_named(state, base, after, name);
            expect_a_clean_start();
            // Cut off after its last write, it is done, and the window offers nothing to repeat.
            if (tournament(state) == tournament(after))
                expect_nothing_named();
            EXPECT_EQ(stored_results(), played);
            merge();
            expect_nothing_named();
            EXPECT_EQ(ordner.teilnehmer_der_klasse(c.alt).size(), 0);
            EXPECT_EQ(ordner.klasse(c.neu).value_or(Altersklasse()).akt_runde, 0);
        }
        const int failures = fail_at_every_write(base, merge, [&] {
            expect_named_unless_unchanged(base, name);
            expect_a_clean_start();
            EXPECT_EQ(stored_results(), played);
        });

        restore(after);
        Ak_Anz_neu_zaehlen(ordner, Zaehlanlass::zusammenlegen);
        bool asked = false;
        const auto declined = runde_erstellen(desk, {.ak = c.neu, .runde = 1}, [&] {
            asked = true;
            return false;
        });
        EXPECT_EQ(asked, c.asks_at_round_1);
        EXPECT_EQ(declined.has_value(), c.asks_at_round_1);
        EXPECT_EQ(stored_results(), played);

        // Once the old class is gone, the upload holds all the old games back, so that the check list of the
        // games not taken shows them.
        Ak_Ausw_abgleichen(desk);
        const auto vergleich = upload_erstellen(std::array{Konkurrenz{.file_kopf = "<tournament>"}}, {},
                                                spiele_sammeln(ordner, {.klassen = bGruppe1(ordner)}))
                                   .vergleich;
        const auto liste = Einzelergebn_2(vergleich, PersonenNachId({}));
        int listed = 0;
        for (const report::Group& group : liste.groups) {
            for (const QStringList& row : group.rows)
                listed += row.back().startsWith("alte Runde") ? 1 : 0;
        }
        EXPECT_EQ(listed, stored_results({c.alt, c.neu}));
        RecordProperty(std::string("kills of the ") + c.what, static_cast<int>(killed.size()));
        RecordProperty(std::string("failures of the ") + c.what, failures);
    }
}

// From the download's storing to the re-keying of the last round table, in both kinds of update.
TEST_F(CrashTest, AnUpdateAndAMatchingByHand)
{
    const SamplePerson typed_in = sample_person(30);
    const struct {
        const char* what;
        std::optional<SamplePerson> typed_in;
    } cases[] = {{"update", {}}, {"matching by hand", typed_in}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        played_tournament_from_download(c.typed_in);
        const Folder before = snapshot();
        const int played = stored_results();
        // Every id is new, and a late entry comes.
        std::vector<SamplePerson> persons = sample_persons(1, 9);
        if (c.typed_in)
            persons.push_back(*c.typed_in);
        const SampleDownload newer{{{"Herren", persons}}, 40};
        const auto update = [&] { update_from(newer); };

        const std::vector<Folder> killed = killed_at_every_write(update);
        const Folder after = snapshot();
        for (const Folder& state : killed) {
            expect_cut_off_named(state, before, after, aktualisierung_vorgang);
            expect_a_clean_start();
            EXPECT_EQ(stored_results(), played);
            update();
            expect_nothing_named();
            EXPECT_EQ(stale_sides(), 0);
            EXPECT_EQ(ordner.ch_Teiln().size(), c.typed_in ? 10 : 9);
        }
        const int failures = fail_at_every_write(before, update, [&] {
            expect_named_unless_unchanged(before, aktualisierung_vorgang);
            expect_a_clean_start();
            EXPECT_EQ(stored_results(), played);
        });
        restore(after);
        EXPECT_EQ(stale_sides(), 0);
        EXPECT_EQ(disagreeing_games_of_all_classes(), 0);
        RecordProperty(std::string("kills of the ") + c.what, static_cast<int>(killed.size()));
        RecordProperty(std::string("failures of the ") + c.what, failures);
    }
}

} // namespace
