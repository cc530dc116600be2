#pragma once

#include "platform_adapters/xbase/columns.h"

// The tables of the click-TT exchange. A QByteArray holds bytes of the download, which the upload returns.

/// A record of `gnd_Player`: one person of one entry of the last download.
struct Person : xbase::Record {
    QString name;
    QString nachname;
    QString vorname;
    QString verein;
    QString bezirk;
    QString ak;
    QByteArray lastname;
    QByteArray firstname;
    QByteArray club_name;
    QString geb_jahr;
    QString licence_nr;
    QString sex;
    QString ttr;
    QString internalnr;
    QString club_nr;
    QString verband;
    QString type; ///< "single" or "double"
    QString player;
    QString age_group;
    QByteArray age_group0;
    QString utf8; ///< "x" when a letter was converted, "P" once the person is dealt with.
    QString erl;
    QString type0; ///< "Einzel", "Doppel" or "Mixed"

    static const xbase::Columns<Person>& columns();
    bool operator==(const Person&) const = default;
};

/// A record of `Spieler_ttr`: a person joined with the rating list. A table that the rating-list picker
/// began lacks these three fields.
struct SpielerTtr : Person {
    QString ttr_2;
    QString bezirk_2;
    QString verein_2;

    static const xbase::Columns<SpielerTtr>& columns();
    bool operator==(const SpielerTtr&) const = default;
};

/// A record of `tournament`: one competition of the last download. The first also holds the file's head.
struct Konkurrenz : xbase::Record {
    QByteArray age_group0;
    QString age_group;
    QString turn_name;
    QString tour_id;
    QString filename;
    QDate file_date;
    QByteArray file_kopf;
    QString type;

    // The start tag in two pieces, and the number of blanks between them.
    QByteArray competitio;
    int c_leer_c = 0;
    QByteArray competit_1;

    QByteArray player_ges;
    QByteArray games_ges;
    QString bttv;
    QString ttr_remark;

    static const xbase::Columns<Konkurrenz>& columns();
    bool operator==(const Konkurrenz&) const = default;
};

/// A record of `Players`: one person of the last upload.
struct GemeldetePerson : xbase::Record {
    QString name;
    QString player;
    QString agegroup;
    QString internalnr;

    static const xbase::Columns<GemeldetePerson>& columns();
    bool operator==(const GemeldetePerson&) const = default;
};
