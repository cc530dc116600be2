#pragma once

#include "clicktt_exchange/handabgleich.h"
#include "platform_adapters/ui/list_view.h"

#include <optional>

class QLineEdit;

/// One side of the matching page: a list, and the field that describes the row chosen from it.
class MatchingSide : public QWidget {
    Q_OBJECT

public:
    using Cells = QStringList (*)(const Uebrig&);

    MatchingSide(QWidget* heading, ListView* list, QLineEdit* field, Cells cells);

    /// Begins again at the first row, with nothing chosen.
    void show_rows(std::vector<Uebrig> rows);

    /// Marks the last row named like the row chosen on the other side as its likely counterpart, unless a row
    /// is chosen already.
    void suggest(const Uebrig& counterpart);

    const std::optional<Uebrig>& choice() const { return choice_; }

signals:
    void chosen(const Uebrig& row);

    /// Enter was pressed on the row that is chosen already.
    void confirmed();

private:
    void choose(int row);
    void enter_pressed();

    ListView* list_;
    QLineEdit* field_;
    Cells cells_;
    std::vector<Uebrig> rows_;
    std::optional<Uebrig> choice_;
};
