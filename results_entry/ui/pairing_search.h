#pragma once

#include "results_entry/paarsuche.h"

#include <QWidget>

class ListView;
class QLabel;

/// Two lists of a class's participants, to find the game between one of each. Hidden until it is started.
class PairingSearch : public QWidget {
    Q_OBJECT

public:
    PairingSearch();

    void start(PaarSuche suche);
    void end();

signals:
    void found(const QString& ak, int runde, int spiel);
    void searched();

private:
    struct Side {
        ListView* list = nullptr;
        std::optional<int> picked_row;
    };

    void pick(Side& side, int row);

    std::optional<PaarSuche> suche_;
    Side first_;
    Side second_;
    QLabel* same_player_;
    QLabel* game_;
};
