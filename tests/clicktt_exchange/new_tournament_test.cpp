/*
 * Clicks and types through the click-TT window to take over a downloaded tournament, to clear the
 * desk for entry by hand and to step a class back by a round. Each test queues its answers and
 * file choices before the click that asks for them, and collects the message boxes afterwards.
 * Collecting also empties the record, so a call whose result is dropped only clears away the boxes
 * of the setup. The outcome is then read from the work tables in the desk's folder, from the
 * display copies and from the window's controls. Refusals are checked by comparing a snapshot from
 * before with one from after.
 */
#include "tests/clicktt_exchange/clicktt_window_fixture.h"

using namespace testing;

namespace {

class NewTournament : public ClickttWindowFixture {
protected:
    /// Two classes in their first round, with their copies for the results display.
    void add_old_tournament()
    {
        // The names carry characters that are special in file names and patterns. Read as a
        // wildcard, "[H]*" would also match Hobby_ru01.dbf, which a later test expects to survive.
        for (const char* ak : {"Se'in/Sen", "[H]*"}) {
            add_sample_class(ordner, ak, 4);
            add_sample_round(ordner, ak);
        }
        // Comes after both classes are written, so that the display starts out with the old
        // tournament and its removal there can be seen.
        desk.anzeige.alles_auffrischen();
    }

    // The filter looks for a substring, so it also finds round tables whose class stands in no
    // list.
    QStringList round_tables() const { return files::names_in(ordner.path()).filter("_ru"); }

    // The doubles pair uses up PLAYER2, which is why the singles entries come out as PLAYER1, 3, 4
    // and 5. Ast has no TTR value, and "Unbekannt" leads to an entry without a class.
    const SampleDownload download{
        {{"Mädchen 15", {{"Zaun", "Ida", "SV Aue", "NU1", "900"}}},
         {"Herren", {{"Nur", "Doppel"}, sample_person(1)}, "Doppel"},
         {"Herren", {{"Ast", "Udo", "Turnverein Rotbuchenau", "NU2"}, sample_person(1)}},
         {"Unbekannt", {sample_person(1)}}}};
};

TEST_F(NewTournament, TheSinglesEntriesOfADownloadReplaceTheOldTournament)
{
    add_old_tournament();
    begin_with(download);

    const auto boxes = take_boxes();
    ASSERT_THAT(boxes,
                ElementsAre(Field(&SeenBox::preset, No),
                            Field(&SeenBox::text, "Einzel - Mädchen 15:         1  Teilnehmer hinzugefügt !"),
                            Field(&SeenBox::text, HasText("Herren:         2")), _,
                            Field(&SeenBox::text, HasText("für   1  Teilnehmer sind keine TTR-Werte"))));
    // Rows follow the order of the download, but start numbers do not: Ast stands second and has
    // number 4. The club name is cut to 14 characters.
    EXPECT_THAT(participants(),
                ElementsAre("1|Zaun Ida|SV Aue|Mäd. 15|PLAYER1|", "4|Ast Udo|Turnverein Rot|Herren|PLAYER3|",
                            "2|Öztal Jörg|SV Bergblick|Herren|PLAYER4|",
                            "3|Öztal Jörg|SV Bergblick||PLAYER5|"));
    // Herren with two entries gets one round at most, Mäd. 15 with a single entry gets none. The
    // unknown class adds no row.
    QStringList klassen;
    for (const Altersklasse& k : ordner.ch_Ak_ausw())
        klassen +=
            QString("%1 %2 %3 %4 %5").arg(k.code_name, k.ak).arg(k.ak_anz).arg(k.max_runden).arg(k.t2_5satz);
    EXPECT_THAT(klassen, ElementsAre("#A Herren 2 1 3", "#B Mäd. 15 1 0 3"));
    EXPECT_THAT(round_tables(), IsEmpty());
    EXPECT_THAT(files::names_in(desk.anzeige.anzeigeordner()),
                UnorderedElementsAre("Ext_ch_Ak_Ausw.dbf", "Ext_Pfad__z__ch.dbf"));
    EXPECT_EQ(xbase::Table::read(display_copy("Ext_ch_Ak_Ausw.dbf")).size(), 2);

    // The name is stored on closing, not on the take-over. Typing appends to the name that the
    // window took from the download.
    EXPECT_EQ(turniername(ordner), "");
    type(" 2025");
    click(window, "Cmd_Group1/Cmd_Beenden");
    EXPECT_EQ(turniername(ordner), "Ahorntal Open 2025");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NewTournament, LettersWrittenWithSeparateAccentsAreTheLettersTypedAtTheDesk)
{
    // The two bytes are U+0308, the combining diaeresis, in UTF-8.
    const QByteArray umlaut_u = "u\xCC\x88";
    // The literal is split because a hex escape runs on over every hex digit: "\x88dchen" would
    // swallow the d and the c. The second player has the same accent as a character reference,
    // once decimal and once hexadecimal (776 = 0x308).
    begin_with({{{"Ma\xCC\x88"
                  "dchen 18",
                  {{"M" + umlaut_u + "ller", "Ida", "TSV M" + umlaut_u + "nchen", "NU1"},
                   {"Mu&#776;ller", "Ina", "TSV Mu&#x308;nchen", "NU2"}}}}});
    take_boxes();

    EXPECT_THAT(participants(), ElementsAre("1|Müller Ida|TSV München|Mäd. 18|PLAYER1|",
                                            "2|Müller Ina|TSV München|Mäd. 18|PLAYER2|"));
    EXPECT_EQ(ordner.klasse("Mäd. 18")->ak_anz, 2);
    // What goes back to click-TT stays as the download wrote it.
    const auto spieler = ordner.Spieler_ttr();
    // Even the character reference is kept unresolved here, while the participants' names above
    // have it composed.
    EXPECT_EQ(spieler[0].lastname + ' ' + spieler[1].lastname, "M" + umlaut_u + "ller Mu&#776;ller");
    EXPECT_EQ(ordner.tournament()[0].age_group0, "Ma\xCC\x88"
                                                 "dchen 18");
    EXPECT_EQ(ordner.tournament()[0].age_group, "Mädchen 18");
}

TEST_F(NewTournament, NothingChangesWhenTheUserBacksOutOrTheFileIsRefused)
{
    begin_with(download);
    take_boxes();
    const auto before = snapshot();

    // Both buttons ask before they delete, and No has to leave the tables as they are.
    for (const char* button : {"Cmd_Click_tt", "Cmd_ohne_Click_tt"}) {
        will_answer({No});
        click(window, button);
    }
    files::replace(drive.filePath("upload.xml"),
                   download.bytes().replace("</players>", "</players><matches>"));
    // A bare "<" inside an attribute value is not well-formed XML.
    files::replace(drive.filePath("kaputt.xml"), download.bytes().replace("lastname=\"", "lastname=\"<"));
    // The empty path is a cancelled file dialog. It adds no message, so three paths lead to two of
    // the expected texts.
    for (const QString& path : {QString(), drive.filePath("upload.xml"), drive.filePath("kaputt.xml")}) {
        will_answer({Yes});
        will_choose_file(path);
        click(window, "Cmd_Click_tt");
    }
    begin_with({.name = "Ahorntal Open"});
    begin_with({download.competitions, 50, "Ahorntal Open Jugend"}, {No});

    QStringList texts = take_texts();
    texts.removeAll("Daten wirklich löschen ?");
    EXPECT_THAT(texts, ElementsAre(HasText("UPLOAD-File"), HasText("kein gültiges XML"),
                                   HasText("Keine Teilnehmer"), HasText("selbe Turnier")));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(NewTournament, ForEntryByHandDeletesOnlyWhatBelongsToItsClasses)
{
    // The old classes are added after the download, so the deletion has to cover the classes of
    // both. Hobby is in neither and keeps its round table.
    begin_with(download);
    add_old_tournament();
    ordner.write_work_table<Spiel>("Hobby_ru01.dbf");
    take_boxes();

    will_answer({Yes});
    click(window, "Cmd_ohne_Click_tt");

    EXPECT_THAT(take_texts(), ElementsAre("Daten wirklich löschen ?"));
    EXPECT_THAT(participants(), IsEmpty());
    EXPECT_THAT(round_tables(), ElementsAre("Hobby_ru01.dbf"));
    EXPECT_EQ(xbase::Table::read(display_copy("Ext_ch_Ak_Ausw.dbf")).size(), 0);
    // The downloaded persons outlast the deletion: one girl, two of the doubles, two of the
    // singles and one of the unknown class make six.
    EXPECT_EQ(ordner.Spieler_ttr().size(), 6);
    EXPECT_EQ(text_of(window, "Turniername"), "Ahorntal Open");
}

TEST_F(NewTournament, WarnsOfFaultyStartTagsAndOfTooManyEntriesAndGoesOn)
{
    const SampleDownload large{{{"Herren", sample_persons(1, 1002), "Einzel", QByteArray(500, 'x')}}};
    files::replace(drive.filePath("gross.xml"),
                   large.bytes().replace("<competition start-", "<competition end-"));
    will_answer({Yes});
    will_choose_file(drive.filePath("gross.xml"));
    click(window, "Cmd_Click_tt");

    EXPECT_THAT(take_texts(),
                ElementsAre(_, HasText("weglassen ! (Herren)"), HasText("File fehlerhaft"),
                            HasText("1002  Teilnehmer"), HasText("LfdNr 999"), HasText("ev. ändern")));
    // Start numbers end at 999, so 1002 entries leave three participants with number 0.
    EXPECT_EQ(std::ranges::count(ordner.ch_Teiln(), 0, &Teilnehmer::lfd_nr), 3);
}

TEST_F(NewTournament, AFailedWriteIsReportedAndASecondAttemptSucceeds)
{
    add_old_tournament();
    const auto before = snapshot();
    // Each name lets a different write of the take-over fail, and each pass starts again from the
    // same old tournament.
    for (const char* file : {"spieler_ttr", "tournament.dbf", "ch_Teiln.dbf", "Sen_ru01", "ch_Ak_ausw"}) {
        restore(before);
        {
            // Writes fail only while this object lives. The inner block ends it before the second
            // attempt.
            const FailingWrite failing(file);
            begin_with(download);
        }
        EXPECT_THAT(take_texts().last(), HasText(file));

        // If the failed attempt got as far as storing the tournament, the same download meets
        // itself and one more question needs a Yes.
        if (!ordner.tournament().empty())
            begin_with(download, {Yes});
        else
            begin_with(download);
        EXPECT_THAT(take_texts().last(), HasText("zur Verfügung"));
        EXPECT_THAT(participants(), SizeIs(4));
        EXPECT_THAT(round_tables(), IsEmpty());
    }
}

TEST_F(NewTournament, TheWindowClosesAlsoWhenTheNameCannotBeStored)
{
    const FailingWrite failing("f_vari_ch");
    press(Qt::Key_Escape);
    type("Pokal");
    click(window, "Cmd_Beenden");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("f_vari_ch")));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NewTournament, AClassIsSteppedBackAfterTwoQuestions)
{
    click(window, "Cmd_Runden_löschen");
    // Without classes there is nothing to choose from, so the list stays hidden until the old
    // tournament is added.
    EXPECT_FALSE(control(window, "Page1/List1").isVisible());
    add_old_tournament();
    click(window, "Cmd_Runden_löschen");

    // The first No ends the first attempt, Yes and No end the second, and Yes and Yes carry out
    // the third. The rows checked in between show that the first two changed nothing.
    will_answer({No, Yes, No, Yes, Yes});
    press(Qt::Key_Down);
    type("\n\n");
    EXPECT_THAT(rows_of(window, "Page1/List1"), ElementsAre("Se'in/Sen|1", "[H]*|1"));
    take_boxes();
    double_click_cell(window, "Page1/List1", 1);
    type("\n");

    EXPECT_THAT(take_texts(),
                ElementsAre(HasText("[H]*\n\n    Soll die aktuelle Runde: 1\nauf die neue aktuelle Runde:0"),
                            HasText("Trotzdem"), "Runde zurückgesetzt !"));
    EXPECT_THAT(rows_of(window, "Page1/List1"), ElementsAre("Se'in/Sen|1", "[H]*|0"));
    EXPECT_EQ(TableOf<Altersklasse>(xbase::Table::read(display_copy("Ext_ch_Ak_Ausw.dbf")))[1].akt_runde, 0);

    // Cancelling the file dialog is enough to test that another command hides the list.
    will_choose_file({});
    click(window, "Cmd_Click_aktualisieren");
    EXPECT_FALSE(control(window, "Page1/List1").isVisible());
}

} // namespace
