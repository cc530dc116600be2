/*
 * Drives the results-entry window as a desk would, by keys and clicks, and compares what the
 * window shows with what the tables hold. Tables are prepared in ordner before the window opens;
 * the keys then go to whichever control has the focus, so the order of the calls is part of each
 * scenario. Results are read back at several ends: the game's row through game(), a participant's
 * "won lost sets balls" through credited(), and in some tests the display copies. Pop-ups, help
 * windows and question boxes get their script or answer before the action that opens them. Scores
 * are stored as two digits in one number, 31 for 3:1 and 3 for 0:3.
 */
#include "platform_adapters/ui/list_view.h"
#include "tests/results_entry/main_window_test.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTimer>
#include <QToolTip>

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using ResultsPageTest = MainWindowTest;
using SetEntryTest = MainWindowTest;
using ScannerTest = MainWindowTest;

TEST_F(ResultsPageTest, ARoundIsEnteredByKeysAloneAndReachesParticipantsAndDisplay)
{
    // The appended participant has start number 0, the number a bye has on its empty side. A
    // lookup by number alone would find it and book the bye's 0:3 there, which the check on
    // credited(8) rules out.
    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer.append(sample_teilnehmer(0, "Herren"));
    teilnehmer.save();
    open_first_class();
    EXPECT_EQ(credited(7), "1 0 3 0");
    EXPECT_EQ(credited(8), "0 0 0 0") << "the unnumbered participant is not the bye's opponent";
    EXPECT_TRUE(game(3).sperr && game(3).saetze == 30);

    // Three ways to type a score: 31 ended by Enter, 23 ended by Tab, and 03 with two unusable
    // keys in front. The 9 and the x must leave no trace, so the third game ends as 0:3 and its
    // saetze as plain 3.
    type("31\n23\t9x03\n");

    const Spiel first = game(0);
    EXPECT_THAT(
        (std::array{first.saetze, first.a.satz, first.b.satz, first.a.punkt, first.b.punkt, first.satz_diff}),
        ElementsAre(31, 3, 1, 1, 0, 2));
    // The first game pairs 1 with 4, so 3:1 gives them 2 and -2 sets. In the second, 2:3 costs
    // participant 2 one set, and 0:3 in the third gives participant 6 three.
    EXPECT_THAT((std::array{credited(1), credited(4), credited(2), credited(6)}),
                ElementsAre("1 0 2 0", "0 1 -2 0", "0 1 -1 0", "1 0 3 0"));
    // The mark behind the class appears with the last score, as the bye was already counted as
    // played.
    EXPECT_EQ(row_of(window, "Page1/List1", 0), "Herren|^");
    EXPECT_EQ(TableOf<Spiel>(xbase::Table::read(display_copy("Ext_Herren_ru01.dbf")))[2].saetze, 3);
    EXPECT_EQ(focused(), "Grid1");
}

TEST_F(ResultsPageTest, ARefusedScoreShowsNoneAndStoresNothingUntilTheCellIsLeft)
{
    // After 31 and Enter the cursor stands on the next game, hence the Up before the score is
    // typed over. 0:1 can't end a match to three winning sets: the cell falls back to 0:0, while
    // the stored 31 stays until the cell is left.
    open_first_class();
    type("31\n");
    press(Qt::Key_Up);
    type("01\n");
    EXPECT_EQ(text_of(window, "Note"), " :1 = falsche Eingabe:  3-Gewinnsätze eingestellt !");
    EXPECT_EQ(shown_score(0), "0:0");
    EXPECT_EQ(game(0).saetze, 31);

    // The second Enter accepts the 0:0 now shown, and this takes back both the row and the credit
    // of the earlier 3:1.
    type("\n");
    EXPECT_EQ(game(0).saetze, 0);
    EXPECT_EQ(credited(1), "0 0 0 0");
}

TEST_F(ResultsPageTest, AScoreIsStoredHoweverItsCellIsLeft)
{
    // No Enter is typed here. An arrow, a click on another cell and a click on the class list have
    // to store the pending digits just as well.
    open_first_class();
    type("30");
    press(Qt::Key_Down);
    type("31");
    click_cell(window, "Grid1", 2, 2);
    type("32");
    click_cell(window, "Page1/List1", 0);
    EXPECT_THAT((std::array{credited(1), credited(2), credited(3)}),
                ElementsAre("1 0 3 0", "1 0 2 0", "1 0 1 0"));

    // Enter in the class list leads back to the first game, so 13 replaces its 3:0. Switching to
    // another page is one more way of leaving the cell.
    type("\n13");
    click(window, "Cmd_Sonstiges");
    EXPECT_EQ(credited(1), "0 1 -2 0");
    // Coming back to the entry page finds no class open, so no stale game can be typed over.
    click(window, "Cmd_Input");
    EXPECT_THAT(rows_of(window, "Grid1"), IsEmpty());
}

TEST_F(ResultsPageTest, SingleSetsStayWithAnAgreeingScoreAndGoWithAnother)
{
    open_first_class();
    // A plain number is the loser's points in a set won by side a, a minus marks a set won by b:
    // 11:8, 7:11, 14:12, 5:11, 11:9. That is 3:2 in sets and 3 - 4 + 2 - 6 + 2 = -3 balls for
    // participant 1, +3 for participant 4.
    enter_sets("8,-7,12,-5,9\n");
    EXPECT_EQ(credited(4), "0 1 -1 3");
    // Confirming the cell and typing the same 3:2 again both keep the sets. The Up undoes the move
    // to the next game that Enter makes.
    for (const char* keys : {"\n", "32\n"}) {
        type(keys);
        press(Qt::Key_Up);
        EXPECT_EQ(credited(1), "1 0 1 -3");
        EXPECT_EQ(game(0).satz[2], (Satz{14, 12}));
    }
    // 3:1 contradicts five sets that ended 3:2, so the sets are dropped and the ball difference
    // returns to 0.
    type("31\n");
    EXPECT_EQ(credited(1), "1 0 2 0");
    EXPECT_EQ(game(0).satz, Einzelsaetze());
}

TEST_F(ResultsPageTest, AfterEveryActionBothParticipantsAndTheDisplayAgreeWithTheGame)
{
    // The steps build on each other: each starts from what the one before has stored, so
    // reordering them changes what is tested. The expected balls come from the sets, for instance
    // 3 x 6 = 18 for "5,5,5" and -11 + 18 = 7 for "-0,5,5,5". In "01\n\n" the first Enter refuses
    // the score, the second stores 0:0.
    const struct {
        const char* what;
        std::function<void()> act;
        int saetze;
        QString a;
        QString b;
    } steps[] = {
        {"typed", [] { type("31\n"); }, 31, "1 0 2 0", "0 1 -2 0"},
        {"set by set", [this] { enter_sets("8,-7,12,-5,9\n"); }, 32, "1 0 1 -3", "0 1 -1 3"},
        {"confirmed as it stands", [] { type("\n"); }, 32, "1 0 1 -3", "0 1 -1 3"},
        {"typed over and left by an arrow",
         [] {
             type("23");
             press(Qt::Key_Down);
         },
         23, "0 1 -1 0", "1 0 1 0"},
        {"set by set again", [this] { enter_sets("5,5,5\n"); }, 30, "1 0 3 18", "0 1 -3 -18"},
        {"reset in the pop-up",
         [this] {
             // Both the answer and the pop-up's script have to be in place before the Right key,
             // which opens the pop-up.
             will_answer({QMessageBox::Yes});
             in_popup([](QWidget& popup) {
                 click(popup, "Cmd_Clear");
                 type("\n");
             });
             press(Qt::Key_Right);
         },
         0, "0 0 0 0", "0 0 0 0"},
        {"first set 0:11", [this] { enter_sets("-0,5,5,5\n"); }, 31, "1 0 2 7", "0 1 -2 -7"},
        {"refused, then left", [] { type("01\n\n"); }, 0, "0 0 0 0", "0 0 0 0"},
        {"typed and left by a click",
         [this] {
             type("13");
             click_cell(window, "Page1/List1", 0);
         },
         13, "0 1 -2 0", "1 0 2 0"},
    };
    // Reads the participants' display copy anew from disk at each call. The index lfd_nr - 1
    // relies on the records lying in the order of their start numbers, beginning with 1.
    const auto displayed = [this](int lfd_nr) {
        const Teilnehmer::Runde r =
            TableOf<Teilnehmer>(xbase::Table::read(display_copy("Ext_CH_Herren.dbf")))[lfd_nr - 1].runde(1);
        return QString("%1 %2 %3 %4").arg(r.pp).arg(r.pm).arg(r.sd).arg(r.bd);
    };

    open_first_class();
    for (const auto& step : steps) {
        // Several steps end with the cursor on another game; Home brings it back to the first one,
        // which the checks look at.
        press(Qt::Key_Home);
        step.act();
        EXPECT_EQ(game(0).saetze, step.saetze) << step.what;
        // Here single sets are kept exactly where they give a ball difference.
        EXPECT_EQ(game(0).satz == Einzelsaetze(), step.a.endsWith(" 0")) << step.what;
        EXPECT_THAT((std::array{credited(1), credited(4), displayed(1), displayed(4)}),
                    ElementsAre(step.a, step.b, step.a, step.b))
            << step.what;
        // Compares the whole row, so a field that reached the round's table but not its display
        // copy shows up too.
        EXPECT_EQ(TableOf<Spiel>(xbase::Table::read(display_copy("Ext_Herren_ru01.dbf")))[0], game(0))
            << step.what;
    }
}

TEST_F(ResultsPageTest, AFailedWriteIsShownAndLeavesGameAndParticipantsAsTheyWere)
{
    open_first_class();
    // The two tables of one result fail in turn. The participants are written before the row, so
    // when Herren_ru01 fails their credit may already be on disk and has to be taken back;
    // credited(1) at zero proves it.
    for (const char* file : {"ch_Teiln", "Herren_ru01"}) {
        const FailingWrite failing{QString(file)};
        type("31\n");
        EXPECT_THAT(take_texts(), ElementsAre(HasText(file)));
        EXPECT_EQ(shown_score(0), "0:0");
        EXPECT_EQ(game(0).saetze, 0);
        EXPECT_EQ(credited(1), "0 0 0 0");
    }
    // With the last FailingWrite gone at the end of the loop, the same keys go through, so a
    // failure leaves nothing behind that blocks the game.
    type("31\n");
    EXPECT_EQ(game(0).saetze, 31);
}

TEST_F(ResultsPageTest, AFastDeskStoresEveryScoreInItsGameWhileTheDisplayCopyFailsAfterEachResult)
{
    // Thirteen participants make six games and a bye, one game for each of the six scores below.
    // Damen sorts before Herren and is therefore the class that open_first_class() opens.
    add_sample_class(ordner, "Damen", 13);
    add_sample_round(ordner, "Damen");
    report_failed_copy = message::show_display_failure;
    open_first_class();
    // Set up after opening, so that just the writes to a path containing this name fail from here
    // on, not the round or the participants.
    const FailingWrite unreachable{QString("ERGEBNISANZEIGE")};

    // Each key as the desk types it, 150 ms after the one before, whatever the program is busy with.
    const QStringList scores{"31", "13", "32", "23", "30", "03"};
    // Six scores of two digits and an Enter are 18 keys, about 2.7 seconds of typing. The wait
    // below allows ten.
    QString keys = scores.join(u'\n') + '\n';
    QTimer typist;
    ::QObject::connect(&typist, &QTimer::timeout, [&] {
        post_keys(keys.left(1));
        keys.remove(0, 1);
        if (keys.isEmpty())
            typist.stop();
    });
    typist.start(150);
    // Reads the round from disk and joins the sets of both sides, so 0:3 appears as "03" and can
    // be compared with the typed text. Rows with spiel 0 are passed over, or the list would be
    // longer than the six scores.
    const auto stored = [this] {
        QStringList games;
        for (const Spiel& spiel : ordner.runde("Damen", 1))
            if (spiel.spiel != 0)
                games += QString("%1%2").arg(spiel.a.satz).arg(spiel.b.satz);
        return games;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == scores; }, 10'000))
        << stored().join(' ').toStdString();

    // The box stays up to three seconds while keys come every 150 ms. The scores compared above
    // show that it swallowed none of them.
    const std::vector<SeenBox> boxes = take_boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_THAT(boxes[0].text, HasText("Fehler beim speichern: "));
    EXPECT_EQ(boxes[0].title, "Extern-Anzeige");
    EXPECT_EQ(boxes[0].timeout_ms, 3000);
}

TEST_F(ResultsPageTest, AfterTheHelpOnEntryByMouseTheNextKeysGoOnWithTheScore)
{
    open_first_class();
    // Half a score is pending when the help opens. The 3 and the later 1 must join to 3:1, so the
    // help may neither store nor clear the cell, and closing it has to give the focus back to the
    // grid.
    type("3");
    will_work_in("FORM_INFO_ERG_EINGABE", [](QWidget& help) {
        EXPECT_EQ(help.windowTitle(), "Ergebniseingabe per Maus.");
        type("\n");
    });
    click(window, "Cmd_Info_Maus");
    type("1\n");
    EXPECT_EQ(game(0).saetze, 31);
    EXPECT_EQ(focused(), "Grid1");
}

TEST_F(ResultsPageTest, MissingAndDamagedRoundsAndOddWinningSetsAreNoTrap)
{
    // Four troubled classes besides Herren: Damen loses its round file, Jugend gets an unreadable
    // one, Ohne never had a round, and Versteckt has gr_sp set. The last two stay out of the class
    // list. The files are spoiled after add_sample_round(), which writes them.
    for (const char* ak : {"Damen", "Jugend", "Versteckt"}) {
        add_sample_class(ordner, ak, 4);
        add_sample_round(ordner, ak);
    }
    add_sample_class(ordner, "Ohne", 4);
    change_class("Versteckt", [](Altersklasse& k) { k.gr_sp = true; });
    change_class("Herren", [](Altersklasse& k) { k.t2_5satz = 7; });
    ordner.remove("Damen_ru01.dbf");
    files::replace(ordner.path_of("Jugend_ru01.dbf"), "kaputt");
    const auto missing = "Damen_ru01.dbf   fehlt !!  (Auslosung für Runde:  1 eventuell neu erstellen.)";

    open();
    EXPECT_THAT(take_texts(), ElementsAre(missing, HasText("Jugend_ru01.dbf")));
    EXPECT_THAT(rows_of(window, "Page1/List1"), ElementsAre("Damen|", "Herren|", "Jugend|"));
    // Trying to open the two classes repeats the messages from the start. take_texts() hands over
    // the boxes gathered since its last call, so the same two are expected again.
    double_click_cell(window, "Page1/List1", 0);
    double_click_cell(window, "Page1/List1", 2);
    EXPECT_THAT(take_texts(), ElementsAre(missing, HasText("Jugend_ru01.dbf")));

    double_click_cell(window, "Page1/List1", 1);
    // With 7 winning sets configured neither a typed score nor the set pop-up can work. One
    // message has to cover both tries, and Shift+Tab must still lead out of the grid.
    type("31\n");
    press(Qt::Key_Right);
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Gewinnsätze")));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(focused(), "Grid1");
}

TEST_F(ResultsPageTest, AtOpeningAClassIsMarkedWhenItsRoundHasNoOpenGameAndItsByeIsScored)
{
    add_sample_class(ordner, "Damen", 5);
    add_sample_round(ordner, "Damen");
    add_sample_round(ordner, "Damen");
    // Just the second round is filled; the first keeps its open games. That Damen is marked
    // nevertheless shows that the mark follows the current round. Locking the bye alone leaves the
    // other rows counting as games.
    auto spiele = ordner.runde("Damen", 2);
    for (Spiel& spiel : spiele) {
        spiel.saetze = 31;
        spiel.sperr = spiel.ist_freilos();
    }
    spiele.save();

    open();
    EXPECT_THAT(rows_of(window, "Page1/List1"), ElementsAre("Damen|^", "Herren|"));
    // These are the rounds of Damen, as Herren has one. They are listed before a class is opened,
    // but none is selected.
    EXPECT_THAT(rows_of(window, "List5"), ElementsAre("Runde 01", "Runde 02"));
    EXPECT_EQ(control<ListView>(window, "List5").current_row(), ListView::no_row);
}

TEST_F(ResultsPageTest, ARoundWithEveryGameLockedSaysSoAndShowsNoGame)
{
    auto spiele = ordner.runde("Herren", 1);
    for (Spiel& spiel : spiele)
        spiel.sperr = true;
    spiele.save();
    open_first_class();
    const std::vector<SeenBox> boxes = take_boxes();
    // Has to stop the test on a different count, because boxes[0] of an empty vector is undefined.
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Keine Paarung, da Teilnehmer als gesperrt markiert !");
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_THAT(rows_of(window, "Grid1"), IsEmpty());
    // With no game to type into, the digits go nowhere and Tab moves on without the focus getting
    // caught in the empty grid.
    type("31\t");
    EXPECT_NE(focused(), "Grid1");
}

/// The tooltip shown where the mouse rests at that point of the widget.
QString tooltip_at(QWidget& widget, QPoint point)
{
    // Sending the event directly saves the wait for the mouse to rest. QToolTip::text() is empty
    // when no tooltip is showing, so a missing one fails the comparison.
    QHelpEvent event(QEvent::ToolTip, point, widget.mapToGlobal(point));
    QApplication::sendEvent(&widget, &event);
    return QToolTip::text();
}

TEST_F(ResultsPageTest, TheMarkAndTheBoxesAreExplainedWhereTheMouseRestsAndInNoLineOfText)
{
    open_first_class();
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_THAT(label->text(), Not(AnyOf(HasText("Ergebnisse eingetragen"), HasText("tippen"))));

    // A scroll area gets mouse and help events through its viewport, so the point is measured
    // there and the event sent there. Four pixels above the lower edge lies below the rows of this
    // short round.
    auto& grid = control<QAbstractScrollArea>(window, "Grid1");
    const QPoint below_the_games(grid.viewport()->width() / 2, grid.viewport()->height() - 4);
    EXPECT_THAT(tooltip_at(*grid.viewport(), below_the_games),
                HasText("Mausklick auf das rote oder blaue Kästchen öffnet die genaue Satz-Eingabe."));

    for (const QString page : {"Page1", "Page2"}) {
        if (page == "Page2")
            click(window, "Cmd_Auswertung");
        auto& frame = control(window, page + "/Shape_Legende");
        const QPoint below_the_list(frame.width() / 2, frame.height() - 4);
        // A child widget at this point would receive the event instead of the frame, and the test
        // would then check the wrong tooltip.
        ASSERT_EQ(frame.childAt(below_the_list), nullptr);
        EXPECT_EQ(tooltip_at(frame, below_the_list), " ^ = alle Ergebnisse eingetragen.")
            << page.toStdString();
    }
}

TEST_F(ResultsPageTest, TheLongestNamesFitTheGridAlsoBesideThePairingSearch)
{
    const QString longest = "Wümmelmann-Maßmüller";
    // The name goes into the stored round on both sides, so both name columns have to hold it. The
    // pairing search is opened afterwards because it takes room from the grid.
    auto spiele = ordner.runde("Herren", 1);
    spiele[0].a.name = longest;
    spiele[0].b.name = longest;
    spiele.save();
    open_first_class();
    click(window, "Cmd_Spi_einblenden");

    auto& grid = control<ListView>(window, "Grid1");
    const QAbstractItemView& view = grid; // where the widest cell's width is public
    for (const int name_column : {2, 4})
        EXPECT_LE(view.sizeHintForColumn(name_column), grid.columnWidth(name_column)) << name_column;
}

TEST_F(ResultsPageTest, AnEarlierRoundIsCorrectedFromTheRoundListOrThePairingSearch)
{
    // With a second round present the class opens on round 2. The double click on the first line
    // of List5 goes back to round 1, and the 0:3 typed there must not touch round 2.
    add_sample_round(ordner, "Herren");
    open_first_class();
    double_click_cell(window, "List5", 0);
    type("03\n");
    EXPECT_EQ(credited(1, 1), "0 1 -3 0");
    EXPECT_EQ(credited(1, 2), "0 0 0 0");

    click(window, "Cmd_Spi_einblenden");
    // Looks the row up by name, so the test doesn't depend on the order in which the list shows
    // the participants.
    const auto pick = [&](const QString& list, int lfd_nr) {
        const QString name = sample_teilnehmer(lfd_nr, {}).name;
        click_cell(window, list, static_cast<int>(rows_of(window, list).indexOf(name)));
    };
    pick("Page1/List2", 6);
    // The same person on both sides is no pairing and brings up the hint. With 2 chosen instead,
    // game 5 of round 2 is found although round 1 was open and 6 was picked first; the 3:2 still
    // counts for 2, the game's side a.
    pick("List3", 6);
    EXPECT_TRUE(control(window, "Lbl_Info_List").isVisible());
    pick("List3", 2);
    EXPECT_EQ(text_of(window, "Lbl_Paarung"), "Spiel:   5");
    type("32\n");
    EXPECT_EQ(credited(2, 2), "1 0 1 0");
    // 5 and 6 have no game against each other, so the label has to lose the pairing found before.
    pick("List3", 5);
    EXPECT_EQ(text_of(window, "Lbl_Paarung"), "");
}

TEST_F(SetEntryTest, TheMouseEntersSetsAndSwapsTheWinner)
{
    open_first_class();
    in_popup([&](QWidget& popup) {
        // The right button enters a set with the opposite sign, and Gewinner_b turns the sets
        // round. What remains reads 8:11, 11:7, 12:14, 0:11 from side a: a 1:3 with 3 - 4 + 2 + 11
        // = 12 balls for participant 5.
        click(popup, "Cmd_8");
        click(popup, "Cmd_7", Qt::RightButton);
        for (const char* key : {"Cmd_1", "Cmd_2", "Cmd_0", "Gewinner_b", "Cmd_Enter", "Cmd_Minus"})
            click(popup, key);
        EXPECT_EQ(text_of(popup, "Ergebnis"), "-8,7,-12,-0");
        EXPECT_EQ(control(popup, "Ergebnis").property("fill"), "pink");
        EXPECT_TRUE(control(popup, "Info_Minus").isVisible());
        // Neither closing the help nor the Escape after it may discard the entry; Cmd_input still
        // stores it.
        will_work_in("Form_Info", [](QWidget&) { type("\n"); });
        click(popup, "Image1");
        press(Qt::Key_Escape);
        click(popup, "Cmd_input");
    });
    click_cell(window, "Grid1", 1, 7);
    EXPECT_EQ(game(1).saetze, 13);
    EXPECT_EQ(credited(5), "1 0 2 12");
}

TEST_F(SetEntryTest, AResetIsAskedAboutAndCompleteAtOnce)
{
    open_first_class();
    // Kept to compare the entire row after the reset, so leftover sets, points or differences
    // would be noticed.
    const Spiel fresh = game(0);
    enter_sets("-0,5,5,5\n");
    // Two Enters meet the two answers: No leaves the pop-up open with the question pending, Yes
    // resets. value(1) picks the second question and gives an empty text instead of failing when
    // there is none.
    will_answer({QMessageBox::No, QMessageBox::Yes});
    in_popup([](QWidget& popup) {
        EXPECT_EQ(text_of(popup, "Ergebnis"), "-0,5,5,5");
        click(popup, "Cmd_Clear");
        type("\n\n");
    });
    press(Qt::Key_Right);
    EXPECT_EQ(take_texts().value(1), "Ergebniseintrag von:  3:1\n\n   auf  0:0  zurücksetzen ?");
    EXPECT_EQ(game(0), fresh);
    EXPECT_EQ(credited(1), "0 0 0 0");
}

TEST_F(SetEntryTest, AClickBallClassPlaysItsSetsToFifteen)
{
    change_class("Herren", [](Altersklasse& k) { k.click_ball = true; });
    open_first_class();
    in_popup([](QWidget& popup) {
        // Sets go to 15 here, so 15 can't be the loser's score and is refused. After Cmd_Clear the
        // Enter finds too few sets, since there is no stored result to reset. The last line gives
        // 15:14, 0:15, 15:3, 15:3, which is 3:1 with 1 - 15 + 12 + 12 = 10 balls.
        type("8,15\n");
        click(popup, "Cmd_Clear");
        type("\n");
        type("14,-0,3,3\n");
    });
    press(Qt::Key_Right);

    const std::vector<SeenBox> boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0].text, "Eingabe Satz max = 14  (wegen 15:14 , die 15 wird autom. zugefügt !\n\n"
                             "Mit Button 'Clear' löschen und Eingabe wiederhohlen !");
    EXPECT_EQ(boxes[0].title, "Eingabe Fehlerhaft !");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
    EXPECT_THAT(boxes[1].text, HasText("Zu wenig Sätze eingegeben !"));
    EXPECT_EQ(game(0).satz[0], (Satz{15, 14}));
    EXPECT_EQ(game(0).satz[1], (Satz{0, 15}));
    EXPECT_EQ(credited(1), "1 0 2 10");
}

TEST_F(SetEntryTest, NothingIsStoredAfterAnErrorAFailedWriteOrLosingTheFocus)
{
    open_first_class();
    const auto before = snapshot();
    in_popup([&](QWidget& popup) {
        // Two sets don't decide the match, so the first Enter is refused. ",7" completes a 3:0,
        // but now the participants' table can't be written; the text must remain for another try
        // until the loss of focus aborts the entry.
        type("8,9\n");
        const FailingWrite failing{QString("ch_Teiln")};
        type(",7\n");
        EXPECT_EQ(text_of(popup, "Ergebnis"), "8,9,7");
        // Emitting the signal by hand stands for another program coming to the front, without
        // needing a window manager.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    });
    press(Qt::Key_Right);
    EXPECT_THAT(take_texts(), ElementsAre(HasText("fehlerhaft !!\n\nZu wenig Sätze"), HasText("ch_Teiln"),
                                          "EINGABE  ABGEBROCHEN !"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SetEntryTest, TheHelpNeverCancelsTheEntryAlsoWhenAnotherProgramTakesTheFocus)
{
    open_first_class();
    in_popup([this](QWidget& popup) {
        type("8,9");
        will_work_in("Form_Info", [this](QWidget&) {
            // The same signal that aborts an entry in the pop-up arrives while the help is open.
            // It must not abort, not even when it comes a second time before the desk is back.
            focus_returns = false;
            emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        });
        click(popup, "Image1");
        // The window manager passes the focus through the pop-up to the other program.
        show_window(popup);
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        EXPECT_TRUE(popup.isVisible());

        focus_returns = true;
        show_window(popup); // The desk comes back.
        EXPECT_EQ(text_of(popup, "Ergebnis"), "8,9");
        // The set typed after the return joins 8 and 9 to a 3:0, so the entry went on where it
        // stopped.
        type(",7\n");
    });
    press(Qt::Key_Right);
    EXPECT_THAT(take_texts(), IsEmpty());
    EXPECT_EQ(game(0).saetze, 30);
}

TEST_F(ScannerTest, KeysTypedAheadReachThePopUpAndItsHelpAndTheSlipAfterATimedNote)
{
    open(MainWindow::Mode::scanner);
    // The script is registered before the keys are posted, as the slip among those keys opens the
    // pop-up. The waits let the posted keys arrive, since they are delivered by the event loop.
    in_popup([this](QWidget& popup) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return text_of(popup, "Ergebnis") == "8,9"; }))
            << text_of(popup, "Ergebnis").toStdString() << "|" << text_of(popup, "Text1").toStdString();
        // Enter closes the help; the keys posted right behind it must end up in the pop-up. The
        // minus starts a new set even without a comma: "8,9-5,7" counts as 8, 9, -5, 7 and gives
        // 3:1.
        will_work_in("Form_Info", [](QWidget&) {
            type("\n");
            post_keys("-5,");
        });
        click(popup, "Image1");
        EXPECT_TRUE(QTest::qWaitFor([&] { return text_of(popup, "Ergebnis") == "8,9-5,"; }));
        type("7\n");
    });
    // A foreign slip, at once the right one, and the sets, scanned and typed before any window is there.
    post_keys("KABCDEFG\n#AB-B\n8,9");
    EXPECT_TRUE(QTest::qWaitFor([this] { return game(0).saetze != 0; }));
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Top24 Variante-A")));
    EXPECT_EQ(game(0).saetze, 31);
}

TEST_F(ScannerTest, SlipAfterSlipWithoutWaitingForTheTimer)
{
    add_sample_round(ordner, "Herren");
    open(MainWindow::Mode::scanner);
    // One script for each slip, handed over just before it. The two codes also cover both prefixes
    // and both end keys: "#AF-C" with Enter reaches the second game of round 2, "/CAD-B" with Tab
    // the third game of round 1.
    in_popup([](QWidget&) { type("5,5,5\n"); });
    type("#AF-C\n");
    in_popup([](QWidget&) { type("-5,-5,-5\n"); });
    type("/CAD-B\t");

    EXPECT_EQ(game(1, 2).saetze, 30);
    EXPECT_EQ(game(2, 1).saetze, 3);
    EXPECT_TRUE(QTest::qWaitFor([] { return focused() == "Txt_BarCode"; }));
}

TEST_F(ScannerTest, ASlipReadTwiceLeavesTheEntryAlone)
{
    open(MainWindow::Mode::scanner);
    in_popup([](QWidget& popup) {
        // Both codes bring their own end key, and an Enter reaching the entry would store the
        // complete 3:0. The pop-up has to take out the code together with that key. Cancelling
        // then leaves the game open.
        type("8,9,7#AB-B\n/CAB-B\t");
        EXPECT_EQ(text_of(popup, "Ergebnis"), "8,9,7");
        click(popup, "Cmd_Abbruch");
    });
    type("#AB-B\n");
    EXPECT_EQ(game(0).saetze, 0);
    EXPECT_THAT(take_texts(), IsEmpty());
}

TEST_F(ScannerTest, OtherSlipsGetATimedBoxAndTheFocusReturns)
{
    add_sample_class(ordner, "Ohne", 4);
    open(MainWindow::Mode::scanner);
    // Four codes in one go give four boxes in the same order, so a box on screen may not eat the
    // code behind it.
    type("#SB-B\n#BB-B\n#AJ-B\nKABCDEFG\n");

    QStringList boxes;
    for (const SeenBox& box : take_boxes())
        boxes += box.text.trimmed().left(13) + '|' + QString::number(box.timeout_ms);
    EXPECT_THAT(boxes, ElementsAre("Falscher Code|1000", "Falscher Code|1000", "Spielpaarung |3000",
                                   "Falsch:\n\nTop2|3000"));
    // The click moves the focus to the list; it has to return to the code field by itself, or the
    // next scan would be lost.
    click_cell(window, "Page1/List1", 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return focused() == "Txt_BarCode"; }));
}

} // namespace
