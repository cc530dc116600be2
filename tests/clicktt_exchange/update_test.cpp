/*
 * Takes newer downloads into a running tournament and checks that participants and their played
 * games receive the new player ids. Persons are recognised by internal number within their class;
 * those who cannot be placed this way go to a page with two lists, where the user pairs them by
 * hand. The fixtures build on one another: a class of four in its second round, then two players
 * whose names look alike in the tables, then one who left and whose start number was given away.
 * The last fixture follows the data on through a second window into the upload file and the check
 * lists. Nearly every expectation rests on the ids, which a download hands out in the order of its
 * entries.
 */
#include "clicktt_exchange/prueflisten.h"
#include "tests/clicktt_exchange/clicktt_window_fixture.h"

#include <QAbstractItemView>
#include <QTimer>

using namespace testing;

namespace {

// The values fall from 1400 to 900, and the first four get the start numbers 1 to 4 and the ids
// PLAYER1 to PLAYER4 in this order.
const SamplePerson ida{"Ast", "Ida", "SV Aue", "NU1", "1400", "1990"};
const SamplePerson ole{"Busch", "Ole", "SV Aue", "NU2", "1300", "1991"};
const SamplePerson udo{"Dorn", "Udo", "TV Berg", "NU3", "1200", "1992"};
const SamplePerson kai{"Eibe", "Kai", "TV Berg", "NU4", "1100", "1993"};
const SamplePerson pia{"Farn", "Pia", "Turnverein Rotbuchenau", "NU5", "1000", "1994"};
const SamplePerson tom{"Gras", "Tom", "TV Berg", "NU6", "900", "1995"};

/// Four participants of the class "Herren" in their second round.
class Update : public ClickttWindowFixture {
protected:
    // A derived fixture can pass its own four players. The class needs exactly four for the
    // pairings that the tests expect.
    explicit Update(std::vector<SamplePerson> herren = {ida, ole, udo, kai})
    {
        begin_with({{{"Herren", std::move(herren)}}});
        // Round 1 pairs 1-3 and 2-4, round 2 pairs 1-4 and 2-3.
        add_sample_round(ordner, "Herren");
        add_sample_round(ordner, "Herren");
        take_boxes();
    }

    /// Makes the fourth somebody who was typed in at the desk, and who played his two rounds.
    void typed_by_hand(const QString& name)
    {
        auto teilnehmer = ordner.ch_Teiln();
        Teilnehmer getippt{.lfd_nr = 4, .name = name, .ak = "Herren"};
        // The played rounds are copied before the row is overwritten. They are what ties a player
        // without an internal number to his games.
        getippt.runden = teilnehmer[3].runden;
        teilnehmer[3] = getippt;
        teilnehmer.save();
        for (const int nummer : {1, 2}) {
            auto runde = ordner.runde("Herren", nummer);
            // Number 4 plays in the second game of round 1 and in the first of round 2, hence
            // index 2 - 1 = 1 and then 2 - 2 = 0. The new side has no keys, only number and name.
            runde[2 - nummer].b = {.nr = 4, .name = name};
            runde.save();
        }
    }

    QStringList games() const
    {
        QStringList rows;
        // Cuts off the six letters of "PLAYER", so a game of PLAYER13 against PLAYER11 reads
        // "13-11". A side without an id leaves its place empty.
        for (const Spiel& s : ordner.spiele("Herren", 1, 2))
            rows += s.a.player.mid(6) + '-' + s.b.player.mid(6) + (s.ok == 3 ? " ok" : "");
        return rows;
    }

    QString frame() const { return control(window, "Shape_uebertragen").property("fill").toString(); }
};

TEST_F(Update, ParticipantsAndTheirGamesTakeTheNewIdsAndResultsStay)
{
    auto runde = ordner.runde("Herren", 1);
    // A value to recognise the result by after the ids around it have changed.
    runde[0].saetze = 31;
    runde.save();
    // The update has to manage with a round table that is not there, so only the two games of
    // round 1 are listed below.
    ordner.remove(Runden_Dateiname("Herren", 2));
    // The new last name must not matter, as the internal number is still NU1.
    SamplePerson verheiratet = ida;
    verheiratet.lastname = "Zweig";

    // Ids start at 10 and the doubles pair takes the first, so Udo has 11, Ole 12 and Ida 13. Pia
    // and Tom, who play doubles only, are not added.
    update_with({{{"Herren", {pia, tom}, "Doppel"}, {"Herren", {udo, ole, verheiratet}}}, 10});

    EXPECT_THAT(take_boxes(), ElementsAre(AllOf(Field(&SeenBox::text, "Aktualisierung abgeschlossen !"),
                                                Field(&SeenBox::icon, QMessageBox::Information))));
    // Kai is not in the download. He keeps PLAYER4 without the mark P, and his game still counts
    // as matched because he is still a participant.
    EXPECT_THAT(participants(),
                ElementsAre("1|Zweig Ida|SV Aue|Herren|PLAYER13|P", "2|Busch Ole|SV Aue|Herren|PLAYER12|P",
                            "3|Dorn Udo|TV Berg|Herren|PLAYER11|P", "4|Eibe Kai|TV Berg|Herren|PLAYER4|"));
    EXPECT_THAT(games(), ElementsAre("13-11 ok", "12-4 ok"));
    EXPECT_EQ(ordner.runde("Herren", 1)[0].saetze, 31);
    EXPECT_EQ(page() + ' ' + focused(), "Page1 Cmd_Click_aktualisieren");
}

TEST_F(Update, LateEntriesAreAddedOnceAndOutdateTheLastUpload)
{
    // One row stands for an earlier upload. The table has to be empty once late entries have come
    // in.
    ordner.write_work_table<Spiel>("Ak_CH_Vergleich.dbf", std::array{Spiel()});
    // Pia comes first and takes PLAYER10, which moves the other four to 11 to 14. Ida's second
    // class makes her a participant a second time, with a start number of its own.
    const SampleDownload newer{{{"Herren", {pia, ida, ole, udo, kai}}, {"Senioren 40", {ida}}}, 10};

    update_with(newer);
    EXPECT_THAT(participants().mid(4),
                ElementsAre("5|Farn Pia|Turnverein Rot|Herren|PLAYER10|", HasText("6|Ast Ida|SV Aue|")));
    EXPECT_EQ(ordner.read("Ak_CH_Vergleich.dbf").size(), 0);
    // The same download again finds everybody, so its message has no count of added participants.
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
    // The name is written with an XML entity and has to be shown as a plain "&" in the question.
    update_with({{{"Herren", {pia}}}, 1, "Bürger &amp; Co"});
    EXPECT_THAT(take_texts(),
                ElementsAre(AllOf(HasText("       Bürger & Co\n"), HasText("       Ahorntal Open\n"))));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Update, AfterAnyFailedWriteItCanSimplyBeRepeated)
{
    const SampleDownload newer{{{"Herren", {pia, ida, ole, udo, kai}}}, 10};
    const auto before = snapshot();
    // Lets the first write fail, then the second, and so on. The loop has no bound of its own: it
    // ends with the first run that has fewer than nth writes, so each write of an update has had
    // its turn.
    for (int nth = 1;; ++nth) {
        restore(before);
        // Written before the failing starts, as otherwise the test's own file could be the write
        // that is hit.
        newer.write_to(drive.filePath("neu.xml"));
        {
            const FailingWrite failing(nth);
            will_choose_file(drive.filePath("neu.xml"));
            click(window, "Cmd_Click_aktualisieren");
            if (!failing.happened())
                break;
        }
        // Only the removal of the mark that the update was under way fails nothing, as the update is done.
        EXPECT_THAT(take_texts(), ElementsAre(AnyOf(HasText("Die Datei"), HasText("abgeschlossen")))) << nth;
        // The repeat starts from whatever the broken run left behind, and still must add Pia just
        // once and renumber each game.
        update_with(newer);
        EXPECT_THAT(take_texts(), ElementsAre(HasText("abgeschlossen"))) << nth;
        EXPECT_THAT(participants(), SizeIs(5)) << nth;
        EXPECT_THAT(games(), ElementsAre("11-13 ok", "12-14 ok", "11-14 ok", "12-13 ok")) << nth;
    }
}

TEST_F(Update, AParticipantTypedByHandIsMatchedFromTheKeyboard)
{
    // The name equals Pia's, but without an internal number the participant is not matched on his
    // own.
    typed_by_hand("Farn Pia");
    update_with({{{"Herren", {tom, ida, ole, udo, pia}}}, 10});
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Handabgleich nötig")));
    // The last column is the person's position in the download: Pia is fifth, Tom first. The list
    // itself is sorted differently.
    EXPECT_THAT(rows_of(window, "Lst_Spi_TTR"), ElementsAre("Farn Pia|Turnverein Rot|Herren|1994|PLAYER14|5",
                                                            "Gras Tom|TV Berg|Herren|1995|PLAYER10|1"));
    EXPECT_THAT(rows_of(window, "Lst_tt_Alle"), ElementsAre("Farn Pia||Herren|4|"));

    // Enter chooses the row on the download's side. The frame stays red until the other side is
    // chosen too.
    type("\n");
    EXPECT_EQ(text_of(window, "Daten_TTR"), "Farn Pia             Turnverein Rot Herren     (1994)");
    EXPECT_EQ(text_of(window, "Daten_tt_Alle") + frame(), "red");
    type("\t\n");
    EXPECT_EQ(frame(), "green");
    // With both sides chosen, one more Enter carries out the transfer.
    type("\n");

    EXPECT_EQ(participants()[3], "4|Farn Pia|Turnverein Rot|Herren|PLAYER14|P");
    // A transfer touches only the games of the matched person. The others still have their old ids
    // 1, 2 and 3 and get the new ones when the page is finished.
    EXPECT_THAT(games(), ElementsAre("1-3", "2-14 ok", "1-14 ok", "2-3"));
    EXPECT_THAT(rows_of(window, "Lst_tt_Alle"), IsEmpty());
    EXPECT_EQ(text_of(window, "Daten_TTR") + frame() + ' ' + focused(), "red Lst_Spi_TTR");

    // Yes adds those left over in the download's list, here Tom, who gets the next free start
    // number.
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

    // With nothing chosen the click passes without a notice. With only one side chosen the notice
    // appears, and its timer is set to one second.
    click(window, "Cmd_TTR_Tausch");
    EXPECT_FALSE(control(window, "Cont_Feld_leer").isVisible());
    click_cell(window, "Lst_Spi_TTR", 0);
    click(window, "Cmd_TTR_Tausch");
    EXPECT_TRUE(control(window, "Cont_Feld_leer").isVisible());
    EXPECT_EQ(window.findChild<QTimer*>("Timer1")->interval(), 1000);

    double_click_cell(window, "Lst_tt_Alle", 0);
    // No leaves the participant as he was and keeps both choices, so the second click asks again
    // without a new selection.
    will_answer({No, Yes});
    click(window, "Cmd_TTR_Tausch");
    EXPECT_EQ(participants()[3] + frame(), "4|Farn P||Herren||red");
    click(window, "Cmd_TTR_Tausch");
    click(window, "Cmd_Beenden");

    EXPECT_THAT(take_texts(), ElementsAre(HasText("nicht identisch"), _, "Aktualisierung abgeschlossen !"));
    EXPECT_THAT(participants().mid(3), ElementsAre("4|Farn Pia|Turnverein Rot|Damen|PLAYER13|P"));
    // Pia now belongs to Damen, so her games in Herren have her id 13 but no longer count as
    // matched.
    EXPECT_THAT(games(), ElementsAre("10-12 ok", "11-13", "10-13", "11-12 ok"));
}

TEST_F(Update, AChangedAgeGroupIsLeftToTheUserWhoMayAddNobody)
{
    // The internal numbers are known, but the class differs, so Udo and Kai are not matched
    // automatically.
    update_with({{{"Herren", {ida, ole}}, {"Herren A", {udo, kai}}}, 10});
    click_cell(window, "Lst_tt_Alle", 1);
    // Choosing Kai on one side moves the other list to his name. That is only a suggestion: the
    // field for the chosen person stays empty.
    EXPECT_EQ(control<QAbstractItemView>(window, "Lst_Spi_TTR").currentIndex().data(), "Eibe Kai");
    EXPECT_EQ(text_of(window, "Daten_TTR"), "");

    will_answer({No});
    click(window, "Cmd_Beenden");
    EXPECT_EQ(take_texts().last(), "Aktualisierung abgeschlossen !");
    EXPECT_THAT(participants(), SizeIs(4));
    // Udo and Kai keep 3 and 4, and their games stay matched because both are still participants
    // of Herren.
    EXPECT_THAT(games(), ElementsAre("10-3 ok", "11-4 ok", "10-4 ok", "11-3 ok"));
}

/// Two whose names the tables hold as "_ __" move to another age group, so the desk matches them by hand.
class NamesThatFoldAlike : public Update {
protected:
    // Static, because the base class constructor receives them before the ordinary members of this
    // class exist. The given names are equal, and each character is stored as one underscore, so
    // only the internal numbers tell the two apart.
    static inline const SamplePerson wang{"王", "小明", "TV Berg", "NU7", "1250", "1996"};
    static inline const SamplePerson li{"李", "小明", "TV Berg", "NU8", "1150", "1997"};

    NamesThatFoldAlike() : Update({ida, ole, wang, li})
    {
        // Read before the update and by internal number, as the stored names could not say who has
        // which number.
        for (const Teilnehmer& t : ordner.ch_Teiln())
            start_numbers[t.internalnr] = t.lfd_nr;
        // Li comes before Wang here, the reverse of the first download, so pairing by position
        // would cross them.
        update_with({{{"Herren", {ida, ole}}, {"Herren A", {li, wang}}}, 10});
        take_boxes();
    }

    // Finds a row by the beginning of its text, so the tests do not depend on the order of the
    // list. Gives -1 if no row fits.
    int row_of(const QString& list, const QString& name) const
    {
        const QStringList rows = rows_of(window, list);
        const auto row = std::ranges::find_if(rows, [&](const QString& r) { return r.startsWith(name); });
        return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
    }

    /// "start number: internal number player id" of each participant, and of each side of a game.
    QStringList keys_by_start_number() const
    {
        QStringList keys;
        for (const Teilnehmer& t : ordner.ch_Teiln())
            keys += QString("%1: %2 %3").arg(t.lfd_nr).arg(t.internalnr, t.player);
        for (const Spiel& s : ordner.spiele("Herren", 1, 2)) {
            for (const Seite* seite : {&s.a, &s.b})
                keys += QString("%1: %2 %3").arg(seite->nr).arg(seite->internr, seite->player);
        }
        return keys;
    }

    std::map<QString, int> start_numbers; ///< By internal number, as the first download gave them.

    QString suggested() const
    {
        return control<QAbstractItemView>(window, "Lst_tt_Alle").currentIndex().data().toString();
    }
};

TEST_F(NamesThatFoldAlike, AreShownAsTheDownloadSpellsThemAndNeverPairedCrossedWithoutAQuestion)
{
    EXPECT_THAT(participants(), Contains(HasText("|_ __|TV Berg|Herren|")).Times(2));
    EXPECT_THAT(rows_of(window, "Lst_Spi_TTR"),
                UnorderedElementsAre("李 小明|TV Berg|Herren A|1997|PLAYER12|3",
                                     "王 小明|TV Berg|Herren A|1996|PLAYER13|4"));
    EXPECT_THAT(rows_of(window, "Lst_tt_Alle"),
                UnorderedElementsAre(HasText("王 小明|TV Berg|Herren|"), HasText("李 小明|TV Berg|Herren|")));

    click_cell(window, "Lst_Spi_TTR", row_of("Lst_Spi_TTR", "李"));
    EXPECT_EQ(suggested(), "李 小明");
    // Chooses Wang on one side and Li on the other. The stored names are equal, so a comparison of
    // those would let the crossed pair through without asking.
    click_cell(window, "Lst_Spi_TTR", row_of("Lst_Spi_TTR", "王"));
    click_cell(window, "Lst_tt_Alle", row_of("Lst_tt_Alle", "李"));
    will_answer({No});
    click(window, "Cmd_TTR_Tausch");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Die beiden Namen sind nicht identisch !")));
    EXPECT_THAT(rows_of(window, "Lst_tt_Alle"), SizeIs(2));

    // The right pairs raise no question, which the single closing message below confirms.
    for (const QString name : {"王", "李"}) {
        click_cell(window, "Lst_Spi_TTR", row_of("Lst_Spi_TTR", name));
        click_cell(window, "Lst_tt_Alle", row_of("Lst_tt_Alle", name));
        click(window, "Cmd_TTR_Tausch");
    }
    click(window, "Cmd_Beenden");
    EXPECT_THAT(take_texts(), ElementsAre("Aktualisierung abgeschlossen !"));
    // Each keeps his start number and takes his own games along.
    const QString wangs = QString("%1: ").arg(start_numbers.at("NU7"));
    const QString lis = QString("%1: ").arg(start_numbers.at("NU8"));
    // Each pair of keys is expected three times: once for the participant and once for each of his
    // two games. "PLAYER3" is no part of "PLAYER13", so the last two patterns catch only ids of
    // the first download.
    EXPECT_THAT(keys_by_start_number(),
                AllOf(Contains(wangs + "NU7 PLAYER13").Times(3), Contains(lis + "NU8 PLAYER12").Times(3),
                      Not(Contains(AnyOf(HasText(wangs + "NU8"), HasText(lis + "NU7"), HasText("PLAYER3"),
                                         HasText("PLAYER4"))))));
}

/// Kai, number 4, has played in both rounds and leaves. His number passes on to Pia, and the newer downloads
/// give her Kai's old player id, so that a stale key would name her.
class NumberPassesOn : public Update {
protected:
    NumberPassesOn()
    {
        auto teilnehmer = ordner.ch_Teiln();
        // Marks the row, drops it with pack and then saves. The rounds are left alone, so Kai's
        // games still name him and his old keys.
        teilnehmer[3].deleted = true;
        teilnehmer.pack();
        teilnehmer.save();
        for (const int nummer : {1, 2}) {
            auto runde = ordner.runde("Herren", nummer);
            for (Spiel& spiel : runde)
                spiel.saetze = 31;
            runde.save();
        }
    }

    /// Internal number and player id of each side that Kai played.
    QStringList kais_sides() const
    {
        QStringList keys;
        for (const Spiel& s : ordner.spiele("Herren", 1, 2)) {
            for (const Seite* seite : {&s.a, &s.b}) {
                // Goes by name, since number and player id may by now belong to Pia.
                if (seite->name == "Eibe Kai")
                    keys += seite->internr + '|' + seite->player;
            }
        }
        return keys;
    }

    /// The last cell of each row in which Kai played.
    static QStringList kai_in(const report::List& list)
    {
        QStringList cells;
        for (const report::Group& group : list.groups) {
            for (const QStringList& row : group.rows) {
                if (row.contains("Eibe Kai"))
                    cells += row.last();
            }
        }
        return cells;
    }

    /// Kai's games keep his keys, stay out of the file and are listed as not taken; the others go up.
    void expect_kai_kept_out(const QString& keys = "NU4|PLAYER4")
    {
        EXPECT_THAT(kais_sides(), ElementsAre(keys, keys));
        // The first call opens the second window and picks the competitions. Later calls in the
        // same test find it open and go straight to the export.
        if (!later.isVisible()) {
            show_window(later);
            click(later, "Cmd_Upload_Clicktt");
            click(later, "Cont_Disziplin/cmdAddall");
            take_boxes();
        }
        // A new file name for each call, so the counts below cannot come from an earlier export.
        const QString path = drive.filePath(QString("upload%1.xml").arg(++uploads_));
        will_choose_file(path);
        click(later, "Cmd_XML_erstellen");
        // A side without a player id has nothing to name wrongly. One who has is named with the person to
        // whom the download now gives his id, and the box says what the desk can do.
        const bool wrong_id = keys != "|";
        std::vector<Matcher<QString>> boxes;
        if (wrong_id) {
            boxes.push_back(AllOf(HasText("FEHLER 'PLAYER'-Zuordnung"),
                                  HasText("Die Player-Nr PLAYER4 von Eibe Kai gehört im Click-tt Download zu "
                                          "Farn Pia (NU5).\n\n2 Spiele dieser Altersklasse wurden nicht"),
                                  HasText("Handabgleich"), HasText("von Hand in Click-tt eintragen")));
        }
        boxes.push_back(HasText("E R L E D I G T"));
        EXPECT_THAT(take_texts(), ElementsAreArray(boxes));

        const auto count = [&](const QString& xpath) {
            return run_tool("xmllint", {"--nonet", "--xpath", "count(" + xpath + ")", path}).trimmed();
        };
        // Two of the four games are Kai's, which leaves 1-3 and 2-3. His old id must not turn up
        // in a match or in the list of players.
        EXPECT_EQ(count("//match"), "2");
        EXPECT_EQ(count("//match[@player-a='PLAYER4' or @player-b='PLAYER4']"), "0");
        EXPECT_EQ(count("//player[@id='PLAYER4']"), "0");

        const auto vergleich = ordner.open<Vergleichsspiel>("Ak_CH_Vergleich.dbf");
        const std::vector<Vergleichsspiel> spiele(vergleich.begin(), vergleich.end());
        EXPECT_THAT(kai_in(Einzelergebn_1(spiele)), IsEmpty());
        const auto cause = wrong_id ? "Player-Nr PLAYER4 von Eibe Kai\ngehört im Download zu Farn Pia:\n"
                                      "von Hand zuordnen (Aktualisieren)\noder in Click-tt eintragen"
                                    : "Teilnehmer ohne Click-tt Daten";
        const std::vector<Person> personen = TableOf<Person>(ordner.read(datei::Spieler_ttr)).records();
        // Both of his games are listed with the cause in the last cell, so the same text is
        // expected twice.
        EXPECT_THAT(kai_in(Einzelergebn_2(spiele, PersonenNachId(personen))), ElementsAre(cause, cause));
    }

    /// From the upload page, which the first check opened.
    void update_again(const SampleDownload& download)
    {
        will_choose(download);
        click(later, "Page2/Cmd_Click_aktualisieren");
        take_boxes();
    }

    // Works on the same desk as the first window. It starts hidden, which is how the check knows
    // whether it still has to open it.
    ClickttWindow later{desk, nullptr};
    int uploads_ = 0;
};

TEST_F(NumberPassesOn, ALateEntryFromTheDownloadNeverTakesOverTheGames)
{
    // Ids start at 1 again and Pia is fourth, so she gets PLAYER4, the id in Kai's games, along
    // with his start number 4.
    const SampleDownload newer{{{"Herren", {ida, ole, udo, pia}}}, 1};
    update_with(newer);
    take_boxes();
    EXPECT_EQ(participants().last(), "4|Farn Pia|Turnverein Rot|Herren|PLAYER4|");
    expect_kai_kept_out();

    // The second run differs from the first: Pia is already a participant when the games are gone
    // through, and she is now marked P.
    update_again(newer);
    EXPECT_EQ(participants().last(), "4|Farn Pia|Turnverein Rot|Herren|PLAYER4|P");
    expect_kai_kept_out();
}

TEST_F(NumberPassesOn, NorTheGamesOfOneWhoWasTypedInByHand)
{
    for (const int nummer : {1, 2}) {
        auto runde = ordner.runde("Herren", nummer);
        for (Spiel& spiel : runde) {
            if (spiel.b.name == "Eibe Kai")
                spiel.b.player = spiel.b.internr = spiel.b.ak_group = {};
        }
        runde.save();
    }
    const SampleDownload newer{{{"Herren", {ida, ole, udo, pia}}}, 1};
    update_with(newer);
    take_boxes();
    EXPECT_EQ(participants().last(), "4|Farn Pia|Turnverein Rot|Herren|PLAYER4|");
    expect_kai_kept_out("|");

    update_again(newer);
    expect_kai_kept_out("|");
}

TEST_F(NumberPassesOn, NorDoesSomebodyTypedInAndMatchedByHand)
{
    auto teilnehmer = ordner.ch_Teiln();
    // Has Kai's number but neither ids nor played rounds, so Pia has to be matched by hand.
    teilnehmer.append({.lfd_nr = 4, .name = "Farn Pia", .ak = "Herren"});
    teilnehmer.save();
    const SampleDownload newer{{{"Herren", {ida, ole, udo, pia, tom}}}, 1};

    update_with(newer);
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Handabgleich nötig")));
    click_cell(window, "Lst_Spi_TTR", 0);
    click_cell(window, "Lst_tt_Alle", 0);
    click(window, "Cmd_TTR_Tausch");
    // Checked right after the transfer: Kai's sides name NU4, so the shared start number does not
    // hand them to Pia.
    EXPECT_THAT(kais_sides(), ElementsAre("NU4|PLAYER4", "NU4|PLAYER4"));
    will_answer({Yes});
    click(window, "Page3/Cmd_Beenden");
    take_boxes();
    EXPECT_THAT(participants().mid(3), ElementsAre("4|Farn Pia|Turnverein Rot|Herren|PLAYER4|P",
                                                   "5|Gras Tom|TV Berg|Herren|PLAYER5|"));
    expect_kai_kept_out();

    // Once more with Pia matched by her internal number, to see that the automatic way leaves
    // Kai's games alone as well.
    update_again(newer);
    EXPECT_EQ(participants().last(), "5|Gras Tom|TV Berg|Herren|PLAYER5|P");
    expect_kai_kept_out();
}

} // namespace
