/*
 * Copies a tournament to a second folder with sichern, loads it back with zurueckladen, and checks
 * what both leave behind when tables are damaged, files are missing or writes fail. The fixture
 * fills ordner with two classes, two rounds for one of them and a tournament head; stick takes the
 * backup. Most tests change ordner after the backup, so that a restore that did too much or too
 * little shows in the compared files.
 */
#include "app_shell/sicherung.h"
#include "data_store/vorgang.h"
#include "tests/support/desk_test.h"

using testing::ElementsAre;

namespace {

class SicherungTest : public DeskTest {
protected:
    SicherungTest()
    {
        // The quote and the slash put the file names to the test: the slash becomes '_', as in
        // Se'in_Sen_ru01.dbf.
        add_sample_class(ordner, "Se'in/Sen", 9);
        add_sample_class(ordner, "Damen", 10);
        add_sample_round(ordner, "Se'in/Sen");
        add_sample_round(ordner, "Se'in/Sen");
        store_head(ordner, "<erstes Turnier>");
    }

    /// With a new memo file, as in a folder that never held another tournament.
    static void store_head(const Arbeitsordner& folder, const QByteArray& head)
    {
        folder.remove("tournament.fpt");
        folder.create<Konkurrenz>(datei::tournament, std::array{Konkurrenz{.file_kopf = head}}).save();
    }

    static void damage(const QString& path) { files::replace(path, files::read(path).chopped(30)); }

    /// Lets each write of the action fail in turn; `target` must stay readable and a second run must mend it.
    static void cut_off_at_every_write(const Arbeitsordner& source, const Arbeitsordner& target,
                                       const std::function<void()>& action)
    {
        const QByteArray long_head(300, 'x');
        // Has no end condition: the loop returns when the nth write no longer takes place. With
        // six writes, passes 1 to 6 each fail one and the seventh returns.
        for (int nth = 1;; ++nth) {
            // Every pass first makes the target differ from the source, with another head, two
            // empty tables and a missing round. Otherwise the comparisons below could pass without
            // the action doing anything.
            store_head(target, long_head);
            target.create<Teilnehmer>(datei::ch_Teiln).save();
            target.create<Altersklasse>(datei::ch_Ak_ausw).save();
            target.remove("Se'in_Sen_ru02.dbf");
            {
                const FailingWrite failing(nth);
                // The backup's mark of an unfinished action is not needed to save the tournament.
                failure_of(action);
                // Asks whether the write was reached, since the action itself may succeed although
                // a write failed.
                if (!failing.happened()) {
                    // Shows that at least five writes were really made to fail.
                    EXPECT_GT(nth, 5);
                    return;
                }
            }
            // The head is the old or the new one as a whole, never a mixture.
            EXPECT_THAT(target.tournament()[0].file_kopf,
                        testing::AnyOf(long_head, QByteArray("<erstes Turnier>")));
            // The failing writes ended with the block above, so this run can finish.
            action();
            EXPECT_EQ(target.tournament().records(), source.tournament().records());
            EXPECT_EQ(target.ch_Teiln().records(), source.ch_Teiln().records());
            EXPECT_EQ(target.spiele("Se'in/Sen", 1, 2), source.spiele("Se'in/Sen", 1, 2));
        }
    }

    const Arbeitsordner stick{drive.filePath("stick")};
};

TEST_F(SicherungTest, TheBackupHoldsExactlyTheTournamentsFilesByteForByte)
{
    // The class has only two rounds, so this third table is left out of the backup.
    ordner.write_work_table<Spiel>("Se'in_Sen_ru03.dbf");
    // Written with capitals, yet the copy is expected under the name in small letters.
    ordner.write_work_table<Person>("TTR_Tabelle.DBF");
    files::replace(ordner.path_of("ttr_tabelle.cdx"), "index");
    files::replace(ordner.path_of("ch_Teiln.dbf.aBcDeF"), "left behind by a crash");
    // A missing round doesn't stop the backup; it is simply not in it.
    ordner.remove("Se'in_Sen_ru01.dbf");

    sichern(ordner, stick.path());

    const QStringList names = files::names_in(stick.path());
    EXPECT_THAT(names, ElementsAre("ch_Ak_ausw.dbf", "ch_Teiln.cdx", "ch_Teiln.dbf", "Players.dbf",
                                   "Se'in_Sen_ru02.dbf", "tournament.dbf", "tournament.fpt",
                                   "ttr_tabelle.cdx", "ttr_tabelle.dbf"));
    for (const QString& name : names)
        EXPECT_EQ(files::read(stick.path_of(name)), files::read(ordner.path_of(name))) << name.toStdString();
}

TEST_F(SicherungTest, ARestoreReplacesDamagedTablesAndLeavesWhatIsNoPartOfTheSet)
{
    sichern(ordner, stick.path());
    // The state at the time of the backup, over which the loop below puts the later contents of
    // three files that the restore must leave alone. Players.dbf is among them although a backup
    // holds it.
    auto expected = snapshot();
    add_sample_round(ordner, "Damen");
    turniername_speichern(ordner, "Herbstturnier");
    ordner.write_work_table<GemeldetePerson>(datei::Players, std::array{GemeldetePerson{.name = "Adler"}});
    for (const char* name : {"Damen_ru01.dbf", "f_vari_ch.dbf", "Players.dbf"})
        expected[name] = files::read(ordner.path_of(name));
    for (const char* name :
         {"ch_Teiln.dbf", "ch_Ak_ausw.dbf", "Se'in_Sen_ru01.dbf", "tournament.dbf", "tournament.fpt"})
        damage(ordner.path_of(name));

    EXPECT_TRUE(zurueckladen(ordner, stick.path()).empty());

    EXPECT_EQ(snapshot(), expected);
}

TEST_F(SicherungTest, ARestoreChangesNothingWhenASavedTableIsDamaged)
{
    sichern(ordner, stick.path());
    add_sample_round(ordner, "Damen");
    const auto before = snapshot();
    for (const QString name : {"ch_Teiln.dbf", "ch_Ak_ausw.dbf", "Se'in_Sen_ru02.dbf", "tournament.fpt"}) {
        const QByteArray good = files::read(stick.path_of(name));
        files::replace(stick.path_of(name), good.first(515));
        // The name is looked for without its ending, so damage to tournament.fpt may also be
        // reported under the table it belongs to.
        EXPECT_THAT(failure_of([&] { (void)zurueckladen(ordner, stick.path()); }), HasText(name.chopped(4)));
        EXPECT_EQ(snapshot(), before);
        // Put back, so that the next pass has just one damaged file.
        files::replace(stick.path_of(name), good);
    }
}

// So the tournament is never half the saved one and half the one before.
TEST_F(SicherungTest, ARestoreThatCantReplaceAFileChangesNothing)
{
    sichern(ordner, stick.path());
    add_sample_round(ordner, "Damen");
    // Stands for a file that no program may write, as `chattr +i` or a write-protected copy on Windows.
    ordner.remove("Se'in_Sen_ru02.dbf");
    files::make_folder(ordner.path_of("Se'in_Sen_ru02.dbf"));
    const auto before = snapshot();

    EXPECT_THAT(failure_of([&] { (void)zurueckladen(ordner, stick.path()); }), HasText("Se'in_Sen_ru02.dbf"));
    EXPECT_EQ(snapshot(), before);
    // A restore that was refused leaves no mark, so the next start has nothing to report.
    EXPECT_EQ(unterbrochener_vorgang(ordner), std::nullopt);
}

// Cut off while it put its files in place, a backup is finished by the restore, or refused when the folder
// takes no more.
TEST_F(SicherungTest, ARestoreFinishesABackupThatWasCutOffOrNamesIt)
{
    sichern(ordner, stick.path());
    add_sample_round(ordner, "Damen");
    const auto saved = snapshot();
    // Fails the write of this one file, so the backup stops after the class table and before the
    // round it speaks of.
    files::observe_writes([&](const QString& path) {
        if (path == stick.path_of("Damen_ru01.dbf"))
            throw FileError(path, "kann nicht geschrieben werden");
    });
    EXPECT_THAT(failure_of([&] { sichern(ordner, stick.path()); }), HasText("Damen_ru01.dbf"));
    // Takes the observer away; otherwise the later writes to this file would fail as well.
    files::observe_writes({});
    EXPECT_EQ(stick.klasse("Damen")->akt_runde, 1) << "half of it is in place";
    EXPECT_FALSE(stick.hat_runde("Damen", 1));

    const auto before = snapshot();
    {
        // The restore first has to finish the backup on the stick. While the stick takes nothing,
        // it must refuse and leave ordner alone.
        const FailingWrite stick_takes_nothing(stick.path());
        EXPECT_THAT(failure_of([&] { (void)zurueckladen(ordner, stick.path()); }),
                    HasText("wurde nicht zu Ende geschrieben"));
    }
    EXPECT_EQ(snapshot(), before);

    // Moves ordner on, so that the comparison with saved proves that the restore brought the
    // finished backup.
    add_sample_round(ordner, "Damen");
    EXPECT_TRUE(zurueckladen(ordner, stick.path()).empty());
    for (const QString name : {"ch_Teiln.dbf", "ch_Ak_ausw.dbf", "Damen_ru01.dbf"})
        EXPECT_EQ(files::read(ordner.path_of(name)), saved.at(name)) << name.toStdString();
}

TEST_F(SicherungTest, ADamagedTableNeverReplacesItsGoodCopy)
{
    files::replace(ordner.path_of(datei::ttr_tabelle), "no table");
    EXPECT_THAT(failure_of([&] { sichern(ordner, stick.path()); }), HasText("ttr_tabelle.dbf"));
    EXPECT_FALSE(stick.contains(datei::ttr_tabelle));

    add_sample_round(ordner, "Damen");
    damage(ordner.path_of("Se'in_Sen_ru02.dbf"));
    EXPECT_THAT(failure_of([&] { sichern(ordner, stick.path()); }), HasText("Se'in_Sen_ru02.dbf"));
    EXPECT_TRUE(stick.hat_runde("Damen", 1)) << "the other tables are saved all the same";
    // The good copy came with the first run, which failed over ttr_tabelle but saved the rest.
    EXPECT_EQ(stick.runde("Se'in/Sen", 2).size(), 5);
}

TEST_F(SicherungTest, WithoutASavedClassTableOurOwnNamesTheRounds)
{
    sichern(ordner, stick.path());
    stick.remove(datei::ch_Ak_ausw);
    stick.remove("Se'in_Sen_ru02.dbf");
    ordner.remove("Se'in_Sen_ru01.dbf");

    // Without the class table on the stick, the one in ordner tells which rounds to look for:
    // round 1 is loaded and round 2 is reported as missing.
    EXPECT_EQ(
        zurueckladen(ordner, stick.path()).text(),
        "ch_Ak_ausw.dbf,  \nIn Liste aufgeführt, jedoch fehlende Disz-Runde:\nSe'in_Sen_ru02.dbf,     ");
    EXPECT_TRUE(ordner.hat_runde("Se'in/Sen", 1));

    // With both class tables unusable there is no list of rounds, so only the class table itself
    // is named.
    damage(ordner.path_of(datei::ch_Ak_ausw));
    EXPECT_EQ(zurueckladen(ordner, stick.path()).text(), "ch_Ak_ausw.dbf,  ");
}

TEST_F(SicherungTest, ARunThatIsCutOffLeavesEveryTableReadableAndCanBeRepeated)
{
    sichern(ordner, stick.path());
    cut_off_at_every_write(ordner, stick, [&] { sichern(ordner, stick.path()); });
    // The roles are exchanged here: ordner is the target and the stick is the source.
    cut_off_at_every_write(stick, ordner, [&] { EXPECT_TRUE(zurueckladen(ordner, stick.path()).empty()); });
}

TEST(Sicherung, OnlyADriveLetterMakesAFloppy)
{
    for (const char* path : {"A:/", "b:/Turnier"})
        EXPECT_TRUE(liegt_auf_diskette(path)) << path;
    // A colon further back, an A without a colon and a network path don't count; the letter and
    // its colon must come first.
    for (const char* path : {"C:/a:", "/backup", "Ablage", "//a/b"})
        EXPECT_FALSE(liegt_auf_diskette(path)) << path;
}

} // namespace
