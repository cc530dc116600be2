#pragma once

#include "data_store/ordnung.h"
#include "participants/filter.h"

#include <optional>

/// The participants as the list shows them: in an order, through a filter, one of them current or none.
/// It is a picture of the table to look at; nothing is ever written from it.
class Teilnehmerliste {
public:
    static constexpr int keine_zeile = -1;

    /// Takes the table as it now stands. The current record stays current if it is still shown.
    void auffrischen(std::vector<Teilnehmer> alle);

    /// In record order, whatever the filter.
    const std::vector<Teilnehmer>& alle() const { return alle_; }

    std::vector<Teilnehmer> gezeigte() const;
    int size() const { return static_cast<int>(zeilen_.size()); }
    const Teilnehmer& operator[](int zeile) const { return alle_[zeilen_[zeile]]; }

    int zeile() const { return zeile_; }
    const Teilnehmer* aktuell() const { return zeile_ == keine_zeile ? nullptr : &(*this)[zeile_]; }

    /// Both stop at the first and the last row. Without a current row, paging starts behind the last.
    void gehe_zu(int zeile);
    void blaettern(int zeilen);

    Ordnung ordnung() const { return ordnung_; }

    /// Whoever is current stays current.
    void ordnen(Ordnung ordnung);

    /// The user's choice of an order, after which someone is current.
    void ordnung_waehlen(Ordnung ordnung);

    /// Makes current the first whose name, club or class begins with the text, or who has it as start number,
    /// according to the order in force. When there is none, nobody is current.
    bool suchen(const QString& text);

    bool gefiltert() const { return filter_.has_value(); }

    /// Setting a filter goes to the first row. Removing it keeps the current participant, if there is one.
    void filtern(std::optional<Filter> filter);

    /// Removes the filter for a new choice of a value. If nobody is current, the first by that field becomes
    /// so.
    void filterfeld_waehlen(Filterfeld feld);

private:
    int aktuelle_position() const { return zeile_ == keine_zeile ? keine_zeile : zeilen_[zeile_]; }
    void zeilen_bilden(int aktuelle_position);

    std::vector<Teilnehmer> alle_;
    std::vector<int> zeilen_; ///< For each row, its position in `alle_`.
    int zeile_ = keine_zeile;
    Ordnung ordnung_ = Ordnung::lfd_nr;
    std::optional<Filter> filter_;
};
