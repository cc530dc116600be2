#include "participants/klassen_pflege.h"
#include "participants/umbenennen.h"
#include "tests/support/desk_test.h"

#include <QJsonArray>

using testing::ElementsAre;

namespace {

class KlassenPflege : public DeskTest {
protected:
    void write_teilnehmer(const std::vector<Teilnehmer>& teilnehmer) const
    {
        ordner.create<Teilnehmer>(datei::ch_Teiln, teilnehmer).save();
    }

    void write_klassen(const std::vector<Altersklasse>& klassen) const
    {
        ordner.create<Altersklasse>(datei::ch_Ak_ausw, klassen).save();
    }

    /// Code, count, planned rounds and current round of every class record.
    QStringList klassen() const
    {
        QStringList lines;
        for (const Altersklasse& k : ordner.ch_Ak_ausw())
            lines += QString("%1 %2 %3 %4").arg(k.ak).arg(k.ak_anz).arg(k.max_runden).arg(k.akt_runde);
        return lines;
    }
};

Teilnehmer markiert(const QString& ak)
{
    Teilnehmer teilnehmer{.ak = ak};
    teilnehmer.deleted = true;
    return teilnehmer;
}

TEST(MaxRunden, FollowThePowersOfTwo)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0},   {2, 1},    {3, 2},    {4, 2},    {5, 5},   {8, 5},
                                         {9, 6}, {128, 9}, {129, 10}, {512, 11}, {513, 12}, {999, 12}};
    for (const auto& [anzahl, runden] : cases)
        EXPECT_EQ(max_Runden_berechnen(anzahl), runden) << anzahl;
}

TEST_F(KlassenPflege, EachOccasionCountsInItsOwnWay)
{
    write_teilnehmer({{.ak = "Zwerge"},
                      {.ak = "Herren"},
                      {.ak = "Herren"},
                      markiert("Herren"),
                      {.ak = "Herren", .fehlt = true},
                      {.ak = "Damen", .fehlt = true},
                      {.ak = "Ältere"},
                      {.ak = ""}});
    const std::pair<Zaehlanlass, QStringList> cases[] = {
        {Zaehlanlass::teilnehmerfenster, {"Herren 2 7 3", "Damen 6 5 1", "Ältere 1 0 0", "Zwerge 1 0 0"}},
        {Zaehlanlass::fehlende, {"Herren 3 2 3", "Damen 6 5 1", "Ältere 1 0 0", "Zwerge 1 0 0"}},
        {Zaehlanlass::zusammenlegen, {"Herren 3 2 3", "Damen 0 0 1", "Ältere 1 0 0", "Zwerge 1 0 0"}},
    };
    for (const auto& [anlass, expected] : cases) {
        write_klassen({{.ak = "Herren", .ak_anz = 2, .akt_runde = 3, .max_runden = 7},
                       {.ak = "Damen", .ak_anz = 6, .akt_runde = 1, .max_runden = 5}});
        Ak_Anz_neu_zaehlen(ordner, anlass);
        EXPECT_EQ(klassen(), expected);
        EXPECT_EQ(ordner.klasse("Zwerge")->t2_5satz, 3);
    }
}

TEST(CodeNamen, FillTheGapsAndEndAfterThirtyFive)
{
    std::vector<Altersklasse> klassen(37);
    klassen[1].code_name = "#C";
    klassen[36].code_name = "#A";
    code_namen_vergeben(klassen);

    QString codes;
    for (const Altersklasse& klasse : klassen)
        codes += klasse.code_name.isEmpty() ? "." : klasse.code_name.mid(1);
    EXPECT_EQ(codes, "BCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abc..A");
}

TEST_F(KlassenPflege, UpkeepRemovesOnlyClassesWithoutAnyRecordAndFeedsTheDisplay)
{
    write_teilnehmer({markiert("Damen"), {.ak = "Mini", .fehlt = true}, {.ak = "Hobby"}});
    write_klassen({{.ak = "Herren", .ak_anz = 9, .code_name = "#A"},
                   {.ak = "Damen", .ak_anz = 4, .code_name = "#B", .pruefe = "T"},
                   {.ak = "Mini", .ak_anz = 5, .code_name = "#D"}});
    Ak_Ausw_abgleichen(desk);

    EXPECT_THAT(klassen(), ElementsAre("Damen 4 0 0", "Mini 5 0 0", "Hobby 1 0 0"));
    const QJsonArray copy = read_with_dbfread(display_copy("Ext_ch_Ak_Ausw.dbf"))["records"].toArray();
    ASSERT_EQ(copy.size(), 3);
    EXPECT_EQ(copy[0]["PRUEFE"].toString(), "");
    EXPECT_EQ(copy[2]["CODE_NAME"].toString(), "#C");
}

TEST_F(KlassenPflege, AMergeThatFailsCanBeRepeatedAndKeepsTheResults)
{
    add_sample_class(ordner, "Herren", 7);
    add_sample_class(ordner, "Herren A", 5);
    add_sample_class(ordner, "Damen", 4);
    for (const char* ak : {"Herren", "Herren A", "Damen"})
        add_sample_round(ordner, ak);
    const auto before = snapshot();
    const Teilnehmer moved = ordner.ch_Teiln()[8];

    for (int nth = 1, failed = true; failed; ++nth) {
        restore(before);
        {
            const FailingWrite failing(nth);
            failed = !failure_of([&] { klasse_umbenennen(ordner, "Herren A", "Herren"); }).isEmpty();
        }
        if (failed) {
            EXPECT_EQ(ordner.teilnehmer_der_klasse("Herren A").size(), 5);
            klasse_umbenennen(ordner, "Herren A", "Herren");
        }
        EXPECT_THAT(klassenbestand(ordner.ch_Teiln().records()),
                    ElementsAre(Klassenbestand{"Damen", 4}, Klassenbestand{"Herren", 12}));
        EXPECT_THAT(klassen(), ElementsAre("Herren 7 5 0", "Herren A 0 5 0", "Damen 4 2 1"));
        EXPECT_EQ(ordner.klasse("Herren")->spiel_akt, 0);
        EXPECT_EQ(ordner.ch_Teiln()[8].age_group, "Herren");
        EXPECT_EQ(ordner.ch_Teiln()[8].runden, moved.runden);
    }
}

} // namespace
