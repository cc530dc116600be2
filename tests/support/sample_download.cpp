/*
 * Builds the XML of a participant download out of the sample structs, as text. The head comes
 * first, then each competition with its start tag and its players, then the closing tag. One
 * counter passes by reference through all competitions, so a player id occurs only once in a
 * download.
 */
#include "tests/support/sample_download.h"

#include "tests/support/sample_data.h"

namespace {

QByteArray attribute(const QByteArray& name, const QByteArray& value)
{
    // The blank in front belongs to the attribute, so one that is left out leaves no gap.
    return value.isEmpty() ? QByteArray() : ' ' + name + "=\"" + value + '"';
}

QByteArray person_element(const SamplePerson& p)
{
    return "        <person" + attribute("licence-nr", p.licence_nr) + attribute("ttr-match-count", "31") +
           attribute("club-federation-nickname", p.federation) + attribute("club-name", p.club_name) +
           "\n         " + attribute("sex", p.sex) + attribute("ttr", p.ttr) +
           attribute("internal-nr", p.internal_nr) + attribute("club-nr", p.club_nr) +
           attribute("firstname", p.firstname) + attribute("lastname", p.lastname) +
           attribute("birthyear", p.birthyear) + "/>\n";
}

QByteArray players_element(const SampleCompetition& competition, int& next_id)
{
    // Decides how many persons share one player element: two in these types, otherwise one.
    const bool doubles = competition.type == "Doppel" || competition.type == "Mixed";
    const auto& persons = competition.persons;
    QByteArray xml = "    <players>\n";
    for (std::size_t i = 0; i < persons.size(); ++i) {
        xml += "      <player" + attribute("type", doubles ? "double" : "single") +
               attribute("id", "PLAYER" + QByteArray::number(next_id++)) + ">\n" + person_element(persons[i]);
        // The inner step moves on to the partner, so the loop goes forward by two. Three persons
        // in a "Doppel" give two players, the second with one person.
        if (doubles && ++i < persons.size())
            xml += person_element(persons[i]);
        xml += "      </player>\n";
    }
    return xml + "    </players>\n";
}

} // namespace

SamplePerson sample_person(int number)
{
    // The class plays no part in what is taken over here, so it stays empty.
    const Teilnehmer t = sample_teilnehmer(number, {});
    // The sample names put the surname first and have one blank, so "Falke Hanna" splits into
    // "Falke" and "Hanna". The club number goes with the club, as both follow the remainder by 5:
    // person 7 is in "TSV Überlauf" with number 102.
    return {.lastname = t.name.section(' ', 0, 0).toUtf8(),
            .firstname = t.name.section(' ', 1).toUtf8(),
            .club_name = t.verein.toUtf8(),
            .internal_nr = "NU" + QByteArray::number(1'000'000 + number),
            .ttr = t.ttr.toUtf8(),
            .birthyear = t.geb_jahr.toUtf8(),
            .licence_nr = QByteArray::number(500'000 + number),
            .club_nr = QByteArray::number(100 + number % 5),
            .sex = QByteArray::number(number % 2),
            .federation = "XTTV"};
}

std::vector<SamplePerson> sample_persons(int first_number, int count)
{
    std::vector<SamplePerson> persons;
    for (int i = 0; i < count; ++i)
        persons.push_back(sample_person(first_number + i));
    return persons;
}

QByteArray SampleCompetition::start_tag() const
{
    return "<competition" + attribute("start-date", "2025-04-26 10:00") +
           attribute("ttr-remarks", ttr_remarks) + attribute("age-group", age_group) +
           attribute("type", type) + '>';
}

QByteArray SampleDownload::head() const
{
    // The two blanks at the end indent the tag that follows.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tournament" + attribute("start-date", "2025-04-26") +
           attribute("name", name) + attribute("tournament-id", tournament_id) + ">\n  ";
}

QByteArray SampleDownload::bytes() const
{
    QByteArray xml = head();
    for (int next_id = first_player_id; const SampleCompetition& competition : competitions)
        xml +=
            competition.start_tag() + '\n' + players_element(competition, next_id) + "  </competition>\n  ";
    // Takes off the last indent, so that the closing tag starts its line. Without competitions it
    // is the one from the head.
    return xml.chopped(2) + "</tournament>\n";
}

QString SampleDownload::write_to(const QString& path) const
{
    files::replace(path, bytes(), files::Flush::no);
    return path;
}
