/*
 * Keeps one class's results by hand and works out its figures, so that tests can hold them against
 * what the program writes. note_pairings takes down a round with its bye, play makes up sets for a
 * game, and standings and game_lines turn the notes into text. The totals are added up afresh from
 * games and bye_of_round at each call, so a corrected result needs no further step. round must be
 * set first, as note_pairings and strike_current_round go by it.
 */
#include "tests/app_shell/day/score_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Counted like a game won by 3 sets without any balls, whatever winning_sets is.
constexpr int sets_for_a_bye = 3;

struct Figures {
    int player = 0;
    int wins = 0;
    int losses = 0;
    int buchholz = 0;
    int fine_buchholz = 0;
    int sets = 0;
    int balls = 0;

    void count(int set_difference, int ball_difference)
    {
        // A difference of 0 counts as lost, so a game still without sets is a loss for both sides.
        ++(set_difference > 0 ? wins : losses);
        sets += set_difference;
        balls += ball_difference;
    }

    auto rank() const { return std::tuple(wins, buchholz, fine_buchholz, sets, balls); }
};

/// An opponent who has left counts for nothing.
void add_up_opponents(const ScoreBook& book, std::map<int, Figures>& figures, int Figures::*from,
                      int Figures::*to)
{
    for (const Game& game : book.games) {
        if (book.is_present(game.a) && book.is_present(game.b)) {
            figures[game.a].*to += figures[game.b].*from;
            figures[game.b].*to += figures[game.a].*from;
        }
    }
}

} // namespace

int Game::sets_a() const
{
    return static_cast<int>(std::ranges::count_if(sets, [](auto set) { return set.first > set.second; }));
}

int Game::sets_b() const
{
    return static_cast<int>(sets.size()) - sets_a();
}

int Game::ball_difference() const
{
    int difference = 0;
    for (const auto& [points_a, points_b] : sets)
        difference += points_a - points_b;
    return sets_known ? difference : 0;
}

QString Game::typed_score() const
{
    return QString("%1%2").arg(sets_a()).arg(sets_b());
}

QString Game::typed_sets() const
{
    QStringList texts;
    // Gives the loser's points, with a minus when a lost: 11:8 becomes 8 and 7:11 becomes -7. The
    // minus is put on as text because a set lost 0:11 must read -0.
    for (const auto& [points_a, points_b] : sets)
        texts += points_a > points_b ? QString::number(points_b) : '-' + QString::number(points_a);
    return texts.join(u',');
}

QString Game::line(bool with_sets) const
{
    QString line = QString("%1: %2-%3 %4:%5").arg(number).arg(a).arg(b).arg(sets_a()).arg(sets_b());
    for (const auto& [points_a, points_b] : sets) {
        if (with_sets && sets_known)
            line += QString(" %1:%2").arg(points_a).arg(points_b);
    }
    return line;
}

void ScoreBook::note_pairings(const std::vector<Game>& pairings)
{
    // Starts with everyone present and loses two players per pairing; whoever is left has the bye.
    // An erase gives 0 for someone absent or already paired, so the sum of 2 rules out both.
    std::set<int> idle(present.begin(), present.end());
    for (const Game& pairing : pairings) {
        EXPECT_EQ(pairing.round, round);
        // Numbers run on from 1 through all rounds, since game() uses them as an index.
        EXPECT_EQ(pairing.number, std::ssize(games) + 1);
        EXPECT_EQ(idle.erase(pairing.a) + idle.erase(pairing.b), 2) << "game " << pairing.number;
        // minmax puts the smaller number first, so 4-21 and 21-4 count as the same meeting.
        for (const Game& game : games)
            EXPECT_NE(std::minmax(game.a, game.b), std::minmax(pairing.a, pairing.b)) << "meet again";
        games.push_back(pairing);
    }
    EXPECT_EQ(idle.size(), present.size() % 2);
    for (const int player : idle) {
        for (const auto& [earlier_round, earlier_player] : bye_of_round)
            EXPECT_NE(earlier_player, player) << "had the bye in round " << earlier_round;
        bye_of_round[round] = player;
    }
}

void ScoreBook::strike_current_round()
{
    std::erase_if(games, [this](const Game& game) { return game.round == round; });
    bye_of_round.erase(round);
}

bool ScoreBook::is_present(int player) const
{
    return std::ranges::find(present, player) != present.end();
}

Game& ScoreBook::game(int number)
{
    return games.at(number - 1);
}

void ScoreBook::play(Game& game, std::mt19937& luck) const
{
    game.sets.clear();
    while (std::max(game.sets_a(), game.sets_b()) < winning_sets) {
        // The loser gets 0 to 13 points and the winner 11 or two more than the loser: 8 gives
        // 11:8, 12 gives 14:12.
        const int loser = static_cast<int>(luck() % 14);
        const int winner = std::max(11, loser + 2);
        game.sets.push_back(luck() % 2 == 0 ? std::pair(winner, loser) : std::pair(loser, winner));
    }
}

QStringList ScoreBook::standings() const
{
    std::map<int, Figures> figures;
    for (const Game& game : games) {
        figures[game.a].count(game.sets_a() - game.sets_b(), game.ball_difference());
        figures[game.b].count(game.sets_b() - game.sets_a(), -game.ball_difference());
    }
    for (const auto& [bye_round, player] : bye_of_round)
        figures[player].count(sets_for_a_bye, 0);
    // The order matters: fine Buchholz sums the opponents' finished Buchholz, which in turn needs
    // all wins, those from byes included.
    add_up_opponents(*this, figures, &Figures::wins, &Figures::buchholz);
    add_up_opponents(*this, figures, &Figures::buchholz, &Figures::fine_buchholz);

    std::vector<Figures> table;
    for (const int player : present)
        table.emplace_back(figures[player]).player = player;
    std::ranges::stable_sort(table, std::greater(), &Figures::rank);

    QStringList lines;
    for (const Figures& f : table) {
        QString line = "%1|%2|%3:%4|%5|%6|%7|%8";
        const int place = static_cast<int>(lines.size()) + 1;
        // Each arg() fills the lowest marker left, so the values must stand in the order of the
        // columns.
        for (const int value :
             {place, f.player, f.wins, f.losses, f.buchholz, f.fine_buchholz, f.sets, f.balls})
            line = line.arg(value);
        lines += line;
    }
    return lines;
}

QStringList ScoreBook::game_lines(bool with_sets, int from_round) const
{
    QStringList lines;
    for (const Game& game : games) {
        if (game.round >= from_round)
            lines += game.line(with_sets);
    }
    return lines;
}
