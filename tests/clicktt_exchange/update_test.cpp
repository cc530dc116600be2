#include "tests/clicktt_exchange/clicktt_window_fixture.h"

#include <QAbstractItemView>
#include <QTimer>

using namespace testing;

namespace {

const SamplePerson ida{"Ast", "Ida", "SV Aue", "NU1", "1400", "1990"};
const SamplePerson ole{"Busch", "Ole", "SV Aue", "NU2", "1300", "1991"};
const SamplePerson udo{"Dorn", "Udo", "TV Berg", "NU3", "1200", "1992"};
const SamplePerson kai{"Eibe", "Kai", "TV Berg", "NU4", "1100", "1993"};
const SamplePerson pia{"Farn", "Pia", "Turnverein Rotbuchenau", "NU5", "1000", "1994"};
const SamplePerson tom{"Gras", "Tom", "TV Berg", "NU6", "900", "1995"};

/// Four participants of the class "Herren" in their second round.
class Update : public ClickttWindowFixture {
protected:
    Update()
    {
        begin_with({{{"Herren", {ida, ole, udo, kai}}}});
        add_sample_round(ordner, "Herren");
        add_sample_round(ordner, "Herren");
        take_boxes();
    }

    /// Makes the fourth somebody who was typed in at the desk.
    void typed_by_hand(const QString& name)
    {
        auto teilnehmer = ordner.ch_Teiln();
        teilnehmer[3] = {.lfd_nr = 4, .name = name, .ak = "Herren"};
        teilnehmer.save();
        for (const int nummer : {1, 2}) {
            auto runde = ordner.runde("Herren", nummer);
            runde[2 - nummer].b = {.nr = 4, .name = name};
            runde.save();
        }
    }

    QStringList games() const
    {
        QStringList rows;
        for (const Spiel& s : ordner.spiele("Herren", 1, 2))
            rows += s.a.player.mid(6) + '-' + s.b.player.mid(6) + (s.ok == 3 ? " ok" : "");
        return rows;
    }

    QString frame() const { return control(window, "Shape_uebertragen").property("fill").toString(); }
};

TEST_F(Update, ParticipantsAndTheirGamesTakeTheNewIdsAndResultsStay)
{
    auto runde = ordner.runde("Herren", 1);
    runde[0].saetze = 31;
    runde.save();
    ordner.remove(Runden_Dateiname("Herren", 2));
    SamplePerson verheiratet = ida;
    verheiratet.lastname = "Zweig";

    update_with({{{"Herren", {pia, tom}, "Doppel"}, {"Herren", {udo, ole, verheiratet}}}, 10});

    EXPECT_THAT(take_boxes(), ElementsAre(AllOf(Field(&SeenBox::text, "Aktualisierung abgeschlossen !"),
                                                Field(&SeenBox::icon, QMessageBox::Information))));
    EXPECT_THAT(participants(),
                ElementsAre("1|Zweig Ida|SV Aue|Herren|PLAYER13|P", "2|Busch Ole|SV Aue|Herren|PLAYER12|P",
                            "3|Dorn Udo|TV Berg|Herren|PLAYER11|P", "4|Eibe Kai|TV Berg|Herren|PLAYER4|"));
    EXPECT_THAT(games(), ElementsAre("13-11 ok", "12-4 ok"));
    EXPECT_EQ(ordner.runde("Herren", 1)[0].saetze, 31);
    EXPECT_EQ(page() + ' ' + focused(), "Page1 Cmd_Click_aktualisieren");
}

TEST_F(Update, LateEntriesAreAddedOnceAndOutdateTheLastUpload)
{
    ordner.write_work_table<Spiel>("Ak_CH_Vergleich.dbf", std::array{Spiel()});
    const SampleDownload newer{{{"Herren", {pia, ida, ole, udo, kai}}, {"Senioren 40", {ida}}}, 10};

    update_with(newer);
    EXPECT_THAT(participants().mid(4),
                ElementsAre("5|Farn Pia|Turnverein Rot|Herren|PLAYER10|", HasText("6|Ast Ida|SV Aue|")));
    EXPECT_EQ(ordner.read("Ak_CH_Vergleich.dbf").size(), 0);
    update_with(newer);

    EXPECT_THAT(take_texts(), ElementsAre("Aktualisierung abgeschlossen !\n\n   2  Teilnehmer hinzugefügt !",
                                          "Aktualisierung abgeschlossen !"));
    EXPECT_THAT(participants(), SizeIs(6));
    EXPECT_THAT(games(), ElementsAre("11-13 ok", "12-14 ok", "11-14 ok", "12-13 ok"));
}

TEST_F(Update, AsksBeforeItTakesAnotherTournament)
{
    const auto before = snapshot();
    will_answer({No});
    update_with({{{"Herren", {pia}}}, 1, "Bürger &amp; Co"});
    EXPECT_THAT(take_texts(),
                ElementsAre(AllOf(HasText("       Bürger & Co\n"), HasText("       Ahorntal Open\n"))));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Update, AfterAnyFailedWriteItCanSimplyBeRepeated)
{
    const SampleDownload newer{{{"Herren", {pia, ida, ole, udo, kai}}}, 10};
    const auto before = snapshot();
    for (int nth = 1;; ++nth) {
        restore(before);
        newer.write_to(drive.filePath("neu.xml"));
        {
            const FailingWrite failing(nth);
            will_choose_file(drive.filePath("neu.xml"));
            click(window, "Cmd_Click_aktualisieren");
            if (!failing.happened())
                break;
        }
        EXPECT_THAT(take_texts(), ElementsAre(HasText("Die Datei"))) << nth;
        update_with(newer);
        EXPECT_THAT(take_texts(), ElementsAre(HasText("abgeschlossen"))) << nth;
        EXPECT_THAT(participants(), SizeIs(5)) << nth;
        EXPECT_THAT(games(), ElementsAre("11-13 ok", "12-14 ok", "11-14 ok", "12-13 ok")) << nth;
    }
}

TEST_F(Update, AParticipantTypedByHandIsMatchedFromTheKeyboard)
{
    typed_by_hand("Farn Pia");
    update_with({{{"Herren", {tom, ida, ole, udo, pia}}}, 10});
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Handabgleich nötig")));
    EXPECT_THAT(rows_of(window, "Lst_Spi_TTR"),
                ElementsAre("Farn Pia|Turnverein Rot|Herren|1994|5", "Gras Tom|TV Berg|Herren|1995|1"));
    EXPECT_THAT(rows_of(window, "Lst_tt_Alle"), ElementsAre("Farn Pia||Herren|4|"));

    type("\n");
    EXPECT_EQ(text_of(window, "Daten_TTR"), "Farn Pia             Turnverein Rot Herren     (1994)");
    EXPECT_EQ(text_of(window, "Daten_tt_Alle") + frame(), "red");
    type("\t\n");
    EXPECT_EQ(frame(), "green");
    type("\n");

    EXPECT_EQ(participants()[3], "4|Farn Pia|Turnverein Rot|Herren|PLAYER14|P");
    EXPECT_THAT(games(), ElementsAre("1-3", "2-14 ok", "1-14 ok", "2-3"));
    EXPECT_THAT(rows_of(window, "Lst_tt_Alle"), IsEmpty());
    EXPECT_EQ(text_of(window, "Daten_TTR") + frame() + ' ' + focused(), "red Lst_Spi_TTR");

    will_answer({Yes});
    type("\t\t\n");
    EXPECT_THAT(take_texts(),
                ElementsAre(HasText("nicht zugeordneten"), HasText("   1  Teilnehmer hinzugefügt")));
    EXPECT_THAT(participants().mid(4), ElementsAre("5|Gras Tom|TV Berg|Herren|PLAYER10|"));
    EXPECT_THAT(games(), ElementsAre("11-13 ok", "12-14 ok", "11-14 ok", "12-13 ok"));
    EXPECT_EQ(page(), "Page1");
}

TEST_F(Update, ATransferNeedsBothSidesAndAsksWhenTheNamesDiffer)
{
    typed_by_hand("Farn P");
    update_with({{{"Herren", {ida, ole, udo}}, {"Damen", {pia}}}, 10});
    take_boxes();

    click(window, "Cmd_TTR_Tausch");
    EXPECT_FALSE(control(window, "Cont_Feld_leer").isVisible());
    click_cell(window, "Lst_Spi_TTR", 0);
    click(window, "Cmd_TTR_Tausch");
    EXPECT_TRUE(control(window, "Cont_Feld_leer").isVisible());
    EXPECT_EQ(window.findChild<QTimer*>("Timer1")->interval(), 1000);

    double_click_cell(window, "Lst_tt_Alle", 0);
    will_answer({No, Yes});
    click(window, "Cmd_TTR_Tausch");
    EXPECT_EQ(participants()[3] + frame(), "4|Farn P||Herren||red");
    click(window, "Cmd_TTR_Tausch");
    click(window, "Cmd_Beenden");

    EXPECT_THAT(take_texts(), ElementsAre(HasText("nicht identisch"), _, "Aktualisierung abgeschlossen !"));
    EXPECT_THAT(participants().mid(3), ElementsAre("4|Farn Pia|Turnverein Rot|Damen|PLAYER13|P"));
    EXPECT_THAT(games(), ElementsAre("10-12 ok", "11-13", "10-13", "11-12 ok"));
}

TEST_F(Update, AChangedAgeGroupIsLeftToTheUserWhoMayAddNobody)
{
    update_with({{{"Herren", {ida, ole}}, {"Herren A", {udo, kai}}}, 10});
    click_cell(window, "Lst_tt_Alle", 1);
    EXPECT_EQ(control<QAbstractItemView>(window, "Lst_Spi_TTR").currentIndex().data(), "Eibe Kai");
    EXPECT_EQ(text_of(window, "Daten_TTR"), "");

    will_answer({No});
    click(window, "Cmd_Beenden");
    EXPECT_EQ(take_texts().last(), "Aktualisierung abgeschlossen !");
    EXPECT_THAT(participants(), SizeIs(4));
    EXPECT_THAT(games(), ElementsAre("10-3 ok", "11-4 ok", "10-4 ok", "11-3 ok"));
}

} // namespace
