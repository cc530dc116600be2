#pragma once

#include "clicktt_exchange/vergleich.h"
#include "data_store/clicktt_tabellen.h"

#include <QHash>

#include <optional>

/// A side of a singles game whose player id the download gives to another person. Written as it stands, the
/// game would be credited to that person.
struct FremdeNummer {
    Seite seite;
    Person inhaber; ///< Whom the download gives the id.
};

/// The persons of a download by their player ids; the two persons of a double share one. It refers to the
/// persons, which must outlive it.
class PersonenNachId {
public:
    explicit PersonenNachId(std::span<const Person> personen);

    std::span<const Person* const> operator[](const QString& player) const;

    std::optional<FremdeNummer> fremde_nummer(const Spiel& spiel) const;

private:
    QHash<QString, std::vector<const Person*>> personen_;
};

/// Something that the user must know about an upload, which is written all the same.
/// A game that would go up under another person is held back, and shows in the check lists.
struct Befund {
    enum class Art {
        einzel_fehlt,          ///< The download has no such player id.
        doppel_fehlt,          ///< The same for a double.
        partner_fehlt,         ///< It has only one person of the double.
        falsche_nummer_klasse, ///< It gives the id of a player of our classes to someone else; held back.
        falsche_nummer_orv,    ///< The same for an Orv group.
        konkurrenz_mehrfach,   ///< Two competitions share age group and type; the first got the games.
    };

    Art art;
    Vergleichsspiel spiel; ///< The first in which it showed.

    // Of a wrong number: the first game's side that carries it, and how many games of the competition were
    // held back.
    std::optional<FremdeNummer> fremd;
    int zurueckgehalten = 0;
};

struct Upload {
    QByteArray xml;
    std::vector<Vergleichsspiel> vergleich; ///< Every game considered, with `ok` and `ak_tour`.
    std::vector<GemeldetePerson> players;
    std::vector<Befund> befunde;

    bool hat_spiele() const;
};

/// Builds the result file for click-TT from the last download and the games. It changes the players' official
/// ratings, so anything but well-formed UTF-8 XML is a `Failure` that says why.
Upload upload_erstellen(std::span<const Konkurrenz> tournament, std::span<const Person> personen,
                        std::vector<Vergleichsspiel> spiele);
