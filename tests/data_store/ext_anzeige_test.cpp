/*
 * Checks the copies of tables that a separate results display reads from a shared folder.
 * alles_auffrischen renews them at the start, and the copier Ext_xy_Speichern writes single ones
 * after an action, told by dx_gruppe which table is meant. Copies are read back with dbfread where
 * an outside program's view matters, and their names and file times show what was written and what
 * was left alone. The last tests make writes fail and let two programs and a reader work on the
 * folder at once.
 */
#include "tests/support/desk_test.h"

#include <QJsonArray>

#include <atomic>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AnzeigeTest : public DeskTest {
protected:
    // The class names are chosen for their pitfalls: one has an apostrophe and a slash, which
    // becomes _ in file names, and "A_rund" contains the "_ru" that also introduces the number of
    // a round.
    AnzeigeTest()
    {
        add_sample_class(ordner, "Se'in/Sen", 5);
        add_sample_class(ordner, "A_rund", 2);
        add_sample_class(ordner, "A", 2);
        add_sample_round(ordner, "Se'in/Sen");
        add_sample_round(ordner, "A_rund");
    }

    QStringList copies() const { return files::names_in(desk.anzeige.anzeigeordner()); }

    // The name has to be set for each call, because ch_speichern empties dx_gruppe when it is
    // done.
    void hand_over(const QString& name)
    {
        desk.Ext_xy_Speichern.dx_gruppe = name;
        desk.Ext_xy_Speichern.ch_speichern();
    }
};

TEST_F(AnzeigeTest, TheStartRenewsEveryCopyForAnOutsideReader)
{
    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer[0].deleted = true;
    teilnehmer[1].fehlt = true;
    teilnehmer.save();
    auto runde = ordner.runde("Se'in/Sen", 1);
    runde[0].saetze = 31;
    runde[0].satz[0] = Satz{9, 11};
    runde.save();
    // A round whose table is missing gets no copy and counts as no failure. The extract of its
    // class is still written.
    ordner.remove("A_rund_ru01.dbf");

    desk.anzeige.alles_auffrischen();

    EXPECT_THAT(failed_copies, IsEmpty());
    EXPECT_THAT(copies(),
                testing::UnorderedElementsAre("Ext_ch_Teiln.dbf", "Ext_ch_Ak_Ausw.dbf", "Ext_Pfad__z__ch.dbf",
                                              "Ext_Se'in_Sen_ru01.dbf", "Ext_CH_Se'in_Sen.dbf",
                                              "Ext_CH_A_rund.dbf", "Ext_CH_A.dbf"));
    // The display reads each copy with the fields of its source, names, types and widths alike.
    const std::pair<QString, QString> quellen[] = {
        {"Ext_ch_Teiln.dbf", datei::ch_Teiln},     {"Ext_ch_Ak_Ausw.dbf", datei::ch_Ak_ausw},
        {"Ext_Pfad__z__ch.dbf", datei::f_vari_ch}, {"Ext_Se'in_Sen_ru01.dbf", "Se'in_Sen_ru01.dbf"},
        {"Ext_CH_Se'in_Sen.dbf", datei::ch_Teiln}, {"Ext_CH_A_rund.dbf", datei::ch_Teiln},
        {"Ext_CH_A.dbf", datei::ch_Teiln},
    };
    // Each field is compared as name, type and width in one string, so a change in the layout of a
    // source shows up here as well.
    for (const auto& [kopie, quelle] : quellen) {
        QStringList felder;
        const xbase::Table tabelle = ordner.read(quelle);
        for (const xbase::Field& feld : tabelle.layout().fields())
            felder +=
                feld.name + ' ' + QChar(static_cast<char>(feld.type)) + ' ' + QString::number(feld.width);
        EXPECT_EQ(read_with_dbfread(display_copy(kopie))["fields"].toVariant().toStringList(), felder)
            << kopie.toStdString();
    }
    EXPECT_EQ(read_with_dbfread(display_copy("Ext_ch_Teiln.dbf"))["deleted"].toArray().size(), 1);
    // The classes have 5 + 2 + 2 = 9 entries. The copy of the whole table keeps the deleted one as
    // a deleted row, which leaves 8 records.
    EXPECT_EQ(read_with_dbfread(display_copy("Ext_ch_Teiln.dbf"))["records"].toArray().size(), 8);
    EXPECT_EQ(read_with_dbfread(display_copy("Ext_ch_Ak_Ausw.dbf"))["records"][0]["AK"], "Se'in/Sen");
    EXPECT_EQ(read_with_dbfread(display_copy("Ext_Pfad__z__ch.dbf"))["records"][0]["DATEN"],
              R"(C:\EXTERNE_v_ERGEBNISANZEIGE\CH-TURNIER)");

    const QJsonObject auszug = read_with_dbfread(display_copy("Ext_CH_Se'in_Sen.dbf"));
    // The extract of a class drops the deleted entry altogether: 5 - 1 = 4 rows. The first is
    // therefore the second entry, who is marked as absent, and the last has the bye of round 1.
    EXPECT_EQ(auszug["records"].toArray().size() + auszug["deleted"].toArray().size(), 4);
    EXPECT_EQ(auszug["records"][0]["FEHLT"], true);
    EXPECT_EQ(auszug["records"][3]["FREILOS"], "01");

    const QJsonObject spiele = read_with_dbfread(display_copy("Ext_Se'in_Sen_ru01.dbf"));
    EXPECT_EQ(spiele["records"][0]["SÄTZE"], 31);
    // A set is stored as two numbers of two places each, so 9:11 becomes " 911".
    EXPECT_EQ(spiele["records"][0]["SATZ_1"], " 911");
    EXPECT_EQ(spiele["records"][0]["NAME_A"], "Öztal Jörg");

    desk.anzeige.leeren();
    EXPECT_THAT(copies(), ElementsAre("Ext_Pfad__z__ch.dbf"));
}

TEST_F(AnzeigeTest, TheCopierTakesTheClassBeforeTheLastRoundPart)
{
    // With an empty dx_gruppe nothing is copied.
    desk.Ext_xy_Speichern.ch_speichern();
    EXPECT_THAT(copies(), IsEmpty());

    // Must be split at the last "_ru". A split at the first would give class "A", which exists
    // too, so the mistake would yield a wrong extract and not an error.
    hand_over("A_rund_ru01.dbf");

    EXPECT_THAT(copies(), ElementsAre("Ext_A_rund_ru01.dbf", "Ext_CH_A_rund.dbf"));
    EXPECT_EQ(TableOf<Teilnehmer>(xbase::Table::read(display_copy("Ext_CH_A_rund.dbf")))[0].ak, "A_rund");
    EXPECT_TRUE(ordner.contains("mSave.dbf"));
    EXPECT_TRUE(desk.Ext_xy_Speichern.dx_gruppe.isEmpty());

    desk.Ext_xy_Speichern.dx_gruppe = "ch_Ak_ausw";
    desk.Ext_xy_Speichern.ch_ausw_speichern();
    EXPECT_THAT(copies(), testing::UnorderedElementsAre("Ext_A_rund_ru01.dbf", "Ext_ch_Ak_Ausw.dbf",
                                                        "Ext_CH_A_rund.dbf"));
}

// The display sees a new time of change where the start found something new. After an action every copy
// of it is written, whether it changed or not.
TEST_F(AnzeigeTest, TheStartLeavesTheCopiesThatHoldTheSameAndTheCopierWritesAll)
{
    desk.anzeige.alles_auffrischen();
    const QDateTime long_ago(QDate(2020, 1, 1), QTime(12, 0));
    // Names the copies written since the last call and sets all of them back to the old time, so
    // each call starts a new count.
    const auto renewed = [&] {
        QStringList names;
        for (const QString& name : copies()) {
            QFile copy(display_copy(name));
            if (copy.fileTime(QFileDevice::FileModificationTime) != long_ago)
                names += name;
            EXPECT_TRUE(copy.open(QIODevice::ReadWrite) &&
                        copy.setFileTime(long_ago, QFileDevice::FileModificationTime));
        }
        return names;
    };
    // Called for its reset alone; the names are not needed here.
    renewed();
    auto runde = ordner.runde("Se'in/Sen", 1);
    runde[0].saetze = 30;
    runde.save();

    desk.anzeige.alles_auffrischen();
    // The start compares contents: of all the copies, the one whose source has changed is written.
    EXPECT_THAT(renewed(), ElementsAre("Ext_Se'in_Sen_ru01.dbf"));
    EXPECT_EQ(read_with_dbfread(display_copy("Ext_Se'in_Sen_ru01.dbf"))["records"][0]["SÄTZE"], 30);

    // Nothing has changed since, yet the copier writes its copies all the same.
    hand_over("A_rund_ru01.dbf");
    desk.anzeige.klassen_kopieren();
    EXPECT_THAT(renewed(), testing::UnorderedElementsAre("Ext_A_rund_ru01.dbf", "Ext_CH_A_rund.dbf",
                                                         "Ext_ch_Ak_Ausw.dbf"));
    EXPECT_THAT(failed_copies, IsEmpty());
}

TEST_F(AnzeigeTest, TheCopierTriesThreeTimesAndThenNamesWhatFailed)
{
    {
        // The second write fails once and the next attempt succeeds, so no name is reported. The
        // braces end this failure before the lasting one begins.
        const FailingWrite once(2);
        hand_over("A_rund_ru01.dbf");
        EXPECT_THAT(failed_copies, IsEmpty());
    }
    const FailingWrite always("Ext_");
    hand_over("A_rund_ru01.dbf");
    desk.Ext_xy_Speichern.dx_gruppe = "ch_Ak_ausw";
    desk.Ext_xy_Speichern.ch_ausw_speichern();
    desk.anzeige.klassen_kopieren();

    // Three attempts each for the round, the extract of its class and the list of classes;
    // klassen_kopieren stops after two and adds no name to the list below.
    EXPECT_EQ(always.failures(), 3 + 3 + 3 + 2);
    EXPECT_THAT(failed_copies, ElementsAre("A_rund_ru01.dbf", "Ext_CH_A_rund.dbf", "ch_Ak_ausw"));
}

// Two programs in two working folders may feed one display. Each renews the same copies again and again,
// while the display reads them: it must find every copy whole, and neither program may lose one.
TEST_F(AnzeigeTest, TwoProgramsThatShareTheDisplayFolderNeverSpoilEachOthersCopies)
{
    QStringList failed_elsewhere;
    // Has its own working folder but the same display folder, and it collects its failures in a
    // list of its own, so the two threads never append to the same one.
    const Desk other(drive.filePath("anderes_turnier"), drive.path(),
                     [&](const QString& name) { failed_elsewhere += name; });
    files::make_folder(other.ordner.path());
    ASSERT_THAT(arbeitsordner_vorbereiten(other.ordner), IsEmpty());
    // Seven entries here against two in the first program: the copies differ in length, so a
    // mixture of both would not read as a whole table.
    add_sample_class(other.ordner, "A_rund", 7);
    add_sample_round(other.ordner, "A_rund");

    constexpr int renewals = 300;
    const auto renew = [](FormExtSpeichern& copier) {
        for (int i = 0; i < renewals; ++i) {
            copier.dx_gruppe = "A_rund_ru01.dbf";
            copier.ch_speichern();
        }
    };
    FormExtSpeichern other_copier(other.anzeige);
    std::atomic<bool> done = false;
    // Needs no lock: the display thread alone changes it, and it is read after join.
    int unreadable = 0;
    std::thread display([&] {
        while (!done) {
            for (const char* name : {"Ext_A_rund_ru01.dbf", "Ext_CH_A_rund.dbf"}) {
                // Until the first renewal a copy may not exist, which is no fault. Once it does,
                // it must be readable at any moment, even between this test and the read.
                if (QFileInfo::exists(display_copy(name)) &&
                    !attempt_each({[&] { xbase::Table::read(display_copy(name)); }}).empty())
                    ++unreadable;
            }
        }
    });
    std::thread other_program([&] { renew(other_copier); });
    renew(desk.Ext_xy_Speichern);
    other_program.join();
    // Set after both programs have finished, so the display keeps reading during all the renewals.
    done = true;
    display.join();

    EXPECT_EQ(unreadable, 0);
    EXPECT_THAT(failed_copies, IsEmpty());
    EXPECT_THAT(failed_elsewhere, IsEmpty());
    // Temporary files must not stay behind in the shared folder.
    EXPECT_THAT(files::names_in(desk.anzeige.anzeigeordner()).filter(".tmp"), IsEmpty());
}

} // namespace
