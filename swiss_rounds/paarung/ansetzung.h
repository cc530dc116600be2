#pragma once

#include "data_store/teilnehmer.h"

#include <span>
#include <vector>

/// The present participants of a class, best first. Every list of players keeps this order.
using Feld = std::span<const Teilnehmer>;

/// A member of the field.
using Spieler = const Teilnehmer*;
using Spielerliste = std::vector<Spieler>;

/// A game, or the bye when there is no `b`.
struct Paar {
    Spieler a = nullptr;
    Spieler b = nullptr;
};

/// The two have never met, going by the opponents of the lower one.
bool Tln_Pruefen(Spieler oben, Spieler unten);

/// A round while it is being paired. Nothing that was entered is ever taken back.
class Ansetzung {
public:
    explicit Ansetzung(Feld feld);

    void spiel_eintr_1(Spieler oben, Spieler unten);
    void Freilos_1(Spieler spieler);

    /// In the order in which they were entered.
    const std::vector<Paar>& paare() const { return paare_; }

    int spiele() const { return spiele_; }
    bool braucht_freilos() const { return feld_.size() % 2 == 1; }
    bool freilos_offen() const { return braucht_freilos() && !freilos_vergeben_; }
    bool ist_voll() const { return spiele_ == std::ssize(feld_) / 2 && !freilos_offen(); }

    /// Has neither a game nor the bye so far.
    bool ist_frei(Spieler spieler) const { return !angesetzt_[platz(spieler)]; }
    Spielerliste freie() const;

    /// The bye is still to be given, and the player has never had one.
    bool freilos_moeglich(Spieler spieler) const { return freilos_offen() && spieler->freilos == 0; }

private:
    std::ptrdiff_t platz(Spieler spieler) const { return spieler - feld_.data(); }

    Feld feld_;
    std::vector<bool> angesetzt_; ///< For each place of the field.
    std::vector<Paar> paare_;
    int spiele_ = 0;
    bool freilos_vergeben_ = false;
};
