/*
 * Runs the program from its start to the Escape that ends it, and checks what this does to the
 * tournament folder and the display folder and which boxes appear. A test first arranges the
 * files, then calls start_and_end, and last reads the texts that were collected. Taking the texts
 * also empties the collection, so a second run in the same test is judged by its own boxes. The
 * menu's keys and the wording for several failures are tested directly, without a run.
 */
#include "app_shell/start_up.h"
#include "app_shell/ui/program.h"
#include "app_shell/ui/start_menu.h"
#include "data_store/vorgang.h"
#include "tests/support/window_test.h"

#include <QDateTime>
#include <QLockFile>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class ProgramTest : public WindowTest {
protected:
    // The Escape has to be arranged before run_program, which comes back only when the menu has
    // ended. The result is 0 for a normal run. The display folder is made below drive, the second
    // argument.
    int start_and_end(const QString& folder)
    {
        will_work_in("Form_Start", [](QWidget&) { press(Qt::Key_Escape); });
        return run_program(folder, drive.path());
    }
};

TEST_F(ProgramTest, FirstStartCreatesTablesAndCopiesAndTheEndRemovesWorkFiles)
{
    const QString folder = drive.filePath("neu");
    files::make_folder(folder);
    // Without the display folder the start has to make it and its tables itself.
    QDir(desk.anzeige.hauptordner()).removeRecursively();
    // One work file is in capitals, so the removal may not depend on case. tmp_Teilnehmer.dbf is
    // there afterwards although its name begins like tmp_Teiln, so matching by that beginning
    // would be wrong.
    for (const char* name : {"tmp_Teiln.dbf", "TMP_TEILN.cdx", "tmp_PStruc.dbf", "tmp_Teilnehmer.dbf"})
        files::replace(folder + '/' + name, "");

    EXPECT_EQ(start_and_end(folder), 0);

    EXPECT_THAT(take_texts(), IsEmpty());
    // The list has no schweizer_system.lock, so a normal end takes its lock away too.
    EXPECT_THAT(files::names_in(folder),
                ElementsAre("ak_xcode.dbf", "ch_Ak_ausw.dbf", "ch_Teiln.cdx", "ch_Teiln.dbf", "f_vari_ch.dbf",
                            "gnd_dbf.ch", "gnd_g_ch.dbf", "gnd_Player.dbf", "Players.dbf",
                            "tmp_Teilnehmer.dbf", "tournament.dbf", "tournament.fpt"));
    EXPECT_THAT(files::names_in(drive.filePath("EXTERNE_v_ERGEBNISANZEIGE/CH-TURNIER")),
                ElementsAre("Ext_ch_Ak_Ausw.dbf", "Ext_ch_Teiln.dbf", "Ext_Pfad__z__ch.dbf"));
}

TEST_F(ProgramTest, TheMenuTakesTheKeysInTheOrderOfItsButtonsAndEscEndsIt)
{
    // The entries stand in the expected tab order: the loop compares the focus with the name and
    // then presses Tab.
    const struct {
        const char* name;
        QString tooltip;
        bool picture;
    } buttons[] = {
        {"Command1", "", true},
        {"Cmd_Gruppen_erstellen",
         "Neue Runde einer Disziplin erstellen, Schiri-Zettel drucken, Spiele-Liste drucken.", false},
        {"Cmd_Hpt", "ohne Barcode-Scanner", false},
        {"cmd_Beenden", "", true},
        {"Backup", "Daten speichern / zurückladen.", true},
        {"Cmd_Neues_Turnier",
         "altes Turnier löschen  - Daten laden aus Click-tt XML-Datei  - Daten für Uplink "
         "nach Click-tt aufbereiten.",
         true},
        {"Cmd_Hpt_BarCode",
         "Wenn ein Bar-Code Laser angeschlossen ist, sind hier einige Vorsichtsmaßnahmen mit "
         "integriert, da Bar-Code Laser sonst jede vorhandene Eingabe, die den Fokus besitzen "
         "überschreiben.  (Schiri-Zettel mit eingeschaltetem Button \"BarCode\" ausdrucken ! )",
         false},
    };
    StartMenu menu(desk);
    show_window(menu);
    for (const auto& [name, tooltip, picture] : buttons) {
        EXPECT_EQ(focused(), name);
        EXPECT_EQ(control<QWidget>(menu, name).toolTip(), tooltip) << name;
        EXPECT_EQ(!control<QAbstractButton>(menu, name).icon().isNull(), picture) << name;
        EXPECT_FALSE(text_of(menu, name).contains(u'&')) << name;
        press(Qt::Key_Tab);
    }

    // Only three pictures lead to the table editor, and only with Ctrl and Alt alone.
    click(menu, "welo1", Qt::RightButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // The click before had Shift as one key too many; here Alt is missing.
    click(menu, "zarnquet1_z", Qt::RightButton, Qt::ControlModifier);
    service_gesture(menu, "ch_flagge0");
    // A table editor that had opened would be the active window now.
    EXPECT_TRUE(menu.isActiveWindow());

    press(Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
    // Escape would reject a plain QDialog, but this menu counts it as a normal end.
    EXPECT_EQ(menu.result(), QDialog::Accepted);
}

TEST_F(ProgramTest, WarnsOnceAboutBlanksInThePath)
{
    const QString folder = drive.filePath("mein neues Turnier");
    files::make_folder(folder);
    start_and_end(folder);
    // The suggested path has '_' for both blanks, and a single text is expected for the two.
    EXPECT_THAT(take_texts(), ElementsAre(HasText("'_'\n" + drive.filePath("mein_neues_Turnier/") + "\n\n")));
}

TEST_F(ProgramTest, ADamagedTableIsNamedAndKeptAndTheMenuStillOpens)
{
    add_sample_class(ordner, "Herren", 9);
    // Without its last 300 bytes the table is shorter than its header says.
    const QByteArray truncated = files::read(ordner.path_of("ch_Teiln.dbf")).chopped(300);
    files::replace(ordner.path_of("ch_Teiln.dbf"), truncated);

    start_and_end(ordner.path());

    EXPECT_THAT(take_texts(), ElementsAre(HasText("'ch_Teiln.dbf' ist beschädigt")));
    // The damaged bytes must stay as they were, so the start may neither mend the table nor put an
    // empty one in its place.
    EXPECT_EQ(files::read(ordner.path_of("ch_Teiln.dbf")), truncated);
}

TEST_F(ProgramTest, ADisplayFolderThatCannotBeMadeDoesNotStopTheStart)
{
    QDir(desk.anzeige.hauptordner()).removeRecursively();
    // A file under the folder's name makes creating the folder fail.
    files::replace(desk.anzeige.hauptordner(), "a file in the way");
    EXPECT_EQ(start_and_end(ordner.path()), 0);
    EXPECT_THAT(take_texts(), ElementsAre(HasText("CH-TURNIER")));
}

TEST_F(ProgramTest, ASecondRunIsRefusedButTheLockOfADeadOneIsNot)
{
    const QString path = ordner.path_of("schweizer_system.lock");
    QLockFile first_run(path);
    ASSERT_TRUE(first_run.tryLock());
    // No Escape is arranged here, because a refused run must end without showing the menu.
    EXPECT_NE(run_program(ordner.path(), drive.path()), 0);
    EXPECT_THAT(take_texts(), ElementsAre(HasText("läuft bereits")));

    // Read while the lock is held, because unlock() deletes the file.
    const QByteArray lock = files::read(path);
    // The shell prints its own process id and ends, which gives the id of a process that no longer
    // runs.
    const QByteArray dead_process = run_tool("sh", {"-c", "echo $$"}).trimmed();
    first_run.unlock();
    // The process id is the first line of a lock file, so only that line is exchanged and the rest
    // stays genuine. The second case is a lock file with nothing in it.
    for (const QByteArray& left_behind : {dead_process + lock.mid(lock.indexOf('\n')), QByteArray()}) {
        files::replace(path, left_behind);
        EXPECT_EQ(start_and_end(ordner.path()), 0);
    }
}

// A lock copied from a CD or made unchangeable can't be removed, though the folder can be written. The lock
// here is a folder, which the system can't remove either.
TEST_F(ProgramTest, ALockThatCantBeRemovedIsNamedAndTheStartGoesOn)
{
    // With something inside, the folder can't go even by a call that removes empty folders.
    files::make_folder(ordner.path() + "/schweizer_system.lock/inside");
    EXPECT_EQ(start_and_end(ordner.path()), 0);
    EXPECT_THAT(take_texts(),
                ElementsAre(AllOf(HasText("'schweizer_system.lock' kann nicht geschrieben werden"),
                                  Not(HasText("läuft bereits")))));
}

TEST_F(ProgramTest, TheStartRemovesTheDraftsThatCutOffWritesLeft)
{
    const QString display = desk.anzeige.anzeigeordner();
    files::make_folder(display);
    files::make_folder(ordner.path_of("CH__COPY"));
    // Two kinds of names are drafts: ~neu_ with eight hex digits and .tmp, and a table's name with
    // six random characters behind it. They are looked for in the tournament folder, in CH__COPY
    // and in the display folder.
    const QStringList drafts{ordner.path_of("~neu_0badc0de.tmp"), ordner.path_of("ch_Teiln.dbf.a1B2c3"),
                             ordner.path_of("CH__COPY") + "/Herren_ru01.dbf.Zz9yX8",
                             display + "/~neu_12345678.tmp"};
    // Each of these differs from a draft in one point: "fresh" is not eight hex digits, Brief.doc
    // is no table, and ~neu_87654321.tmp keeps its new file time.
    const QStringList kept{ordner.path_of("~neu_fresh.tmp"), ordner.path_of("Brief.doc.a1B2c3"),
                           display + "/~neu_87654321.tmp"};
    for (const QString& path : drafts + kept) {
        files::replace(path, "draft");
        if (!path.endsWith("87654321.tmp")) {
            QFile file(path);
            // setFileTime works only on an open file.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
    }
    start_and_end(ordner.path());
    for (const QString& path : drafts)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// A crash leaves its lock behind, and a folder that can't be written keeps it. The lock here is a folder,
// which the system can't remove either.
TEST_F(ProgramTest, AFolderThatCantBeWrittenGivesOneBoxThatNamesEveryFile)
{
    add_sample_class(ordner, "Herren", 9);
    for (const bool left_lock : {false, true}) {
        if (left_lock)
            files::make_folder(ordner.path() + "/schweizer_system.lock/inside");
        {
            // Writes fail only inside this block. The lock folder of the second pass must be made
            // before it, or making it would fail too.
            const FailingWrite read_only(ordner.path());
            EXPECT_EQ(start_and_end(ordner.path()), 0);
        }
        const QStringList texts = take_texts();
        // Stops the test here, since texts[0] is read next.
        ASSERT_EQ(texts.size(), 1) << texts.join("\n---\n").toStdString();
        // The sentence about the whole folder is expected exactly when a lock was left behind; the
        // single files are named in both passes.
        EXPECT_EQ(texts[0].startsWith("In das Verzeichnis kann nicht geschrieben werden !"), left_lock);
        for (const char* name : {"gnd_dbf.ch", "gnd_Player.dbf", "ch_Teiln.cdx", "ak_xcode.dbf"})
            EXPECT_THAT(texts[0], HasText(QString("'") + name + "' kann nicht geschrieben werden"));
        EXPECT_THAT(texts[0], Not(HasText("läuft bereits")));
    }
}

TEST(StartFailuresText, AsksAboutOneFileOrAboutSeveral)
{
    const FileError held("/t/ch_Teiln.dbf", "kann nicht gelöscht werden",
                         "Ist sie in einem anderen Programm geöffnet ?");
    const FileError also_held("/t/ch_Ak_ausw.dbf", "kann nicht gelöscht werden",
                              "Ist sie in einem anderen Programm geöffnet ?");
    EXPECT_EQ(start_failures_text(std::vector<Failure>{held}, std::nullopt), held.text());
    // held is passed twice but named once. With two files left, the question changes from "Ist
    // sie" to "Sind sie", and the folder they share comes once at the end.
    EXPECT_EQ(start_failures_text(std::vector<Failure>{held, also_held, held}, std::nullopt),
              "Die Datei 'ch_Teiln.dbf' kann nicht gelöscht werden !\n"
              "Die Datei 'ch_Ak_ausw.dbf' kann nicht gelöscht werden !\n\n"
              "Sind sie in einem anderen Programm geöffnet ?\n\n"
              "Verzeichnis:  " +
                  QDir::toNativeSeparators("/t"));
}

TEST_F(ProgramTest, AnActionThatWasCutOffIsNamedAtEveryStartUntilItIsDone)
{
    // Begun and not ended, which is the state a crash would leave.
    vorgang_beginnen(ordner, "Restore (Laden) aus dem Verzeichnis:\nE:\\Sicherung");
    start_and_end(ordner.path());
    const std::vector<SeenBox> boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Beim letzten Mal wurde dieser Vorgang nicht zu Ende geführt:\n\n"
                             "Restore (Laden) aus dem Verzeichnis:\nE:\\Sicherung\n\n"
                             "Bitte den Vorgang wiederholen, bevor weitergearbeitet wird !");
    EXPECT_EQ(boxes[0].title, "ACHTUNG:");

    // The second start must name the action again, as showing the box doesn't settle it.
    start_and_end(ordner.path());
    EXPECT_THAT(take_texts(), ElementsAre(HasText("E:\\Sicherung")));
    // Ends the same kind of action with another folder, and that settles it too: a restore from F:
    // makes up for the one from E: that was cut off.
    vorgang_beenden(ordner, "Restore (Laden) aus dem Verzeichnis:\nF:\\anderswo");
    start_and_end(ordner.path());
    EXPECT_THAT(take_texts(), IsEmpty());
}

} // namespace
