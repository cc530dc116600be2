/*
 * Drives the backup window by clicks and keys over a tournament folder on disk, then checks the
 * message boxes, the rows of the list and the files themselves. Answers to boxes are lined up
 * before the click that opens them. Taking the texts or boxes also clears them, so each check sees
 * just what came since the one before.
 */
#include "app_shell/ui/backup_window.h"
#include "app_shell/ui/start_menu.h"
#include "tests/support/window_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BackupWindowTest : public WindowTest {
protected:
    BackupWindowTest()
    {
        add_sample_class(ordner, "Herren", 9);
        show_window(window);
    }

    // Gives -1 for a name that isn't listed, which a test can use to show that a file is left out.
    int line_of(const QString& text) const
    {
        return static_cast<int>(rows_of(window, "List1").indexOf(text));
    }
    QString shown_folder() const { return row_of(window, "List1", 1); }

    // The keys must end with Tab or Enter, which closes the entry. Whether the name is taken,
    // blank or refused, the field must vanish and the list get the focus back.
    void type_folder_name(const QString& keys)
    {
        click(window, "Label_NVz");
        type(keys);
        QCoreApplication::processEvents();
        EXPECT_EQ(focused(), "List1");
        EXPECT_FALSE(control(window, "Text_MkDir").isVisible());
    }

    BackupWindow window{desk, nullptr};
    const QString copy_folder = ordner.path() + "/CH__COPY/";
};

TEST_F(BackupWindowTest, BacksUpIntoTheSubFolderAndRestoresFromItAfterAsking)
{
    press(Qt::Key_Return);
    EXPECT_THAT(take_texts(), ElementsAre("Speichern beendet !"));
    EXPECT_EQ(shown_folder(), copy_folder);

    // Added after the backup, so the working folder holds 18 participants and the copy 9: the
    // count tells whether the restore ran.
    add_sample_class(ordner, "Damen", 9);
    will_answer({QMessageBox::No});
    click(window, "Cmd_Restore");
    const SeenBox question = take_boxes().at(0);
    EXPECT_THAT(question.text, HasText("\n\n" + copy_folder + "     überspielt !!"));
    // With No preset, a hasty Enter doesn't overwrite the tournament.
    EXPECT_EQ(question.preset, QMessageBox::No);
    EXPECT_EQ(ordner.ch_Teiln().size(), 18);

    will_answer({QMessageBox::Yes});
    click(window, "Cmd_Restore");
    EXPECT_EQ(take_texts().last(), "RESTORE abgeschlossen !");
    EXPECT_EQ(ordner.ch_Teiln().size(), 9);
    // The restore must also bring the index and the display's copy back to the saved state, not
    // just the tables.
    EXPECT_TRUE(files::read(ordner.path_of(datei::ch_Teiln_index)).startsWith("lfd_nr 1 2 3 4 5 6 7 8 9\n"));
    EXPECT_EQ(xbase::Table::read(display_copy("Ext_ch_Ak_Ausw.dbf")).size(), 1);
}

TEST_F(BackupWindowTest, SaysWhenThereIsNothingToRestore)
{
    click(window, "Cmd_Restore");
    EXPECT_THAT(take_texts(),
                ElementsAre("Noch keine gespeicherten Daten im Verzeichnis:\n\n" + copy_folder));

    // This time the question comes, and even after a Yes the missing tables end the restore with
    // the 9 participants untouched.
    will_answer({QMessageBox::Yes});
    click(window, "Cmd_Restore");
    EXPECT_EQ(take_texts().last(),
              "ACHTUNG: Fehlende Dateien: \n\nch_Teiln.dbf,  ch_Ak_ausw.dbf,  \n\nRESTORE beendet !!");
    EXPECT_EQ(ordner.ch_Teiln().size(), 9);
}

TEST_F(BackupWindowTest, AFailedCopyIsNamedAndNotCalledDone)
{
    {
        // Fails only within this block, so the same click succeeds further down.
        const FailingWrite failing("ch_Ak_ausw");
        click(window, "cmd_backup");
        EXPECT_THAT(take_texts(), ElementsAre(HasText("'ch_Ak_ausw.dbf' kann nicht geschrieben werden")));
        EXPECT_EQ(shown_folder(), ordner.path() + '/');
    }
    click(window, "cmd_backup");
    EXPECT_THAT(take_texts(), ElementsAre("Speichern beendet !"));

    add_sample_class(ordner, "Damen", 9);
    // The full path hits the table in the working folder, which the restore writes, and not its
    // copy in the backup.
    const FailingWrite failing(ordner.path_of(datei::ch_Teiln));
    will_answer({QMessageBox::Yes});
    click(window, "Cmd_Restore");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("überspielt !!"),
                                          HasText("'ch_Teiln.dbf' kann nicht geschrieben werden")));
}

TEST_F(BackupWindowTest, CreatesAFolderAndBacksUpDirectlyIntoIt)
{
    will_answer({QMessageBox::Yes});
    // The outer blank is dropped and the inner ones become underscores, giving `Runde_3_neu`.
    type_folder_name(" Runde 3 neu\t");
    EXPECT_THAT(take_texts(), ElementsAre("Neues Verzeichnis:  ..\\Runde_3_neu\n\nVerzeichnis erstellen ?"));

    press(Qt::Key_Return);
    click(window, "cmd_backup");
    EXPECT_TRUE(QFileInfo::exists(ordner.path() + "/Runde_3_neu/ch_Teiln.dbf"));
}

TEST_F(BackupWindowTest, ANewFoldersNameIsNeverAPath)
{
    type_folder_name("   \n");
    EXPECT_THAT(take_texts(), IsEmpty());
    for (const QString name : {"../daneben", "..", "a\\b"}) {
        type_folder_name(name + '\n');
        EXPECT_THAT(take_texts(), ElementsAre(HasText("kein gültiger Name")));
    }
    // The tournament folder lies directly in `drive`, so `../daneben` would have ended up here.
    EXPECT_FALSE(QFileInfo::exists(drive.filePath("daneben")));
}

TEST_F(BackupWindowTest, MovesThroughFoldersAndTellsAFilesDate)
{
    QFile table(ordner.path_of(datei::ch_Teiln));
    // The file must be open for its time to be set, and `ReadWrite` keeps its content.
    ASSERT_TRUE(table.open(QIODevice::ReadWrite) &&
                table.setFileTime(QDateTime({2024, 3, 9}, {8, 5, 7}), QFile::FileModificationTime));
    click_cell(window, "List1", line_of("ch_Teiln.dbf"));
    EXPECT_EQ(text_of(window, "Label1"), "ch_Teiln.dbf    09.03.24   08:05:07");
    EXPECT_EQ(line_of("ch_Teiln.cdx"), -1);

    double_click_cell(window, "List1", line_of(".."));
    EXPECT_EQ(text_of(window, "Label1"), "");
    EXPECT_EQ(shown_folder(), drive.path() + '/');

    will_choose_file(desk.anzeige.hauptordner());
    click(window, "Cmd_LW");
    EXPECT_THAT(rows_of(window, "List1"), Contains("CH-TURNIER"));
}

TEST_F(BackupWindowTest, OpensFromTheStartMenuAndClosesWithEscape)
{
    StartMenu menu(desk);
    show_window(menu);
    // Set up before the click, because Esc has to be pressed while the backup window is open.
    will_work_in("ch_backup", [](QWidget&) { press(Qt::Key_Escape); });
    click(menu, "Backup");
}

} // namespace
