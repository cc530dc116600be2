#pragma once

#include "data_store/altersklasse.h"
#include "data_store/spiel.h"

struct Desk;

/// `gru_input`: the round of a class whose results are being entered.
class OffeneRunde {
public:
    /// Reads the round table, and scores its bye if that is still to be done.
    OffeneRunde(Desk& desk, Altersklasse klasse, int runde);

    const Altersklasse& klasse() const { return klasse_; }

    /// The rows that are not locked, as they are stored.
    const std::vector<Spiel>& spiele() const { return spiele_; }

    /// Every row was locked already when the table was read.
    bool war_ganz_gesperrt() const { return war_ganz_gesperrt_; }

    /// The position of the game with this number.
    std::optional<int> position_von(int spielnummer) const;

    /// The position of the first game without a result, or 0.
    int erstes_offenes() const;

    /// Where the entry begins: at the top of a round whose bye was only just scored.
    int anfang() const { return freilos_gewertet_ ? 0 : erstes_offenes(); }

    /// Stores one of the games with its new result, for both participants and for the results display too.
    /// When this throws, the game is as it was.
    void speichern(const Spiel& spiel);

    /// `speichern` without the copy for the results display, which `zur_anzeige` makes afterwards.
    void eintragen(const Spiel& spiel);

    /// Hands the round table to the copier of the results display.
    void zur_anzeige();

private:
    void schreiben(const Spiel& spiel);
    void freilos_werten();

    Desk& desk_;
    Altersklasse klasse_;
    QString datei_;
    std::vector<Spiel> spiele_;
    bool war_ganz_gesperrt_ = false;
    bool freilos_gewertet_ = false;
};
