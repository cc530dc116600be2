#pragma once

#include "platform_adapters/xbase/table.h"

#include <QDate>

#include <array>
#include <span>

class Arbeitsordner;
class TtrTabelle;

/// What narrows the rating list. An empty text lets everyone through.
struct Spielerfilter {
    enum class Jahrgaenge { alle, jugend, senioren };

    QString bezirk;
    QString verein;
    Jahrgaenge jahrgaenge = Jahrgaenge::alle;
    int jahr = 0; ///< The first year of the youth, or the last of the seniors.
};

/// The year that the birth-year filter proposes.
int jahrgang_vorschlag(QDate heute);

/// The district of the setting "BEZ_FILTER"; empty when there is none.
QString bezirk_vorgabe(const Arbeitsordner& ordner);

/// A district or a club with the number of its players.
struct Spielerzahl {
    QString name;
    int anzahl = 0;

    bool operator==(const Spielerzahl&) const = default;
};

/// The work table `ctt_Wahl`: the whole rating list, cut to our widths. It stays in its stored bytes, which
/// keeps it small and makes every comparison one of plain character codes.
class Verbandsliste {
public:
    /// The fields in their order.
    enum Feld { m_P, Name, Verein, Bezirk, Sex, Geb_Jahr, ttr, InternalNr, hf, Nachname, Vorname };

    /// Reads the rating list and leaves its copy in the working folder.
    explicit Verbandsliste(const Arbeitsordner& ordner);

    int size() const { return table_.size(); }
    QString text(int zeile, Feld feld) const { return table_.text({zeile, feld}); }

    /// The positions of these rows in the order that belongs to the field. `m_P` leaves them as they are.
    std::vector<int> reihenfolge(std::span<const int> zeilen, Feld feld) const;

    /// All rows in that order.
    std::vector<int> sortiert(Feld feld) const;

    /// Those of the rows that pass the filter.
    std::vector<int> gefiltert(std::span<const int> zeilen, const Spielerfilter& filter) const;

    std::vector<Spielerzahl> bezirke() const;

    /// By club within the filter's district, or all by district and club. A club counts once per district.
    std::vector<Spielerzahl> vereine(const Spielerfilter& filter) const;

private:
    struct VereinImBezirk {
        QByteArray bezirk;
        QByteArray verein;
        int anzahl = 0;
    };

    /// What reading the list needs beside the table.
    struct Einlesen {
        explicit Einlesen(const xbase::Layout& layout);

        QByteArray satz;                        ///< The record being put together.
        std::array<std::span<char>, 11> felder; ///< Its fields.
        /// Where each club of a district stands in `vereine_`, by the hash of both, each at the first free
        /// place from its hash on. At least half of the places stay free; a free one holds no position.
        std::vector<std::pair<std::size_t, int>> stellen;
    };

    void anhaengen(const TtrTabelle& quelle, int satz, Einlesen& einlesen);
    /// Where the club stands in `vereine_`, added if it isn't there yet.
    int vereinsstelle(Einlesen& einlesen, QByteArrayView bezirk, QByteArrayView verein);

    xbase::Table table_;
    std::vector<VereinImBezirk> vereine_; ///< By district and club, uncut.
};
