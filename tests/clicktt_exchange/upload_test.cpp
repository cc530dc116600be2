/*
 * Puts competitions, persons and games together in memory, hands them to upload_erstellen and
 * checks the XML, the findings and the comparison rows that come back. The add_ methods fill three
 * vectors whose entries fit together by default, and the tests then spoil single values. upload()
 * builds the result anew at each call, so a test can change a game and look again without any
 * reset. outline() and befunde() shorten the result to the order of its ids and to pairs of
 * finding and game number, which is what most expectations compare.
 */
#include "clicktt_exchange/starttag.h"
#include "clicktt_exchange/upload.h"
#include "tests/support/desk_test.h"

#include <QRegularExpression>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Art = Befund::Art;

const QByteArray head =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<tournament name=\"Grün &amp; Weiß\">\r\n\t";

class UploadTest : public testing::Test {
protected:
    // Persons 1 to 6 have matching names, internal numbers and player ids. A game with player 9
    // therefore names somebody the download does not know.
    UploadTest()
    {
        for (int nr = 1; nr <= 6; ++nr)
            add_person(nr, nr);
    }

    // The file head is kept with the first competition, and later ones leave it empty. The text in
    // more goes into the start tag as it is, so it has to begin with a blank.
    void add_competition(const QString& age_group, const QString& type = "Einzel",
                         const QByteArray& more = {})
    {
        Konkurrenz k{.age_group = age_group, .file_kopf = tournament.empty() ? head : "", .type = type};
        starttag_ablegen(k, "<competition age-group=\"" + age_group.toUtf8() + '"' + more + '>');
        tournament.push_back(k);
    }

    // Two calls with the same player make two persons under one id, as the partners of a double
    // are stored.
    void add_person(int nr, int player)
    {
        personen.push_back({.name = QString("Name %1").arg(nr),
                            .internalnr = QString("NU%1").arg(nr),
                            .player = QString("PLAYER%1").arg(player)});
    }

    /// A game that is ready for the upload, numbered from 1.
    Vergleichsspiel& add_game(const QString& age_group, int a, int b)
    {
        const auto seite = [&](int nr) {
            return Seite{.name = QString("Name %1").arg(nr),
                         .ak_group = age_group,
                         .player = QString("PLAYER%1").arg(nr),
                         .internr = QString("NU%1").arg(nr)};
        };
        const Spiel spiel{.spiel = static_cast<int>(spiele.size()) + 1,
                          .a = seite(a),
                          .b = seite(b),
                          .saetze = 31,
                          .type0 = "Einzel"};
        // The reference is good until the next add_game, as the vector may move its elements when
        // it grows. With "zzzz" the group name is written without a prefix; an empty gr_sort puts
        // "-Gruppe:  " in front of it.
        return spiele.emplace_back(Vergleichsspiel{spiel, "Gruppe", 0, "zzzz"});
    }

    Upload upload() const { return upload_erstellen(tournament, personen, spiele); }

    /// The age groups, players, persons and game numbers of the file, in their order.
    QString outline() const
    {
        // The blank in front keeps club-nr and licence-nr from matching as nr.
        static const QRegularExpression keys(" (?:age-group|id|internal-nr|nr)=\"([^\"]*)\"");
        QStringList values;
        for (const QRegularExpressionMatch& match : keys.globalMatch(QString::fromUtf8(upload().xml)))
            values += match.captured(1).replace("PLAYER", "P");
        return values.join(u' ');
    }

    std::vector<std::pair<Art, int>> befunde() const
    {
        std::vector<std::pair<Art, int>> found;
        for (const Befund& befund : upload().befunde)
            found.emplace_back(befund.art, befund.spiel.spiel);
        return found;
    }

    std::vector<Konkurrenz> tournament;
    std::vector<Person> personen;
    std::vector<Vergleichsspiel> spiele;
};

TEST_F(UploadTest, IsRightToTheByte)
{
    // Blanks that fall on the seam between the two stored pieces of the start tag.
    const QByteArray remark = " note=\"" + QByteArray(208, 'x') + "     y\"\n   type=\"Einzel\"";
    // The tag has 36 bytes up to the age group's closing quote, 7 for the note's opening and 208
    // letters, so the five blanks begin after byte 251. A longer or shorter age group would move
    // them off the seam.
    add_competition("Mädchen 18", "Einzel", remark);
    // Makes sure that the blanks really fall on the seam; otherwise the comparison below would
    // pass without having tried it.
    ASSERT_GT(tournament[0].c_leer_c, 0);
    personen = {
        {.lastname = "Öztal",
         .firstname = "Cleo",
         .club_name = "Grün &amp; Weiß",
         .geb_jahr = "2008",
         .licence_nr = "500001",
         .sex = "0",
         .ttr = "1500",
         .internalnr = "NU1",
         .club_nr = "101",
         .player = "PLAYER1"},
        {.lastname = "Dvořák", .firstname = "Anna \"Ann\"", .internalnr = "NU2", .player = "PLAYER2"}};
    Vergleichsspiel& spiel = add_game("Mädchen 18", 1, 2);
    spiel.spiel = 17;
    spiel.gruppe = "Mäd. 18";
    spiel.satz = {Satz{11, 9}, Satz{9, 11}, Satz{11, 7}, Satz{11, 5}};
    // The sets and the point won are fields of their own. They must agree with the scores above,
    // where side a wins three sets of four.
    spiel.a.satz = 3;
    spiel.a.punkt = spiel.b.satz = 1;

    // The balls are sums over the sets: 11+9+11+11 = 42 and 9+11+7+5 = 32, and sets not played are
    // written as 0. The club's &amp; is already escaped and stays as it is, while the quotes in
    // the first name become &quot;. The 1500 in ttr goes out as 0.
    EXPECT_EQ(
        upload().xml,
        head + "<competition age-group=\"Mädchen 18\"" + remark +
            "><players>"
            R"(<player type="single" id="PLAYER1" ><person licence-nr="500001" lastname="Öztal" ttr="0" )"
            R"(club-name="Grün &amp; Weiß" firstname="Cleo" club-nr="101" internal-nr="NU1" sex="0" )"
            R"(birthyear="2008"/></player>)"
            R"(<player type="single" id="PLAYER2" ><person licence-nr="" lastname="Dvořák" ttr="0" club-name="" )"
            R"(firstname="Anna &quot;Ann&quot;" club-nr="" internal-nr="NU2" sex="" birthyear=""/></player>)"
            R"(</players><matches><match games-b="32" matches-b="0" sets-b="1" games-a="42" matches-a="1" )"
            R"(sets-a="3" set-b-7="0" set-b-6="0" set-b-5="0" set-b-4="5" set-b-3="7" set-b-2="11" set-b-1="9" )"
            R"(set-a-7="0" set-a-6="0" set-a-5="0" set-a-4="11" set-a-3="11" set-a-2="9" set-a-1="11" )"
            R"(player-b="PLAYER2" player-a="PLAYER1" scheduled="" group="MÄD. 18" nr="17"/></matches>)"
            R"(</competition></tournament>)");
}

TEST_F(UploadTest, CountsSevenSetsAndEscapesTheGroup)
{
    add_competition("Herren");
    Vergleichsspiel& spiel = add_game("Herren", 1, 2);
    // All seven sets have to enter the sums: 7 * 11 = 77 and 7 * 3 = 21.
    spiel.satz.fill(Satz{11, 3});
    EXPECT_THAT(upload().xml, HasText(R"(games-b="21" matches-b="0" sets-b="0" games-a="77")"));

    // Capitals come before escaping, or &amp; would turn into &AMP;. The ß stays a single letter,
    // a leading blank is kept, and the prefix is not put in capitals.
    const std::tuple<QString, QString, QString> cases[]{{"Se'in/Sen", "zzzz", "SE'IN/SEN"},
                                                        {" ß é öü", "zzzz", "ß É ÖÜ"},
                                                        {"a&b<\">", "zzzz", "A&amp;B&lt;&quot;&gt;"},
                                                        {"Gr 1", "", "-Gruppe:  GR 1"}};
    for (const auto& [gruppe, gr_sort, written] : cases) {
        spiel.gruppe = gruppe;
        spiel.gr_sort = gr_sort;
        EXPECT_THAT(upload().xml, HasText(" group=\"" + written + "\" "));
    }
}

TEST_F(UploadTest, TakesOnlyGamesThatAreReady)
{
    struct Case {
        void (*change)(Vergleichsspiel&);
        int ok;
        int ak_tour;
        bool written;
    };
    // ok starts from 3 and drops by 1 for each side whose ids or age group do not fit: one empty
    // player gives 2, a fault on both sides gives 1. ak_tour becomes 0 when no competition has the
    // age group and type of the game; "herren" fails there because case counts, while " EINZEL"
    // passes as a type.
    const Case cases[]{{[](Vergleichsspiel& s) { s.type0 = " EINZEL"; }, 3, 3, true},
                       {[](Vergleichsspiel& s) { s.saetze = 0; }, 3, 3, false},
                       {[](Vergleichsspiel& s) { s.vorrunde = true; }, 3, 3, false},
                       {[](Vergleichsspiel& s) { s.b.name = ""; }, 3, 3, false},
                       {[](Vergleichsspiel& s) { s.b.player = ""; }, 2, 3, false},
                       {[](Vergleichsspiel& s) { s.a.player = s.b.internr = ""; }, 1, 3, false},
                       {[](Vergleichsspiel& s) { s.b.ak_group = "Herren A"; }, 2, 3, false},
                       {[](Vergleichsspiel& s) { s.a.ak_group = s.b.ak_group = ""; }, 2, 0, false},
                       {[](Vergleichsspiel& s) { s.a.ak_group = s.b.ak_group = "herren"; }, 3, 0, false},
                       {[](Vergleichsspiel& s) { s.type0 = "Doppel"; }, 3, 0, false}};
    add_competition("Herren");
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        spiele.clear();
        Vergleichsspiel& spiel = add_game("Herren", 1, 2);
        // Old values from an earlier run. A 0 in the result then shows that ak_tour was set anew
        // and not carried over.
        spiel.ok = spiel.ak_tour = 3;
        c.change(spiel);

        const Upload result = upload();
        EXPECT_EQ(result.vergleich[0].ok, c.ok);
        EXPECT_EQ(result.vergleich[0].ak_tour, c.ak_tour);
        EXPECT_EQ(result.hat_spiele(), c.written);
        // A game that is not ready takes its competition and players with it, leaving the head and
        // the end tag.
        EXPECT_EQ(result.xml != head + "</tournament>", c.written);
    }
}

TEST_F(UploadTest, WritesEachGameAndEachPlayerOnce)
{
    // J19 comes three times and Damen twice, and J19A begins like J19, so a comparison by prefix
    // would mix their games.
    for (const QString age_group : {"J19", "Damen", "J19A", "J19", "Damen", "J19"})
        add_competition(age_group);
    add_game("J19A", 5, 1);
    add_game("J19", 3, 1);
    add_game("J19", 4, 2);
    add_game("J19", 1, 3);

    // Within a competition the players of side a come first, 3, 4 and 1, then those of side b who
    // are still missing, here 2. Damen has no games and is left out. Player 1 is written in both
    // competitions, once in each.
    EXPECT_EQ(outline(), "J19 P3 NU3 P4 NU4 P1 NU1 P2 NU2 2 3 4 J19A P5 NU5 P1 NU1 1");
    // The repeated J19 is reported once, with its first game. The repeated Damen has no games and
    // is not reported.
    EXPECT_THAT(befunde(), ElementsAre(std::pair(Art::konkurrenz_mehrfach, 2)));
    EXPECT_EQ(upload().players.size(), 6);
}

TEST_F(UploadTest, HoldsBackGamesThatWouldGoUpUnderSomebodyElse)
{
    add_competition("Herren");
    add_competition("Damen");
    // The values are set before the next add_game, while the reference still holds.
    Vergleichsspiel& aus_orv = add_game("Herren", 1, 2);
    aus_orv.a.internr = "NU77";
    aus_orv.gr_sort = "0001";
    add_game("Herren", 3, 9);
    add_game("Herren", 4, 2).b.internr = "NU79";
    add_game("Herren", 1, 2);
    add_game("Damen", 5, 6);
    add_game("Damen", 6, 5).a.internr = "NU78";

    // Games 1, 3 and 6 carry an internal number that belongs to someone else than their player id
    // and are held back. Game 2 does go up, although player 9 is unknown and cannot be listed.
    EXPECT_EQ(outline(), "Herren P3 NU3 P1 NU1 P2 NU2 2 4 Damen P5 NU5 P6 NU6 5");
    // Findings come competition by competition. Within Herren the missing player is first, then
    // the wrong number from a class, then the one from a group, whatever the order of the games.
    EXPECT_THAT(befunde(),
                ElementsAre(std::pair(Art::einzel_fehlt, 2), std::pair(Art::falsche_nummer_klasse, 3),
                            std::pair(Art::falsche_nummer_orv, 1), std::pair(Art::falsche_nummer_klasse, 6)));
    std::vector<int> ok;
    for (const Vergleichsspiel& spiel : upload().vergleich)
        ok.push_back(spiel.ok);
    // The three games held back lose 1. Game 2 keeps its 3, because an unknown player is reported
    // but does not lower ok.
    EXPECT_THAT(ok, ElementsAre(2, 3, 2, 3, 3, 2));
}

TEST_F(UploadTest, WritesDoublesWithThePersonsItFinds)
{
    add_competition("Herren", "Mixed");
    // PLAYER1 now has the persons 1, 11 and 12. A double takes two, so 12 does not appear in the
    // outline.
    add_person(11, 1);
    add_person(12, 1);
    add_game("Herren", 1, 2).a.internr = "NU77";
    add_game("Herren", 1, 9);
    for (Vergleichsspiel& spiel : spiele)
        spiel.type0 = "Mixed";

    EXPECT_EQ(outline(), "Herren P1 NU1 NU11 P2 NU2 1 2");
    EXPECT_THAT(upload().xml, HasText(R"(/></player><player type="double" id="PLAYER2" ><person )"));
    // Doubles are not held back: both games go up in spite of the wrong number, the lone person of
    // PLAYER2 and the unknown PLAYER9. The last two are reported.
    EXPECT_THAT(befunde(), ElementsAre(std::pair(Art::partner_fehlt, 1), std::pair(Art::doppel_fehlt, 2)));
}

TEST_F(UploadTest, RefusesWhatIsNotWellFormed)
{
    const auto failure = [&] { return failure_of([&] { upload(); }); };
    add_competition("Herren");
    // Too long for the stored start tag, but this does no harm as long as the competition has no
    // game. That is why the first check finds no failure.
    add_competition("Damen", "Einzel", " note=\"" + QByteArray(600, 'x') + '"');
    add_game("Herren", 1, 2);
    EXPECT_THAT(failure().toStdString(), IsEmpty());

    // The first byte of a two-byte letter without its second.
    personen[0].lastname = "M\xC3";
    EXPECT_THAT(failure(), HasText("kein UTF-8"));
    personen[0].lastname = "M &am";
    EXPECT_THAT(failure(), HasText("kein gültiges XML"));
    // Repaired before the next case, so the failure that follows can only come from the long start
    // tag.
    personen[0].lastname = "M";
    add_game("Damen", 3, 4);
    EXPECT_THAT(failure(), HasText("'Damen' sind zu groß"));
}

} // namespace
