/*
 * Writes, changes and damages small tables on disk and checks what can be read back, partly
 * through an outside reader. A Table works in memory: changes reach the file only with save, and
 * Table::read starts again from the file. Several tests make a write fail or open the same file
 * twice, to show that what was stored before survives. Many offsets and lengths follow from the
 * fixture's layout, so a change to its columns affects them too.
 */
#include "platform_adapters/xbase/header.h"
#include "tests/support/desk_test.h"

#include <QJsonArray>
#include <QtEndian>

#include <sys/resource.h>

#include <csignal>

using namespace xbase;
using testing::ElementsAre;

namespace {

class TableTest : public DeskTest {
protected:
    // These serve as column numbers and must stay in the order of the layout in table_of.
    enum { name, zahl, ja, tag };

    // Returns a table with one record per name that is not saved yet. A record takes 21 bytes: the
    // deletion mark, then 8 + 3 + 1 + 8 for the fields.
    Table table_of(const QStringList& names) const
    {
        Table table(Layout({{"name", Type::text, 8},
                            {"GRÖßE", Type::number, 3},
                            {"ja", Type::flag, 1},
                            {"tag", Type::date, 8}}),
                    path);
        for (const QString& text : names)
            table.set_text({table.append(), name}, text);
        return table;
    }

    // Reads the file afresh, so changes in a Table that was not saved do not show.
    QStringList names_on_disk() const
    {
        const Table table = Table::read(path);
        QStringList names;
        for (int row = 0; row < table.size(); ++row)
            names += table.text({row, name});
        return names;
    }

    const QString path = ordner.path_of("probe.dbf");
};

TEST_F(TableTest, AnOutsideReaderSeesWhatWasWritten)
{
    Table table = table_of({"Weiß €ć und mehr", "weg", "neu", "nein"});
    table.set_number({0, zahl}, -99);
    table.set_flag({0, ja}, true);
    table.set_flag({3, ja}, true);
    table.set_flag({3, ja}, false);
    table.set_date({0, tag}, {2003, 1, 19});
    table.set_deleted(1, true);
    table.save();

    const QByteArray file = files::read(path);
    EXPECT_EQ(file[0], 0x30);
    // The header takes 32 bytes, each of the four fields another 32, then come the end mark and
    // 263 further bytes: 424 in all.
    EXPECT_EQ(qFromLittleEndian<quint16>(file.constData() + 8), 32 + 4 * 32 + 1 + 263);
    EXPECT_EQ(file[28], 0) << "claims neither index nor memo";

    const QJsonObject seen = read_with_dbfread(path);
    EXPECT_EQ(seen["encoding"], "cp1252");
    EXPECT_EQ(seen["fields"], (QJsonArray{"NAME C 8", "GRÖßE N 3", "JA L 1", "TAG D 8"}));
    // The text is cut to its 8 characters, "Weiß €ć " with a blank at the end. The ć is not in the
    // code page and becomes a question mark, and the reader drops the blank.
    EXPECT_EQ(seen["records"][0],
              (QJsonObject{{"NAME", "Weiß €?"}, {"GRÖßE", -99}, {"JA", true}, {"TAG", "2003-01-19"}}));
    EXPECT_EQ(seen["deleted"][0]["NAME"], "weg");
    // The reader keeps deleted records apart, so these are the rows "neu" and "nein", numbers 2
    // and 3 in the table.
    for (const int row : {1, 2})
        EXPECT_EQ(seen["records"][row]["JA"], false) << "a new record and a cleared flag hold false";
}

TEST_F(TableTest, AnOlderTablesBlankFlagReadsAndIsCopiedAsFalse)
{
    Table older = table_of({"alt"});
    older.set_bytes({0, ja}, " ");
    older.save();
    EXPECT_FALSE(Table::read(path).flag({0, ja}));

    Table copy(older.layout(), ordner.path_of("kopie.dbf"));
    copy.append_by_name(older);
    copy.save();
    // The outside reader would not report a blank as false, so the copy must hold a written false
    // and not the blank itself.
    EXPECT_EQ(read_with_dbfread(copy.path())["records"][0]["JA"], false);
}

TEST_F(TableTest, ANumberThatDoesNotFitIsAnErrorAndChangesNothing)
{
    Table table = table_of({"a"});
    table.set_number({0, zahl}, 999);
    // The field is three characters wide and the minus sign takes one of them: -99 fits, while
    // -100 needs four, as 1000 does.
    for (const int number : {1000, -100})
        EXPECT_THAT(failure_of([&] { table.set_number({0, zahl}, number); }), HasText("'probe.dbf'"));
    EXPECT_EQ(table.number({0, zahl}), 999);
}

TEST_F(TableTest, RefusesDamagedFiles)
{
    table_of({"a", "b"}).save();
    const QByteArray good = files::read(path);
    const auto with = [&](int offset, const QByteArray& bytes) {
        return QByteArray(good).replace(offset, bytes.size(), bytes);
    };
    // The file has two records of 21 bytes behind a header of 424. Byte 4 is the lowest of the
    // record count and byte 7 its highest, which makes the number negative; byte 10 begins the
    // record length. The 264 letters cover the end mark and all that follows it in the header.
    // Twelve bytes before the end lies the number of the second record, as only its flag and date
    // come behind it.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"header cut", good.left(100)},
        {"record cut", good.chopped(2)},
        {"count too high", with(4, "\x03")},
        {"count negative", with(7, "\xFF")},
        {"record length wrong", with(10, "\x05")},
        {"fields without end", with(32 + 4 * 32, QByteArray(264, 'x'))},
        {"letters in a number", with(good.size() - 12, "x")},
    };
    for (const auto& [what, bytes] : cases) {
        files::replace(path, bytes);
        // Reading a number as well lets the damage come to light either on opening or when the
        // field is read.
        EXPECT_THAT(failure_of([&] {
                        Table::read(path).number({1, zahl});
                    }),
                    HasText("'probe.dbf' ist beschädigt"))
            << what;
    }
}

TEST_F(TableTest, ReadsATableFromOutsideThroughItsOwnHeader)
{
    const Layout layout(
        {{"ID", Type{'I'}, 4}, {"ZEIT", Type{'T'}, 8}, {"TTR", Type::number, 7, 2}, {"Name", Type::text, 5}});
    // Builds a header without the 263 bytes at its end, so the records start earlier, at 32 + 4 *
    // 32 + 1 = 161. That length has to be entered at offset 8, or the reader would look for the
    // record in the wrong place.
    QByteArray file = Header::encode(layout, 1).chopped(263);
    file[0] = 0x03;
    qToLittleEndian<quint16>(file.size(), file.data() + 8);
    // The record starts with a blank as its deletion mark. The next four bytes are a binary
    // number, lowest byte first: 7 + 1 * 256 = 263. The explicit length keeps the two zero bytes,
    // at which a plain string would end.
    files::replace(path, file + QByteArray(" \x07\x01\0\0", 5) + "12345678" + "1534.00" + "J\xF6rg ");

    const Table table = Table::read(path);
    EXPECT_EQ(table.number({0, table.field("id")}), 263);
    EXPECT_EQ(table.number({0, table.field("ttr")}), 1534);
    EXPECT_EQ(table.text({0, table.field("NAME")}), "Jörg");
    EXPECT_THAT(failure_of([&] { table.field("Verein"); }), HasText("'probe.dbf' hat kein Feld 'Verein'"));
}

TEST_F(TableTest, AnAppendThatIsCutOffLeavesTheOldTable)
{
    // Lets the first write fail, then the second and so on, until a save gets through with no
    // failure. Each round begins with a fresh table, saved before the failure is armed.
    for (int nth = 1;; ++nth) {
        table_of({"a"}).save();
        Table table = Table::read(path);
        table.set_text({table.append(), name}, u"b");
        const FailingWrite failing(nth);
        failure_of([&] { table.save(); });
        if (!failing.happened())
            break;
        EXPECT_THAT(names_on_disk(), ElementsAre("a"));
    }
    EXPECT_THAT(names_on_disk(), ElementsAre("a", "b"));
}

/// The system itself refuses the bytes here, as it does on a full disk.
TEST_F(TableTest, ATableThatFindsNoRoomLeavesTheOldOne)
{
    table_of({"alt"}).save();
    const auto before = snapshot();
    Table larger = table_of({"eins", "zwei", "drei"});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // 100 bytes do not even hold the header. The hard limit stays as it was, because an ordinary
    // process could not raise it again.
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const files::Flush flush : {files::Flush::to_disk, files::Flush::no}) {
        setrlimit(RLIMIT_FSIZE, &tight);
        const QString failure = failure_of([&] { larger.save_whole(flush); });
        // The limit holds for the whole process, so it is lifted before the checks, which may
        // write output themselves.
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_THAT(failure, HasText("kann nicht geschrieben werden"));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(TableTest, SavingWritesOnlyTheChangedRecords)
{
    table_of({"a", "b", "c"}).save();
    // Both are read before either is saved. The second still holds the old "a" and would bring it
    // back if it wrote all of its records.
    Table first = Table::read(path);
    Table second = Table::read(path);
    first.set_text({0, name}, u"A");
    second.set_text({2, name}, u"C");
    first.save();
    second.save();
    EXPECT_THAT(names_on_disk(), ElementsAre("A", "b", "C"));

    second = Table::read(path);
    second.set_deleted(0, true);
    // The empty record goes in before "C". Packing then removes the deleted "A", which leaves "b",
    // the empty one and "C".
    second.insert(2);
    second.pack();
    second.save();
    EXPECT_THAT(names_on_disk(), ElementsAre("b", "", "C"));
}

TEST_F(TableTest, MemosKeepEveryByteAndSurviveACrashBetweenTheTwoFiles)
{
    const auto store = [&](const QByteArray& content) {
        Table table(Layout({{"kopf", Type::memo, 4}}), path);
        table.set_bytes({table.append(), 0}, content);
        table.save();
    };
    // Seven bytes, repeated to 210, among them a zero byte, a line break and a blank at the end,
    // which would be lost if the content were treated as text.
    const QByteArray old_content = QByteArray("\0\xC3\x84 \r\n ", 7).repeated(30);
    store(old_content);
    {
        // The write to the table fails while the memo file is a separate one. The old table must
        // still find its old content there, so new content must not overwrite it.
        const FailingWrite failing("probe.dbf");
        failure_of([&] { store("neu"); });
    }
    EXPECT_EQ(Table::read(path).bytes({0, 0}), old_content);

    store("neu");
    EXPECT_EQ(Table::read(path).bytes({0, 0}), "neu");
    ordner.remove("probe.fpt");
    EXPECT_THAT(failure_of([&] { Table::read(path).bytes({0, 0}); }), HasText(".fpt"));
}

} // namespace
