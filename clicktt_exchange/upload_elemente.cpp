/*
 * Builds the XML of one player or one match as a single line of attributes in a fixed order.
 * Values of the download go in as they are but for their quotes, keys are first turned back into
 * bytes, and the group name is the one value that is escaped in full. Both elements are put
 * together from small helpers that each return a piece of text.
 */
#include "clicktt_exchange/upload_elemente.h"

#include "platform_adapters/code_page.h"

namespace {

// The `satz` of a game must have at least this many entries, as the loops below index it without a
// check.
constexpr int gemeldete_saetze = 7;

/// A value from the download is XML already. Only its quotes may have been of the other kind.
QByteArray attribute(const QByteArray& name, QByteArray value)
{
    // Escaping `&` as well would turn a downloaded `&amp;` into `&amp;amp;`.
    return ' ' + name + "=\"" + value.replace('"', "&quot;") + '"';
}

QByteArray attribute(const QByteArray& name, int number)
{
    return attribute(name, QByteArray::number(number));
}

/// A key of the download, in the bytes that the table holds.
QByteArray key_attribute(const QByteArray& name, const QString& key)
{
    return attribute(name, cp1252::encode(key));
}

QByteArray person_element(const Person& person)
{
    return "<person" + key_attribute("licence-nr", person.licence_nr) +
           attribute("lastname", person.lastname) + attribute("ttr", 0) +
           attribute("club-name", person.club_name) + attribute("firstname", person.firstname) +
           key_attribute("club-nr", person.club_nr) + key_attribute("internal-nr", person.internalnr) +
           key_attribute("sex", person.sex) + key_attribute("birthyear", person.geb_jahr) + "/>";
}

int punkte(const Spiel& spiel, int satz, int Satz::*seite)
{
    // Sets are counted from 1 here but stored from 0. One without an entry is read as a default
    // `Satz`.
    return spiel.satz[satz - 1].value_or(Satz()).*seite;
}

QByteArray summen(const Spiel& spiel, char kennung, const Seite& seite, int Satz::*punkte_der_seite)
{
    int baelle = 0;
    // The points of the single sets go up as "games-": 11:8, 9:11, 11:5 and 11:7 give 42 for one
    // side and 31 for the other.
    for (int satz = 1; satz <= gemeldete_saetze; ++satz)
        baelle += punkte(spiel, satz, punkte_der_seite);
    return attribute(QByteArray("games-") + kennung, baelle) +
           attribute(QByteArray("matches-") + kennung, seite.punkt) +
           attribute(QByteArray("sets-") + kennung, seite.satz);
}

QByteArray saetze(const Spiel& spiel, char kennung, int Satz::*punkte_der_seite)
{
    QByteArray xml;
    // Runs from the seventh set down to the first, and writes sets that were not played too.
    for (int satz = gemeldete_saetze; satz >= 1; --satz)
        xml += attribute(QByteArray("set-") + kennung + '-' + QByteArray::number(satz),
                         punkte(spiel, satz, punkte_der_seite));
    return xml;
}

QByteArray gruppenname(const Vergleichsspiel& spiel)
{
    // The name is trimmed before the prefix is added, so both spaces after the colon stay: " A1 "
    // of an Orv group becomes "-Gruppe:  A1".
    const QString vorsatz = spiel.aus_orv() ? "-Gruppe:  " : "";
    return (vorsatz + cp1252::upper(spiel.gruppe).trimmed()).toHtmlEscaped().toUtf8();
}

} // namespace

QByteArray player_element(QByteArrayView type, const QString& id, std::span<const Person* const> personen)
{
    QByteArray xml = "<player" + attribute("type", type.toByteArray()) + key_attribute("id", id) + " >";
    for (const Person* person : personen)
        xml += person_element(*person);
    return xml + "</player>";
}

QByteArray match_element(const Vergleichsspiel& spiel)
{
    return "<match" + summen(spiel, 'b', spiel.b, &Satz::b) + summen(spiel, 'a', spiel.a, &Satz::a) +
           saetze(spiel, 'b', &Satz::b) + saetze(spiel, 'a', &Satz::a) +
           key_attribute("player-b", spiel.b.player) + key_attribute("player-a", spiel.a.player) +
           attribute("scheduled", QByteArray()) + attribute("group", gruppenname(spiel)) +
           attribute("nr", spiel.spiel) + "/>";
}
