#pragma once

#include "data_store/clicktt_tabellen.h"

#include <variant>
#include <vector>

/// A competition of a download with its persons, entry by entry. The persons have no class yet.
struct Wettbewerb {
    Konkurrenz konkurrenz;
    std::vector<Person> personen;
    QString age_group_wie_gelesen;
    bool ohne_start_date = false;
};

/// What a participant download of click-TT says, each value cut to its field.
struct Download {
    /// The file's first competition, whose record also holds head, name and id of the tournament, and every
    /// further singles, doubles or mixed competition that has entries.
    std::vector<Wettbewerb> wettbewerbe;
    QString name_wie_gelesen;

    const QString& turn_name() const { return wettbewerbe.front().konkurrenz.turn_name; }
};

struct Ablehnung {
    enum class Art {
        keine_teilnehmer, ///< No download, or one that is incomplete.
        upload_datei,
        fehlerhaft, ///< Its bytes could not go back to click-TT.
    };

    Art art;
    QString grund; ///< Why it is `fehlerhaft`.

    bool operator==(const Ablehnung&) const = default;
};

/// Takes any bytes at all. What is not well-formed XML in UTF-8 is refused, as the upload hands parts of
/// it back to click-TT.
std::variant<Download, Ablehnung> download_lesen(QByteArrayView datei);

bool ist_einzelspieler(const Person& person);
bool ist_doppelspieler(const Person& person);
