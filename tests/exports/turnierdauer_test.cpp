/*
 * Checks the two estimates of when a tournament will end: one planned from games, tables and
 * minutes per game, the other projected from the games finished so far. The first tests call the
 * calculation directly; the others type into the page, with the clock held at chosen times. The
 * plan typed in is stored for the day, so a page opened later finds it again.
 */
#include "exports/turnierdauer.h"
#include "exports/ui/duration_page.h"
#include "platform_adapters/wall_clock.h"
#include "tests/support/window_test.h"

#include <QTimer>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QDate heute(2025, 4, 26);

QString shown(Minuten ende)
{
    // The note on the day is empty while the end falls on the starting day.
    return ende.uhrzeit() + ende.spaeterer_tag(heute);
}

TEST(Turnierdauer, TheEndByTablesCarriesRoundedMinutesIntoHourAndDay)
{
    // The first case is 120 games on 12 tables at 22 minutes, 220 minutes or 3:40. The half minute
    // in 59.5 rounds up to 60 and must carry into the hour, and from 23:00 into the next day.
    const struct {
        int spiele;
        Tagesplan plan;
        double minuten;
        QString dauer, ende;
    } cases[] = {
        {120, {"0900", 12}, 22, " 3:40", "12:40"},
        {1, {"9   ", 1}, 5, " 0: 5", " 9:05"},
        {1, {"0900", 1}, 59.5, " 1: 0", "10:00"},
        {1, {"2300", 1}, 59.5, " 1: 0", " 0:00( 27.04.25 )"},
        {300, {"0830", 1}, 20, "**: 0", "12:30( 30.04.25 )"},
    };
    for (const auto& c : cases) {
        const Minuten dauer = geplante_dauer(c.spiele, c.plan.tische, c.minuten);
        // 300 games of 20 minutes on one table take 100 hours, too many for two digits, hence the
        // asterisks. The end is still exact: four days and four hours after 08:30.
        EXPECT_EQ(dauer.stunden_text() + ':' + dauer.minuten_text(), c.dauer);
        EXPECT_EQ(shown(errechnetes_ende(c.spiele, c.plan, c.minuten)), c.ende);
    }
}

TEST(Turnierdauer, ThePaceNeedsAResultAndAStartInThePast)
{
    const Tagesplan plan{"0900", 12};
    // 60 games took the 120 minutes since 09:00, so the other 60 take as long and end at 13:00.
    // Over 12 tables that is 120 * 12 / 60 = 24 minutes a game.
    const Hochrechnung halbzeit = hochrechnen({60, 60}, plan, {11, 0}).value();
    EXPECT_EQ(shown(halbzeit.ende), "13:00");
    EXPECT_DOUBLE_EQ(halbzeit.minuten_pro_spiel, 24);
    // Twice 7:29:50 is 14:59:40, which ends at 23:59:40 and rounds to midnight, so the date has to
    // move on too.
    EXPECT_EQ(shown(hochrechnen({60, 60}, plan, {16, 29, 50}).value().ende), " 0:00( 27.04.25 )");
    EXPECT_FALSE(hochrechnen({0, 120}, plan, {11, 0}));
    EXPECT_FALSE(hochrechnen({60, 60}, plan, {8, 59, 59}));
}

class DurationPageTest : public WindowTest {
protected:
    /// Nine participants and six rounds; three of the first round's four games are played.
    DurationPageTest()
    {
        add_sample_class(ordner, "Herren", 9);
        add_sample_round(ordner, "Herren");
        auto runde = ordner.runde("Herren", 1);
        // Four records get a score but three games count: with nine participants the fifth record
        // is no game. The fourth is locked and remains open.
        runde[0].saetze = runde[1].saetze = runde[2].saetze = runde[4].saetze = 30;
        runde[3].sperr = true;
        runde.save();
    }

    void enter()
    {
        page.enter();
        show_window(page);
        page.setFocus();
    }

    QStringList texts(const QStringList& names) const
    {
        QStringList found;
        for (const QString& name : names)
            found += text_of(page, name);
        return found;
    }

    DurationPage page{ordner};
};

TEST_F(DurationPageTest, CountsUpToTheEffectiveLastRoundAndIgnoresRoundsTakenBack)
{
    const struct {
        int max_runden, max_geae, akt_runde;
        QString row;
    } cases[] = {
        {6, 0, 1, "Herren|9|6|24|3|21"}, {6, 4, 1, "Herren|9|6|24|3|21"}, {6, 8, 1, "Herren|9|8|32|3|29"},
        {6, 5, 7, "Herren|9|7|28|3|25"}, {6, 0, 0, "Herren|9|6|24|0|24"},
    };
    for (const auto& c : cases) {
        // The rounds counted are the largest of the three values, at four games each: 6, 5 and 7
        // give 28 games. With the current round at 0, the results still in the file of round 1 are
        // ignored.
        auto klassen = ordner.ch_Ak_ausw();
        klassen[0].max_runden = c.max_runden;
        klassen[0].max_geae = c.max_geae;
        klassen[0].akt_runde = c.akt_runde;
        klassen.save();
        page.enter();
        EXPECT_THAT(rows_of(page, "Grid1"), ElementsAre(c.row));
    }
}

TEST_F(DurationPageTest, EstimatesWhileTheDeskTypesAndRemembersTheDaysPlan)
{
    enter();
    EXPECT_THAT(
        texts({"Lbl_gesamt", "Lbl_erledigt", "Lbl_fehlend", "Lbl_Stunden", "Lbl_Minuten", "Lbl_Ende2"}),
        ElementsAre("   24", "    3", "   21", " 0", "44", ""));

    // 24 games on 8 tables at 20.5 minutes make 61.5, rounded to 62: 10:32. Three games in the 150
    // minutes up to noon project to 1200 minutes, which is 5:30 the next day, and 150 * 8 / 3
    // gives 400 minutes a game.
    type("0930\t8\t20,5");
    EXPECT_THAT(texts({"Lbl_Ende2", "Lbl_Ende1", "Lbl_Stunden_Txt", "Lbl_proSpiel"}),
                ElementsAre("10:32", " 5:30", "( 27.04.25 )", "400.0"));
    EXPECT_FALSE(control(page, "Lbl_Stunden_txt2").isVisible());
    // Date, start and tables are kept, the minutes per game are not.
    EXPECT_EQ(einstellung(ordner, "TURNIERDAUER"), "26.04.25;0930 8");
    EXPECT_THAT(take_texts(), IsEmpty());

    DurationPage later(ordner);
    later.enter();
    EXPECT_EQ(text_of(later, "TBeginn") + ' ' + text_of(later, "Sp_Tische"), "09:30 8");
    wall_clock::hold_at(QDateTime(heute.addDays(1), {8, 0}));
    // A stored plan holds for its own day only.
    EXPECT_EQ(tagesplan_laden(ordner), std::nullopt);
}

TEST_F(DurationPageTest, AsksForTheStartTimeAndItsTimerMovesOnlyTheClock)
{
    enter();
    type("\t");
    press(Qt::Key_Up);
    EXPECT_THAT(take_texts(), ElementsAre("Bitte Turnierbeginn eintragen !"));

    press(Qt::Key_Backtab);
    type("1100");
    wall_clock::hold_at(QDateTime(heute, {12, 30}));
    auto* timer = page.findChild<QTimer*>("Timer1");
    EXPECT_EQ(timer->interval(), 30'000);
    // Makes the timer fire at once. The interval has to be checked before this, since start(0)
    // overwrites it.
    timer->start(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return text_of(page, "zeit_aktuell") == "12:30"; }));
    // At noon three games in 60 minutes gave 480 in all, so 19:00. Reckoned anew at 12:30 it would
    // be 23:00; the timer must leave the estimate alone.
    EXPECT_EQ(text_of(page, "Lbl_Ende1"), "19:00");
    page.leave();
    EXPECT_FALSE(timer->isActive());
}

// Needs its own fixture, because the other one already writes a class with games.
class DurationPageWithoutGamesTest : public WindowTest {};

TEST_F(DurationPageWithoutGamesTest, TypingAStartTimeEstimatesNothing)
{
    add_sample_class(ordner, "Einzeln", 1);
    DurationPage page{ordner};
    page.enter();
    show_window(page);
    page.setFocus();
    type("0930");
    EXPECT_EQ(text_of(page, "Lbl_gesamt"), "    0");
    // One participant makes no game, so the end stays empty instead of repeating the start time.
    EXPECT_EQ(text_of(page, "Lbl_Ende2"), "");
}

} // namespace
