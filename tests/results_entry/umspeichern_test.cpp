#include "results_entry/ergebnis.h"
#include "results_entry/offene_runde.h"
#include "results_entry/umspeichern.h"
#include "tests/support/desk_test.h"

#include <QJsonArray>

namespace {

using UmspeichernTest = DeskTest;

Spiel game(int runde, int nr_a, int nr_b)
{
    return {.runde = runde, .spiel = 1, .ak = "Herren", .a = {.nr = nr_a}, .b = {.nr = nr_b}};
}

TEST_F(UmspeichernTest, CreditsBothSidesInTheirRoundAndNobodyElse)
{
    add_sample_class(ordner, "Herren", 9);
    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer.append(sample_teilnehmer(0, "Herren")); // Not numbered yet.
    teilnehmer.save();
    const auto before = snapshot();

    const Satz saetze[] = {{11, 8}, {7, 11}, {11, 9}, {11, 3}};
    const struct {
        std::vector<Spiel> spiele;
        std::map<int, QString> credited; ///< "won lost sets balls" by start number; all others 0.
    } cases[] = {
        {{mit_saetzen(game(2, 5, 9), saetze)}, {{5, "1 0 2 9"}, {9, "0 1 -2 -9"}}},
        {{mit_stand(game(1, 5, 9), {2, 3})}, {{5, "0 1 -1 0"}, {9, "1 0 1 0"}}},
        {{mit_saetzen(game(2, 5, 9), saetze), mit_stand(game(2, 5, 9), {})}, {}},
        {{als_gewertetes_freilos(game(3, 7, 0))}, {{7, "1 0 3 0"}}},
        {{mit_stand(game(4, 9, 5), {1, 3})}, {{9, "0 1 -2 0"}, {5, "1 0 2 0"}}},
        {{mit_stand(game(12, 5, 77), {3, 0})}, {{5, "1 0 3 0"}}},
    };
    for (const auto& c : cases) {
        restore(before);
        for (const Spiel& spiel : c.spiele)
            umspeichern(ordner, spiel);

        const QString runde = QString("%1").arg(c.spiele.front().runde, 2, 10, QChar('0'));
        const QJsonArray records = read_with_dbfread(ordner.path_of(datei::ch_Teiln))["records"].toArray();
        ASSERT_EQ(records.size(), 10);
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            QStringList fields;
            for (const char* feld : {"PP", "PM", "SD", "BD"})
                fields += QString::number(record[feld + runde].toInt());
            const int lfd_nr = record["LFD_NR"].toInt();
            EXPECT_EQ(fields.join(u' '), c.credited.contains(lfd_nr) ? c.credited.at(lfd_nr) : "0 0 0 0")
                << "round " << runde.toStdString() << ", start number " << lfd_nr;
        }
    }
}

TEST_F(UmspeichernTest, AfterACrashTheGameStillShowsOpenAndIsSimplyEnteredAgain)
{
    add_sample_class(ordner, "Herren", 8);
    add_sample_round(ordner, "Herren");
    const Satz saetze[] = {{11, 8}, {7, 11}, {14, 12}, {11, 9}};
    const auto enter = [&] {
        OffeneRunde runde(desk, *ordner.klasse("Herren"), 1);
        runde.speichern(mit_saetzen(runde.spiele()[0], saetze));
    };

    std::vector<decltype(snapshot())> before_each_write;
    files::observe_writes([&](const QString&) { before_each_write.push_back(snapshot()); });
    enter();
    files::observe_writes({});
    const auto teilnehmer = ordner.ch_Teiln().records();
    const auto spiele = ordner.runde("Herren", 1).records();
    ASSERT_EQ(spiele[0].saetze, 31);

    for (const auto& state : before_each_write) {
        restore(state);
        const Spiel spiel = ordner.runde("Herren", 1)[0];
        EXPECT_TRUE(spiel.saetze == 0 || spiel == spiele[0]);
        if (spiel.saetze == 0)
            enter();
        EXPECT_EQ(ordner.ch_Teiln().records(), teilnehmer);
        EXPECT_EQ(ordner.runde("Herren", 1).records(), spiele);
    }
    EXPECT_GE(before_each_write.size(), 3U);
}

} // namespace
