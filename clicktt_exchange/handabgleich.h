#pragma once

#include "data_store/arbeitsordner.h"

/// What both lists of the matching by hand know of somebody whom the update has left over.
struct Uebrig : xbase::Record {
    QString name;
    QString verein;
    QString ak;
    int lfd_nr = 0; ///< Only a participant has one.
    QString geb_jahr;
    int x_recno = 0; ///< The record in `Spieler_ttr` or `ch_Teiln`.
    bool erl = false;

    /// The name as the download spells it, which `name` may have lost letters of: "王 小明" where `name` is
    /// "_ __". Empty for a participant whom the download doesn't hold.
    QString eigener_name;
    QString player; ///< Only a person has one.

    /// The name to show: the download's where there is one.
    const QString& anzeigename() const { return eigener_name.isEmpty() ? name : eigener_name; }

    /// Name, club, class and birth year in columns.
    QString beschreibung() const;

    bool operator==(const Uebrig&) const = default;
};

/// Whether the two are named alike, so that pairing them needs no question. Names that the download gives
/// both are compared as it spells them. Otherwise the stored names count, unless a letter was lost in them.
bool gleicher_name(const Uebrig& eine, const Uebrig& andere);

/// A row of the work table `curTTR`.
struct UebrigePerson : Uebrig {
    static const xbase::Columns<UebrigePerson>& columns();
};

/// A row of the work table `curAlle`.
struct UebrigerTeilnehmer : Uebrig {
    static const xbase::Columns<UebrigerTeilnehmer>& columns();
};

/// The persons and participants that the user matches one by one, each ordered by name.
class Handabgleich {
public:
    /// Writes both work tables.
    explicit Handabgleich(Arbeitsordner ordner);

    /// Those not matched yet.
    std::vector<Uebrig> personen() const;
    std::vector<Uebrig> teilnehmer() const;

    /// Gives the participant the person's data, takes both off their lists and re-keys the participant's
    /// games. If it fails, they have left the lists exactly when the participant was changed.
    void uebertragen(const Uebrig& person, const Uebrig& teilnehmer);

private:
    void arbeitstabellen_schreiben() const;

    Arbeitsordner ordner_;
    std::vector<UebrigePerson> curTTR_;
    std::vector<UebrigerTeilnehmer> curAlle_;
};
