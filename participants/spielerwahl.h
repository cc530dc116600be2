#pragma once

#include "participants/verbandsliste.h"
#include "platform_adapters/xbase/columns.h"

#include <optional>

struct AkXcode;
struct Teilnehmer;

/// A record of `tmp_Tln`: one player picked for one class. The deletion mark means removed again.
struct Wahl : xbase::Record {
    QString m_m;
    QString name; ///< "Nachname,Vorname"
    QString verein;
    QString bezirk;
    QString sex;
    QString geb_jahr;
    QString ttr;
    QString internalnr;
    QString nachname;
    QString vorname;
    QString ak;
    QString age_group;
    QString mae_l;

    // Where the pick came from; not stored.
    int listenzeile = 0;
    int klassenzeile = 0;

    static const xbase::Columns<Wahl>& columns();
    bool operator==(const Wahl&) const = default;
};

/// A row of the class list `Ak_Wahl`.
struct Wahlklasse {
    QString ak;
    QString age_group;
    int bestand = 0;        ///< The participants it had before; only on the first row of a class code.
    std::optional<int> anz; ///< The picks made through this row, once there has been one.
};

std::vector<Wahlklasse> wahlklassen(std::span<const AkXcode> ak_xcode,
                                    std::span<const Teilnehmer> teilnehmer);

/// The picks of one visit to the rating list, and the class that the next ones are for.
class Spielerwahl {
public:
    enum class Ergebnis { gewaehlt, keine_klasse, schon_vorhanden };

    Spielerwahl(const Verbandsliste& liste, std::vector<Wahlklasse> klassen)
        : liste_(liste), klassen_(std::move(klassen))
    {}

    const std::vector<Wahlklasse>& klassen() const { return klassen_; }

    /// False for the row that is only a heading.
    [[nodiscard]] bool klasse_waehlen(int zeile);

    /// Picks this row of the rating list for the chosen class.
    [[nodiscard]] Ergebnis spi_uebernehmen(int listenzeile);

    /// Takes a pick as the lists below give it.
    void entfernen(const Wahl& wahl);

    void sortieren(Verbandsliste::Feld feld) { sortierung_ = feld; }

    /// The picks that stand, in the current order.
    std::vector<Wahl> aller_klassen() const;
    std::vector<Wahl> der_klasse() const;

    /// Every pick in the order in which it was made.
    const std::vector<Wahl>& tmp_Tln() const { return wahlen_; }

private:
    Wahl wahl_von(int listenzeile) const;
    void spi_2uebernehmen(Wahl wahl);

    const Verbandsliste& liste_;
    std::vector<Wahlklasse> klassen_;
    std::optional<int> klassenzeile_;
    std::vector<Wahl> wahlen_;
    Verbandsliste::Feld sortierung_ = Verbandsliste::m_P;
};
