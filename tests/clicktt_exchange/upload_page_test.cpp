/*
 * Drives UploadPage the way a user does: classes and groups are chosen in its lists, an XML file
 * is written, and then the messages, the previews and the tables left in the working folder are
 * compared. The fixture first stores a sample download and then plays two classes against it, so
 * the tests start from results that the download confirms and spoil single values. Dialogs are
 * answered in advance through will_choose_file, will_answer and will_preview, which is why those
 * calls stand before the click. take_texts hands over the messages gathered so far, so what one
 * step leaves unread turns up in the next check.
 */
#include "clicktt_exchange/download_speichern.h"
#include "clicktt_exchange/ui/upload_page.h"
#include "clicktt_exchange/vergleich.h"
#include "platform_adapters/wall_clock.h"
#include "tests/support/paper_test.h"
#include "tests/support/sample_download.h"

#include <QJsonArray>
#include <QRegularExpression>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using xbase::Type;

// The order counts: CheckListsSayWhenTheyHaveNothingToShow skips the first button with mid(1) and
// expects the messages of the other four in this sequence.
const QStringList check_lists{"Cmd_Liste", "Cmd_Fehler1_Tabelle", "Cmd_Fehler2_Tabelle", "Cmd_Fehler_Ak",
                              "Cmd_Fehler_Ak2"};

/// Five men and four women from a download have played two rounds each. All results are in.
class UploadPageTest : public PaperTest {
protected:
    // The numbers run on over both classes, men 1 to 5 and women 6 to 9, in the download as well
    // as in the tables. add_played_class relies on this when it makes PLAYER6 out of number 6.
    UploadPageTest()
    {
        const SampleDownload download{{{"Herren", sample_persons(1, 5)}, {"Damen", sample_persons(6, 4)}}};
        download_speichern(ordner, std::get<Download>(download_lesen(download.bytes())), "download.xml");
        add_played_class("Herren", "Herren", 5);
        add_played_class("Da/Mä", "Damen", 4);
        show_window(page);
    }

    // Both rounds are created before change_games runs, since that opens rounds 1 and 2. The class
    // and its age group may have different names: "Da/Mä" is played here, while "Damen" is the
    // competition in the download.
    void add_played_class(const QString& ak, const QString& age_group, int count)
    {
        add_sample_class(ordner, ak, count);
        for (int runde = 1; runde <= 2; ++runde)
            add_sample_round(ordner, ak);
        change_games(ak, [&](Spiel& spiel) {
            // A test turns a game into an open one by setting this back to 0.
            spiel.saetze = 30;
            // Five men leave one bye in each round. With the byes locked, the class has two games
            // a round, and these 4 are what the tests count.
            spiel.sperr = spiel.ist_freilos();
            for (Seite* seite : {&spiel.a, &spiel.b}) {
                seite->ak_group = age_group;
                // Number 1 becomes PLAYER1 and NU1000001, the pair under which the stored download
                // knows the same person.
                seite->player = QString("PLAYER%1").arg(seite->nr);
                seite->internr = QString("NU%1").arg(1'000'000 + seite->nr);
            }
        });
    }

    // Applies the change to the games of both rounds, byes included, and saves each table, so the
    // page sees it when it next reads the folder.
    void change_games(const QString& ak, const std::function<void(Spiel&)>& change)
    {
        for (int runde = 1; runde <= 2; ++runde) {
            auto spiele = ordner.runde(ak, runde);
            std::ranges::for_each(spiele, change);
            spiele.save();
        }
    }

    /// A table of the other program, with text fields only.
    void write_table(const QString& name, const QStringList& fields, const std::vector<QStringList>& rows)
    {
        std::vector<xbase::Field> layout;
        for (const QString& field : fields)
            layout.push_back({field, Type::text, 25});
        xbase::Table table(xbase::Layout(layout), QDir(ordner.path()).filePath(name));
        for (const QStringList& values : rows) {
            const int row = table.append();
            // A row may have fewer values than the table has fields. The cells behind its last
            // value stay as append left them.
            for (int field = 0; field < values.size(); ++field)
                table.set_text({row, field}, values[field]);
        }
        table.save();
    }

    void choose_everything()
    {
        // Has to come first, because it fills the lists from which the two buttons below take
        // their entries.
        page.aufruf_click_tt();
        click(page, "Cont_Disziplin/cmdAddall");
        click(page, "Cont_Gruppe/cmdAddall");
    }

    // Returns the messages of this one upload. Pass true once the target exists: the page then
    // asks before it overwrites, the Yes is queued for that question, and mid(1) drops its text
    // from the result.
    QStringList write_upload(bool replacing = false)
    {
        will_choose_file(target);
        if (replacing)
            will_answer({QMessageBox::Yes});
        click(page, "Cmd_XML_erstellen");
        return take_texts().mid(replacing ? 1 : 0);
    }

    /// The first cells of the rows and group headings of a check list.
    QStringList listed(const QString& button, const QString& preview)
    {
        will_preview(preview);
        click(page, button);
        QStringList cells;
        for (const QString& line : lines_of(previews.back()))
            cells += line.section(u'|', 0, 0);
        cells.removeLast(); // The footer.
        // For a list of strings, indexOf wants the expression to match a whole cell, so a title
        // that merely contains "Name" is passed over. Without a heading the sum is -1 + 1 = 0 and
        // the list stays whole.
        return cells.mid(cells.indexOf(QRegularExpression("Spiel|Name")) + 1);
    }

    // As a member, the page exists before the constructor body writes any table. Tests therefore
    // call aufruf_click_tt before they read its lists.
    UploadPage page{ordner};
    const QString target = drive.filePath("Ergebnisse.xml");
};

// The cells are the class, its mark and its number of rounds. Mini has no rounds and gets no mark,
// yet does not raise the notice. The removed table of round 1 does not cost Da/Mä its mark either,
// but a single game without a result costs Herren its own.
TEST_F(UploadPageTest, MarksTheClassesWhoseResultsAreIn)
{
    add_sample_class(ordner, "Mini", 4);
    ordner.remove(Runden_Dateiname("Da/Mä", 1));
    page.aufruf_click_tt();
    EXPECT_THAT(rows_of(page, "Cont_Disziplin/List1"), ElementsAre("Da/Mä|^|2", "Herren|^|2", "Mini||0"));
    EXPECT_FALSE(control(page, "Info_fehl_Ergebn").isVisible());

    change_games("Herren", [](Spiel& s) { s.saetze = s.spiel == 1 ? 0 : s.saetze; });
    page.aufruf_click_tt();
    EXPECT_EQ(row_of(page, "Cont_Disziplin/List1", 1), "Herren||2");
    EXPECT_TRUE(control(page, "Info_fehl_Ergebn").isVisible());
}

TEST_F(UploadPageTest, WarnsOfADownloadFromAnotherDay)
{
    // The age of the download is taken from the file time of its table. Holding the clock at just
    // that time makes the test independent of the hour: no message after 0 days, one after 1 day.
    const QDateTime written = QFileInfo(ordner.path_of(datei::Spieler_ttr)).lastModified();
    wall_clock::hold_at(written);
    page.info_aktualisieren();
    EXPECT_THAT(take_texts(), IsEmpty());
    wall_clock::hold_at(written.addDays(1));
    page.info_aktualisieren();
    EXPECT_THAT(take_texts(), ElementsAre(HasText("schon erledigt ? \n\n\n\nBei Änderungen")));
}

TEST_F(UploadPageTest, WritesTheChosenClassesAndLeavesItsLogs)
{
    // No class is chosen yet, but a file is still written, with the head and the end tag alone.
    // From here on the target exists, so the later calls pass true.
    page.aufruf_click_tt();
    EXPECT_THAT(write_upload(), ElementsAre(AllOf(HasText("kein Spiel"), Not(HasText("E R L E D I G T")))));
    EXPECT_EQ(files::read(target), SampleDownload().head() + "</tournament>");

    choose_everything();
    EXPECT_THAT(write_upload(true),
                ElementsAre("E R L E D I G T  !!\n\nErgebnisse als XML-Datei fürs Click-tt gespeichert!\n\n" +
                            target));
    const QByteArray first = files::read(target);
    EXPECT_EQ(first.count("group=\"HERREN\""), 4);
    EXPECT_EQ(first.count("group=\"DA/MÄ\""), 4);

    // A repeated upload must give the same bytes and refill the log tables instead of adding to
    // them: 8 comparison rows for 8 games, not 16.
    write_upload(true);
    EXPECT_EQ(files::read(target), first);
    EXPECT_EQ(ordner.open<GemeldetePerson>(datei::Players).size(), 8);
    const QJsonObject vergleich = read_with_dbfread(ordner.path_of(datei::ak_CH_Vergleich));
    EXPECT_EQ(vergleich["fields"].toArray().size(), 48);
    EXPECT_EQ(vergleich["records"].toArray().size(), 8);
}

TEST_F(UploadPageTest, TakesOrvGroupsFromTheWorkingFolderOnly)
{
    const QStringList fields{"sperr",      "SÄTZE",      "vorrunde", "spiel",     "gruppe",   "name_b",
                             "ak_group_a", "ak_group_b", "player_a", "internr_a", "player_b", "internr_b"};
    const QStringList players{"Endrunde A1", "Birke",     "Herren",  "Herren",
                              "PLAYER1",     "NU1000001", "PLAYER5", "NU1000005"};
    // The three rows differ in what keeps a game out: 71 is complete, 72 is locked and has no
    // result, 73 belongs to a preliminary round. As 72 is locked, its 0 does not cost the group
    // its mark.
    write_table("END.DBF", fields,
                {QStringList{"", "31", "", "71"} + players, QStringList{"T", "0", "", "72"} + players,
                 QStringList{"", "13", "T", "73"} + players});
    write_table("offen.dbf", {"SÄTZE"}, {{"0"}});
    write_table("../fremd.dbf", fields, {QStringList{"", "31", "", "99"} + players});
    // "end" finds END.DBF despite its case and missing ending. "leer" has 0 in gr_sys and is not
    // listed. "weg" has no table, and "../fremd" points out of the folder, so both are listed
    // without a mark.
    write_table("tt_ausw.dbf", {"gruppe", "gr_sys"},
                {{"offen.dbf", "4"}, {"end", "12"}, {"leer", "0"}, {"weg", "6"}, {"../fremd", "6"}});

    choose_everything();
    EXPECT_THAT(rows_of(page, "Cont_Gruppe/List1"),
                ElementsAre("../fremd|6|", "end|12|^", "offen.dbf|4|", "weg|6|"));
    EXPECT_TRUE(control(page, "Info_fehl_Ergebn").isVisible());
    EXPECT_THAT(write_upload(), ElementsAre(HasText("E R L E D I G T")));
    // The 8 games of the two classes and game 71. Game 99 from the outer folder would make it 10.
    EXPECT_EQ(files::read(target).count("<match "), 9);
    EXPECT_THAT(files::read(target), HasText(R"(group="-Gruppe:  ENDRUNDE" nr="71"/></matches>)"));

    EXPECT_THAT(listed("Cmd_Liste", "Preview2_Form"), AllOf(Contains("71"), Not(Contains("73"))));
    EXPECT_THAT(take_texts(), ElementsAre(HasText("aus Vorrunden")));
}

TEST_F(UploadPageTest, TellsWhichPlayersTheDownloadDoesNotConfirm)
{
    // Number 1 gets an unknown player id, the other players on side a a wrong internal number.
    // These are two kinds of fault, and each is told in one message, before the one that reports
    // the finished upload.
    change_games("Herren", [](Spiel& s) { (s.a.nr == 1 ? s.a.player : s.a.internr) = "X"; });
    choose_everything();
    EXPECT_THAT(
        write_upload(),
        ElementsAre("Datenfehler in der Einzel-Disziplin: Herren\n\nHerren   Öztal Jörg - Weiß René\n\n"
                    "Bitte mit Click-tt XML-Teilnehmerfile aktualisieren !",
                    HasText("in den Daten vom  'KO' !"), HasText("E R L E D I G T")));
}

TEST_F(UploadPageTest, WritesNothingWithoutADownload)
{
    choose_everything();
    // Two stages of a missing download: first the tournament table is written anew without any
    // rows being passed, then the table of persons is gone. Each has its own message, and neither
    // may leave a file or a comparison table.
    ordner.write_work_table<Konkurrenz>(datei::tournament);
    EXPECT_THAT(write_upload(), ElementsAre(HasText("überhaupt noch nicht")));
    ordner.remove(datei::Spieler_ttr);
    EXPECT_THAT(write_upload(), ElementsAre(HasText("Vorgang abgebrochen !")));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(ordner.contains(datei::ak_CH_Vergleich));
}

TEST_F(UploadPageTest, UpgradesThePersonsOfAnOlderVersion)
{
    const xbase::Table current = ordner.read(datei::Spieler_ttr);
    std::vector<xbase::Field> fields = current.layout().fields();
    fields.erase(fields.begin() + current.field("type0"));
    xbase::Table older(xbase::Layout(fields), current.path());
    // Copies by field name, so the values land in the right columns although the positions behind
    // the removed field have shifted. The table has the path of the current one and replaces it on
    // save.
    older.append_by_name(current);
    older.save();
    const std::vector<SpielerTtr> before = TableOf<SpielerTtr>(current).records();

    choose_everything();
    EXPECT_THAT(write_upload(), ElementsAre(HasText("E R L E D I G T")));
    EXPECT_EQ(ordner.read(datei::Spieler_ttr).field("type0"), 22);
    EXPECT_TRUE(ordner.Spieler_ttr().records() == before);
}

TEST_F(UploadPageTest, AFailedWriteKeepsTheOlderFile)
{
    choose_everything();
    files::replace(target, "older");
    // Lets the first write fail, then the second, and so on, until an upload gets through without
    // reaching the failing one. That last upload has replaced the file, which the count after the
    // loop confirms.
    for (int nth = 1;; ++nth) {
        const FailingWrite failing(nth);
        const QStringList told = write_upload(true);
        if (!failing.happened())
            break;
        EXPECT_THAT(told, ElementsAre(HasText("kann nicht geschrieben werden")));
        EXPECT_EQ(files::read(target), "older");
        // After a failure the comparison table is absent or empty, so the check lists cannot speak
        // of games that never reached the file.
        EXPECT_TRUE(!ordner.contains(datei::ak_CH_Vergleich) ||
                    ordner.read(datei::ak_CH_Vergleich).size() == 0);
    }
    EXPECT_EQ(files::read(target).count("<match "), 8);
}

TEST_F(UploadPageTest, CheckListsSayWhenTheyHaveNothingToShow)
{
    // No comparison table exists yet, and the click stays silent. With a table that no upload has
    // filled, the user is asked to write the file again.
    click(page, "Cmd_Liste");
    EXPECT_THAT(take_texts(), IsEmpty());
    ordner.write_work_table<Vergleichsspiel>(datei::ak_CH_Vergleich);
    click(page, "Cmd_Fehler_Ak");
    EXPECT_THAT(take_texts(), ElementsAre("Bitte XML-Datei neu erstellen !"));

    choose_everything();
    write_upload();
    for (const QString& button : check_lists.mid(1))
        click(page, button);
    EXPECT_THAT(take_texts(),
                ElementsAre(HasText("die nicht übernommen"), "Keine Spieler ohne Click-tt_Daten.",
                            HasText("verschiedenen Altersklassen"), HasText("Alle Altersklassen")));
}

TEST_F(UploadPageTest, CheckListsShowWhyGamesWereLeftOut)
{
    // Games 1 and 3 are those of number 1, who was entered by hand. The women 6 and 8 meet in game 1.
    change_games("Herren", [](Spiel& s) {
        // The new side has neither ids nor an age group, while its opponent keeps his. In the
        // women's game below both sides lose theirs, which the two lists on age groups tell apart.
        s.a = s.a.nr == 1 ? Seite{.nr = 1, .name = "Von Hand"} : s.a;
        s.saetze = s.spiel == 4 ? 0 : s.saetze;
    });
    change_games("Da/Mä", [](Spiel& s) {
        if (s.spiel == 1) {
            s.a = {.nr = 6, .name = "Zeder"};
            s.b = {.nr = 8, .name = "Äsche"};
        }
    });
    choose_everything();
    write_upload();

    // This list and the next share out the 8 games: 4 went up and 4 were left out, among them game
    // 4 of the men for its missing result.
    EXPECT_THAT(listed("Cmd_Liste", "Preview2_Form"), ElementsAre("Da/Mä", "2", "3", "4", "Herren", "2"));
    EXPECT_THAT(listed("Cmd_Fehler1_Tabelle", "Preview2_Form"),
                ElementsAre("Da/Mä", "1", "Herren", "1", "3", "4"));
    // Persons, not games: "Von Hand" appears once for his two games, and "Äsche" is sorted as if
    // written with A.
    EXPECT_THAT(listed("Cmd_Fehler2_Tabelle", "PreviewForm"),
                ElementsAre("Da/Mä", "Äsche", "Zeder", "Herren", "Von Hand"));
    // Game 1 of the women is missing here because two empty age groups do not differ. The next
    // list includes it.
    EXPECT_THAT(listed("Cmd_Fehler_Ak", "PreviewForm"), ElementsAre("Herren", "1", "3"));
    EXPECT_THAT(listed("Cmd_Fehler_Ak2", "Preview2_Form"), ElementsAre("Da/Mä", "1", "Herren", "1", "3"));
}

// Escape must leave the help open. It closes when Enter presses its button or when another window
// becomes active.
TEST_F(UploadPageTest, HelpClosesByItsButtonOrWithTheFocus)
{
    will_work_in("Form_Info", [](QWidget& help) {
        press(Qt::Key_Escape);
        EXPECT_TRUE(help.isVisible());
        type("\n");
    });
    click(page, "Image1");

    will_work_in("Form_Info", [](QWidget& help) {
        QWidget other_program;
        other_program.show();
        other_program.activateWindow();
        // The change of the active window arrives through the event loop, so the test has to wait
        // for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !help.isVisible(); }));
    });
    click(page, "Image1");
}

} // namespace
