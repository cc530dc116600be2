#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Participant downloads of click-TT with invented people, for tests and for the benchmark.
// Values go into the file as they are, so they are UTF-8 and write "&" as "&amp;".

/// An empty value leaves its attribute out.
struct SamplePerson {
    QByteArray lastname;
    QByteArray firstname;
    QByteArray club_name;
    QByteArray internal_nr;
    QByteArray ttr;
    QByteArray birthyear;
    QByteArray licence_nr;
    QByteArray club_nr;
    QByteArray sex;
    QByteArray federation;
};

/// The person of `sample_teilnehmer` with this number; number 7 has the internal number "NU1000007".
SamplePerson sample_person(int number);
std::vector<SamplePerson> sample_persons(int first_number, int count);

struct SampleCompetition {
    QByteArray age_group;
    std::vector<SamplePerson> persons; ///< In a "Doppel" or "Mixed", two by two.
    QByteArray type = "Einzel";
    QByteArray ttr_remarks;

    QByteArray start_tag() const;
};

struct SampleDownload {
    std::vector<SampleCompetition> competitions;
    int first_player_id = 1; ///< The entries are "PLAYER1" and onward, through all competitions.
    QByteArray name = "Ahorntal Open";
    QByteArray tournament_id = "T-4711";

    /// All that stands before the first competition.
    QByteArray head() const;
    QByteArray bytes() const;

    /// Gives the path back.
    QString write_to(const QString& path) const;
};
