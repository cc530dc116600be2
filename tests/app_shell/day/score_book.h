#pragma once

#include <QStringList>

#include <map>
#include <random>
#include <vector>

// What happened at the tables, kept on paper. It shares no code with the program.

struct Game {
    int round = 0;
    int number = 0;
    int a = 0; ///< Start numbers.
    int b = 0;
    std::vector<std::pair<int, int>> sets;
    bool sets_known = true; ///< False when the desk only got the set score.

    int sets_a() const;
    int sets_b() const;
    int ball_difference() const;

    /// "31"
    QString typed_score() const;

    /// "8,-7,12,9"
    QString typed_sets() const;

    /// "17: 4-21 3:1", and with the sets "17: 4-21 3:1 11:8 7:11 14:12 11:9" where they are known.
    QString line(bool with_sets) const;
};

/// The book of one class.
struct ScoreBook {
    int winning_sets = 3;
    int round = 0;
    std::vector<int> present; ///< In the order of registration, which also decides a full tie.
    std::vector<Game> games;
    std::map<int, int> bye_of_round;

    /// Takes down the pairings of the current round, and expects them to be fair.
    void note_pairings(const std::vector<Game>& pairings);
    void strike_current_round();

    bool is_present(int player) const;
    Game& game(int number);
    void play(Game& game, std::mt19937& luck) const;

    /// "place|start number|wins:losses|Buchholz|fine Buchholz|sets|balls" for those who are present.
    QStringList standings() const;

    QStringList game_lines(bool with_sets, int from_round = 1) const;
};
