/*
 * Checks the tables of the work folder: their layouts and file names, the structure check that
 * renews them, and the sort orders of the participants. Tests damage or age a table on disk, run
 * structur_pruef() or arbeitsordner_vorbereiten(), and then read the folder afresh to compare.
 * change_layout() supplies the aged tables by rewriting a file with a changed field list. An empty
 * list from the check means that it had nothing to report.
 */
#include "data_store/ordnung.h"
#include "tests/support/desk_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TabellenTest = DeskTest;

/// Rewrites a table with other fields, keeping the records.
void change_layout(const QString& path, const std::function<void(std::vector<xbase::Field>&)>& change)
{
    const auto old = xbase::Table::read(path);
    std::vector<xbase::Field> fields = old.layout().fields();
    change(fields);
    xbase::Table changed(xbase::Layout(fields), path);
    // Values move by field name, so the callback may drop or replace a field without shifting the
    // contents of the others.
    changed.append_by_name(old);
    changed.save();
}

TEST_F(TabellenTest, TheLayoutsHaveTheSizesThatOtherProgramsRelyOn)
{
    const std::tuple<QString, int, int> layouts[] = {
        {datei::ch_Teiln, 80, 262}, {datei::ch_Ak_ausw, 14, 36},  {datei::gnd_dbf, 43, 283},
        {datei::f_vari_ch, 3, 216}, {datei::gnd_Player, 23, 410}, {datei::tournament, 15, 891},
        {datei::Players, 4, 64},    {datei::gnd_g_ch, 7, 56},     {datei::ak_xcode, 5, 40},
    };
    for (const auto& [name, fields, record_length] : layouts) {
        const xbase::Table table = ordner.read(name);
        EXPECT_EQ(table.layout().size(), fields) << name.toStdString();
        EXPECT_EQ(table.layout().record_length(), record_length) << name.toStdString();
    }
    EXPECT_EQ(ordner.read(datei::ch_Teiln).layout()[39], (xbase::Field{"PP04", xbase::Type::number, 4}));
}

TEST(Dateinamen, AClassCodeIsNeverAPathOrAPattern)
{
    // Blanks at the ends go, inner ones stay, the slash becomes an underscore and the round gets
    // two digits.
    EXPECT_EQ(Runden_Dateiname(" Se'in/Sen ", 2), "Se'in_Sen_ru02.dbf");
    EXPECT_EQ(Runden_Dateiname("Mäd. 19", 10), "Mäd. 19_ru10.dbf");
    EXPECT_EQ(Ak_Dateiname("--> o.ctt"), "--_ o.ctt");
    EXPECT_EQ(Ak_Dateiname("../\\:*?\"<|\x01x"), ".._________x");
}

TEST_F(TabellenTest, FileNamesIgnoreCaseAndStayInTheFolder)
{
    // The saves below must find the table under its upper-case name. If they looked for the exact
    // spelling, a file system that tells case apart would end up with two tables.
    QFile::rename(ordner.path_of(datei::ch_Teiln), ordner.path() + "/CH_TEILN.DBF");
    add_sample_class(ordner, "Damen", 2);
    ordner.ch_Teiln().save_whole();
    EXPECT_THAT(files::names_in(ordner.path()).filter("teiln.dbf", Qt::CaseInsensitive),
                ElementsAre("CH_TEILN.DBF"));
    for (const char* name : {"../x.dbf", "..", "a\\b", ""})
        EXPECT_THROW(ordner.path_of(name), Failure) << name;
}

TEST_F(TabellenTest, AnOlderLayoutIsCarriedOverWithItsRecordsMarksAndMemos)
{
    add_sample_class(ordner, "Damen", 3);
    auto teilnehmer = ordner.ch_Teiln();
    // The deletion mark and the negative number are there so that the comparison of the records
    // covers more than plain sample values.
    teilnehmer[1].deleted = true;
    teilnehmer[2].runde(4).bd = -12;
    teilnehmer.save();
    auto konkurrenzen = ordner.tournament();
    konkurrenzen.append({.file_kopf = "<tournament> \n"});
    konkurrenzen.save();
    for (const QString& name : {datei::ch_Teiln, datei::ch_Ak_ausw, datei::tournament})
        change_layout(ordner.path_of(name), [](auto& fields) { fields.pop_back(); });
    // Taken after all three tables have lost their last field, so each pass of the loop starts
    // from the same old folder.
    const auto older = snapshot();

    // Whichever write fails, the next check finds every record.
    for (int nth = 1, failures = 1; failures > 0; ++nth) {
        restore(older);
        {
            // The nth write fails, and the check must report as many failures as were caused. Once
            // nth exceeds the number of writes none fails, failures becomes 0 and the loop ends.
            // The inner block ends the disturbance before the second check.
            const FailingWrite failing(nth);
            failures = static_cast<int>(structur_pruef(ordner).size());
            EXPECT_EQ(failures, failing.failures());
        }
        EXPECT_THAT(structur_pruef(ordner), IsEmpty());
        // A field takes 32 bytes in the header, so a table still lacking its last field would have
        // a shorter one.
        EXPECT_EQ(ordner.read(datei::ch_Teiln).header_length(), 2856);
        EXPECT_EQ(ordner.ch_Teiln().records(), teilnehmer.records());
        EXPECT_EQ(ordner.klasse("Damen")->ak_anz, 3);
        EXPECT_EQ(ordner.tournament()[0].file_kopf, "<tournament> \n");
    }
}

TEST_F(TabellenTest, AFieldThatWeDoNotKnowKeepsItsBytes)
{
    add_sample_class(ordner, "Damen", 1);
    change_layout(ordner.path_of(datei::ch_Teiln), [](auto& fields) {
        // The count of fields stays the same; the last known field gives way to one that the
        // program has no name for.
        fields.back() = {"eigen", xbase::Type::text, 5};
    });
    xbase::Table raw = ordner.read(datei::ch_Teiln);
    raw.set_text({0, raw.field("eigen")}, u"bleib");
    raw.save();
    EXPECT_THAT(structur_pruef(ordner), IsEmpty());

    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer[0].name = "Neu";
    teilnehmer.save();
    EXPECT_EQ(ordner.read(datei::ch_Teiln).text({0, raw.field("eigen")}), "bleib");

    // The save before this passed although the table has no such column. Once the record carries a
    // value for it, saving must fail rather than lose the value.
    teilnehmer[0].j = "P";
    EXPECT_THAT(failure_of([&] { teilnehmer.save(); }), HasText("kein Feld 'j'"));
}

TEST_F(TabellenTest, TheCheckRenewsTheAgeGroupsAndKeepsTheSettings)
{
    ordner.create<AkXcode>(datei::ak_xcode).save();
    turniername_speichern(ordner, "Alt");
    // Saved twice, so that the check has to leave the later name in force.
    turniername_speichern(ordner, "Frühjahrs-Cup");

    EXPECT_THAT(arbeitsordner_vorbereiten(ordner), IsEmpty());

    ASSERT_EQ(ordner.ak_xcode().size(), 125);
    EXPECT_EQ(ordner.ak_xcode()[106].ak, byttv_marke);
    EXPECT_EQ(ordner.f_vari_ch().size(), 2);
    EXPECT_EQ(turniername(ordner), "Frühjahrs-Cup");
    EXPECT_EQ(einstellung(ordner, "PFAD"), R"(C:\EXTERNE_v_ERGEBNISANZEIGE\CH-TURNIER)");
}

TEST_F(TabellenTest, TheCheckWritesTheEightOrdersAndTheTableClaimsNoIndex)
{
    add_sample_class(ordner, "Damen", 4);
    ordner.remove(datei::ch_Teiln_index);
    EXPECT_THAT(structur_pruef(ordner), IsEmpty());

    const QList<QByteArray> tags = files::read(ordner.path_of(datei::ch_Teiln_index)).trimmed().split('\n');
    const QByteArrayList names{"lfd_nr", "name", "verein", "ak", "ttr", "geb_jahr", "internalnr", "bilanz"};
    ASSERT_EQ(tags.size(), names.size());
    for (int tag = 0; tag < names.size(); ++tag) {
        QByteArray expected = names[tag];
        // The index file counts records from 1, reihenfolge() from 0. The names above must stand
        // in the order of the Ordnung values, because the loop casts its counter to that type.
        for (const int position : reihenfolge(ordner.ch_Teiln().records(), Ordnung(tag)))
            expected += ' ' + QByteArray::number(position + 1);
        EXPECT_EQ(tags[tag], expected);
    }
    // In a FoxPro header this bit announces a structural index. It must stay clear even though an
    // index file has just been written.
    constexpr int flags = 28, has_index = 0x01;
    EXPECT_EQ(files::read(ordner.path_of(datei::ch_Teiln))[flags] & has_index, 0);
}

TEST(Ordnung, SortsByEachTag)
{
    const std::vector<Teilnehmer> teilnehmer{
        {.lfd_nr = 30,
         .name = "zobel",
         .verein = "tv",
         .ak = "A",
         .ttr = "987",
         .bilanz = " 9:1",
         .s_dif = -5},
        {.lfd_nr = 4, .name = "Öl", .verein = "TV", .ak = "A", .ttr = "", .bilanz = "10:0"},
        {.lfd_nr = 100,
         .name = "Otto",
         .verein = "SV",
         .ak = "A",
         .ttr = "1200",
         .bilanz = " 9:1",
         .s_dif = -2},
        {.lfd_nr = 7, .name = "ZOBEL", .verein = "DJK", .ak = "B", .ttr = "987"},
    };
    // Numbers sort by value: 4, 7, 30, 100. As text, 100 would come first.
    EXPECT_THAT(reihenfolge(teilnehmer, Ordnung::lfd_nr), ElementsAre(1, 3, 0, 2));
    // Ö sorts like O, so "Öl" precedes "Otto"; "zobel" and "ZOBEL" tie and keep their sequence.
    EXPECT_THAT(reihenfolge(teilnehmer, Ordnung::name), ElementsAre(1, 2, 0, 3));
    EXPECT_THAT(reihenfolge(teilnehmer, Ordnung::verein), ElementsAre(3, 2, 1, 0));
    // Within class A the clubs SV, TV, tv decide; by name "Öl" would lead.
    EXPECT_THAT(reihenfolge(teilnehmer, Ordnung::ak), ElementsAre(2, 1, 0, 3));
    // Highest rating first, by value, since as text "987" would beat "1200". The empty rating
    // comes last.
    EXPECT_THAT(reihenfolge(teilnehmer, Ordnung::ttr), ElementsAre(2, 3, 0, 1));
    // Within class A, 10:0 leads and the two 9:1 follow by set difference, -2 before -5.
    EXPECT_THAT(reihenfolge(teilnehmer, Ordnung::bilanz), ElementsAre(3, 1, 2, 0));
}

} // namespace
