/*
 * Checks the mark file that remembers actions begun but not ended, so that the desk can be told to
 * repeat them. vorgang_beginnen() adds an action, vorgang_beenden() takes it away, and
 * unterbrochener_vorgang() words the message or returns nothing. A restore is recognised by its
 * first line alone, whatever folder follows.
 */
#include "data_store/vorgang.h"
#include "tests/support/desk_test.h"

using testing::Optional;

namespace {

class VorgangTest : public DeskTest {
protected:
    const QString mark = ordner.path_of("laufender_vorgang.txt");
};

TEST_F(VorgangTest, EachActionIsNamedUntilItIsDoneAgainWhateverTheOthersDo)
{
    vorgang_beginnen(ordner, "Restore (Laden) aus dem Verzeichnis:\nE:\\Sicherung");
    vorgang_beginnen(ordner, "\"Damen\"  wird nach: \"Herren\"  umbenannt !");
    // Replaces the restore from E: instead of adding a second one, and moves it behind the rename.
    vorgang_beginnen(ordner, "Restore (Laden) aus dem Verzeichnis:\nF:\\Stick");
    const QString both = "Beim letzten Mal wurden diese Vorgänge nicht zu Ende geführt:\n\n"
                         "\"Damen\"  wird nach: \"Herren\"  umbenannt !\n\n"
                         "Restore (Laden) aus dem Verzeichnis:\nF:\\Stick\n\n"
                         "Bitte die Vorgänge wiederholen, bevor weitergearbeitet wird !";
    EXPECT_THAT(unterbrochener_vorgang(ordner), Optional(both));
    // Asking does not use up a mark that names an action.
    EXPECT_THAT(unterbrochener_vorgang(ordner), Optional(both));

    vorgang_beenden(ordner, "\"Herren\"  wird nach: \"Damen\"  umbenannt !");
    EXPECT_THAT(unterbrochener_vorgang(ordner), Optional(both)) << "another rename";
    // Ends the restore from F: although the folder differs; the rename above had to match in its
    // names.
    vorgang_beenden(ordner, "Restore (Laden) aus dem Verzeichnis:\nG:\\");
    EXPECT_THAT(unterbrochener_vorgang(ordner),
                Optional(QString("Beim letzten Mal wurde dieser Vorgang nicht zu Ende geführt:\n\n"
                                 "\"Damen\"  wird nach: \"Herren\"  umbenannt !\n\n"
                                 "Bitte den Vorgang wiederholen, bevor weitergearbeitet wird !")));
    vorgang_beenden(ordner, "\"Damen\"  wird nach: \"Herren\"  umbenannt !");
    EXPECT_EQ(unterbrochener_vorgang(ordner), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(mark));
}

// Not ours, or not readable: a mark that names no action is named plainly once; a folder is no mark at all.
TEST_F(VorgangTest, AMarkThatNamesNoActionIsNamedPlainlyOnceAndAHugeOneOnlyByItsHead)
{
    const QByteArray huge = "Backup (Speichern) in das Verzeichnis:\nE:\\\n" + QByteArray(10'000'000, 'x');
    // The last content needs its length given, because it holds zero bytes that would end a plain
    // string.
    for (const QByteArray& content : {QByteArray(), QByteArray("  \n\n"), huge, QByteArray(10'000'000, 'x'),
                                      QByteArray("PK\x03\x04\x14\0\x08\0", 8)}) {
        files::replace(mark, content);
        const auto named = unterbrochener_vorgang(ordner);
        ASSERT_TRUE(named);
        EXPECT_LT(named->size(), 5000);
        if (content == huge) {
            EXPECT_THAT(*named, HasText("Backup (Speichern)"));
            // A named action has to be ended, while the nameless marks are gone after one message.
            vorgang_beenden(ordner, "Backup (Speichern) in das Verzeichnis:");
        } else {
            EXPECT_THAT(*named, HasText("nicht mehr feststellen"));
        }
        EXPECT_EQ(unterbrochener_vorgang(ordner), std::nullopt);
    }

    files::make_folder(mark);
    EXPECT_EQ(unterbrochener_vorgang(ordner), std::nullopt);
    // Asked twice, since a folder in the mark's place cannot be used up like a file.
    EXPECT_EQ(unterbrochener_vorgang(ordner), std::nullopt);
}

} // namespace
