/*
 * Takes a tournament from its first download to the finished results file and checks that file
 * with an XML reader and xmllint. Two classes play three rounds, then a second download with other
 * player ids and another order of persons comes in through the window, a late entry is matched by
 * hand, and the upload is written. games_played works out the expected games from the tables and
 * the new download, games_in reads them back from the XML, and both use game_line so that the two
 * lists can be compared.
 */
#include "results_entry/ergebnis.h"
#include "results_entry/offene_runde.h"
#include "swiss_rounds/runde_erstellen.h"
#include "tests/clicktt_exchange/clicktt_window_fixture.h"

#include <QXmlStreamReader>

using testing::UnorderedElementsAreArray;

namespace {

/// "HERREN 3: PLAYER1 - PLAYER5 3:1, balls 42:32"
QString game_line(const QStringList& values)
{
    QString line = "%1 %2: %3 - %4 %5:%6, balls %7:%8";
    // arg replaces the lowest number that is left, so the values must come in the order %1 to %8
    // and there must be eight of them.
    for (const QString& value : values)
        line = line.arg(value);
    return line;
}

class WholeWayTest : public ClickttWindowFixture {
protected:
    /// Pairs the next round and enters its results, with wins for both sides.
    void play_round(const QString& ak)
    {
        const int runde = ordner.klasse(ak)->akt_runde + 1;
        ASSERT_FALSE(runde_erstellen(desk, {ak, runde}, [] { return true; }));
        OffeneRunde offen(desk, *ordner.klasse(ak), runde);
        // Loops over a copy, because speichern may change the list that offen holds.
        for (const Spiel& spiel : std::vector(offen.spiele())) {
            // Game 3 and its multiples go to side b with 0:3 sets and 13:34 balls, the others to
            // side a with 3:1 and 42:32. games_played repeats these totals, so both places have to
            // change together.
            const std::vector<Satz> a_wins{{11, 9}, {9, 11}, {11, 7}, {11, 5}},
                b_wins{{3, 11}, {10, 12}, {0, 11}};
            offen.speichern(mit_saetzen(spiel, spiel.spiel % 3 == 0 ? b_wins : a_wins));
        }
    }

    /// The games that were played, under the ids that this download gives their players.
    QStringList games_played(const SampleDownload& download,
                             const QHash<int, QByteArray>& internal_nr_of) const
    {
        QStringList lines;
        // Ids are counted through all competitions in the order of the persons. In the second
        // download the late entry is PLAYER3 and number 8 is PLAYER11 among the men, but PLAYER20
        // among the women.
        int first_id = download.first_player_id;
        for (const SampleCompetition& competition : download.competitions) {
            const auto id_of = [&](const Seite& seite) {
                const auto& persons = competition.persons;
                const auto found =
                    std::ranges::find(persons, internal_nr_of[seite.nr], &SamplePerson::internal_nr);
                return QString("PLAYER%1").arg(first_id + (found - persons.begin()));
            };
            for (const Spiel& s : ordner.spiele(competition.age_group, 1, hoechste_runde)) {
                const QStringList score = QString(s.spiel % 3 == 0 ? "0 3 13 34" : "3 1 42 32").split(u' ');
                if (!s.ist_freilos())
                    lines += game_line(
                        QStringList{s.ak.toUpper(), QString::number(s.spiel), id_of(s.a), id_of(s.b)} +
                        score);
            }
            first_id += static_cast<int>(competition.persons.size());
        }
        return lines;
    }

    /// Expects both players of each game among the players of its competition.
    static QStringList games_in(const QByteArray& xml)
    {
        QStringList lines, players;
        // On malformed XML atEnd becomes true as well, and the missing lines then fail the
        // comparison.
        for (QXmlStreamReader reader(xml); !reader.atEnd();) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto value = [&](const char* name) { return reader.attributes().value(name).toString(); };
            if (reader.name() == u"players") {
                // Forgets the players of the previous competition, or a game could pass with a
                // player listed elsewhere.
                players.clear();
            } else if (reader.name() == u"player") {
                players += value("id");
            } else if (reader.name() == u"match") {
                EXPECT_THAT(players, testing::IsSupersetOf({value("player-a"), value("player-b")}));
                lines += game_line({value("group"), value("nr"), value("player-a"), value("player-b"),
                                    value("sets-a"), value("sets-b"), value("games-a"), value("games-b")});
            }
        }
        return lines;
    }
};

TEST_F(WholeWayTest, EveryGameGoesUpOnceUnderTheIdsOfTheLastDownload)
{
    SampleDownload download{{{"Herren", sample_persons(1, 8)}, {"Damen", sample_persons(8, 9)}}};
    download.competitions[0].persons[0].club_name = "Grün &amp; Weiß ";
    begin_with(download);
    // Ties each entry to a person by internal number, the one key that stays the same when the
    // player ids change.
    QHash<int, QByteArray> internal_nr_of;
    for (const Teilnehmer& t : ordner.ch_Teiln())
        internal_nr_of[t.lfd_nr] = t.internalnr.toUtf8();

    // A late entry is typed in, misspelt, and plays from the start. Number 8 plays in both classes.
    const SamplePerson late = sample_person(40);
    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer.append({.lfd_nr = 18, .name = "Oeztal E.", .verein = "Ahorntal", .ak = "Herren"});
    teilnehmer.save();
    // The entry itself has no internal number. This is the person it has to be matched with later.
    internal_nr_of[18] = late.internal_nr;
    for (int runde = 1; runde <= 3; ++runde) {
        play_round("Herren");
        play_round("Damen");
    }

    // The new ids overlap the old ones, so a stale id would name someone else.
    download.tournament_id = "T-4712";
    download.first_player_id = 3;
    std::ranges::reverse(download.competitions[1].persons);
    download.competitions[0].persons.insert(download.competitions[0].persons.begin(), late);

    ClickttWindow later(desk, nullptr);
    show_window(later);
    click(later, "Cmd_Upload_Clicktt");
    click(later, "Cont_Disziplin/cmdAddall");
    // The answer is queued before the click, since the dialog opens while the click is still
    // running.
    will_choose(download);
    click(later, "Page2/Cmd_Click_aktualisieren");
    click_cell(later, "Lst_Spi_TTR", 0);
    click_cell(later, "Lst_tt_Alle", 0);
    will_answer({Yes});
    // Joins the late entry to the person chosen in the other list. The download had to be read
    // first, because it brings that person in.
    click(later, "Cmd_TTR_Tausch");
    click(later, "Page3/Cmd_Beenden");
    // Clears the messages so far, so the check below sees those of the upload alone.
    take_boxes();

    const QString path = drive.filePath("Turnier_Ergebnisse.xml");
    will_choose_file(path);
    click(later, "Cmd_XML_erstellen");
    EXPECT_THAT(take_texts(), testing::ElementsAre(HasText("E R L E D I G T")));
    click(later, "Page2/Cmd_Beenden");
    EXPECT_FALSE(later.isVisible());

    const QByteArray xml = files::read(path);
    // Nine entries a class make 4 games and a bye in each round: 2 classes * 3 rounds * 4 = 24.
    // The path also proves the nesting, which games_in does not look at.
    EXPECT_EQ(
        run_tool("xmllint", {"--nonet", "--xpath", "count(/tournament/competition/matches/match)", path})
            .trimmed(),
        "24");
    EXPECT_TRUE(xml.startsWith(download.head() + download.competitions[0].start_tag() + "<players>"));
    // The blank at the end of the stored club name is gone.
    EXPECT_THAT(xml, HasText("club-name=\"Grün &amp; Weiß\""));
    // The order is free, but a game that is missing, doubled or under an old id fails.
    EXPECT_THAT(games_in(xml), UnorderedElementsAreArray(games_played(download, internal_nr_of)));
}

} // namespace
