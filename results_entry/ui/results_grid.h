#pragma once

#include "platform_adapters/ui/list_view.h"
#include "results_entry/ergebnis.h"

/// `Grid1`: the games of a round, with the cursor always in the set score of one of them.
///
/// The grid takes the digits itself instead of opening an editor, so there is no moment at which a key has
/// nowhere to go. What the cell shows is stored when it is left.
class ResultsGrid : public ListView {
    Q_OBJECT

public:
    static constexpr int score_column = 5;
    static constexpr int marker_column = 7;

    /// Stores a game with its new result and changes it among those shown, or throws.
    using Store = std::function<void(const Spiel&)>;

    explicit ResultsGrid(Store store);

    /// The games must live until others, or none, are shown.
    void show_games(std::span<const Spiel> games, int gewinnsaetze);

    /// Puts the focus into the set score of this game.
    void go_to(int row);

    /// Stores what was typed. False when that was refused or failed, which the user has been told.
    [[nodiscard]] bool leave_cell();

    bool is_half_typed() const { return typed_ && second_digit_; }

signals:
    /// The user wants to enter the single sets of the current game.
    void sets_requested();

    void cell_entered();

protected:
    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    QVariant cell(int row, int column, int role) const;
    Stand shown_score(int row) const;
    void show_typed(std::optional<Stand> typed, bool second_digit = false);
    void type_digit(int digit);
    void confirm();
    void move_by_key(QKeyEvent* event);
    void refuse(Stand stand);
    bool store(Stand stand);

    Store store_;
    std::span<const Spiel> games_;
    int gewinnsaetze_ = 0;
    std::optional<Stand> typed_; ///< What the current cell shows in place of the stored score.
    bool second_digit_ = false;
};
