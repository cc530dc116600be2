/*
 * Flattens the competitions of a download into one list of persons, finds each one's class by age
 * group and, where a rating list exists, adds what that list knows. `download_speichern` drives
 * the helpers: it builds the persons, the `Spieler_ttr` table and the competition records first
 * and saves the tables at the end. `gespeicherter_turniername` reads a single field back from what
 * was stored.
 */
#include "clicktt_exchange/download_speichern.h"

#include "data_store/arbeitsordner.h"
#include "data_store/ttr_tabelle.h"
#include "platform_adapters/collation.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Somebody who entered two competitions comes out twice, once for each entry. An age group without
// a row in `ak_xcode` gets an empty class, since `value` then returns an empty string.
std::vector<Person> personen_mit_klassen(const Download& download, std::span<const AkXcode> ak_xcode)
{
    // Of several rows with one age group, the last counts.
    QHash<QString, QString> klassen;
    for (const AkXcode& zeile : ak_xcode) {
        if (!zeile.age_group.isEmpty())
            klassen[zeile.age_group] = zeile.ak;
    }

    std::vector<Person> personen;
    for (const Wettbewerb& wettbewerb : download.wettbewerbe) {
        for (const Person& person : wettbewerb.personen)
            personen.emplace_back(person).ak = klassen.value(person.age_group);
    }
    return personen;
}

QSet<QString> interne_nummern(std::span<const SpielerTtr> spieler)
{
    QSet<QString> nummern;
    for (const Person& person : spieler)
        nummern += person.internalnr;
    return nummern;
}

/// A person is known by internal number and club together.
void aus_liste_ergaenzen(std::vector<SpielerTtr>& spieler, const TtrTabelle& liste)
{
    // One internal number can bring several rows, so the club has to pick among them. Without a
    // row of exactly the same club the person stays as the download gave it.
    const auto zeilen = liste.rows_of(interne_nummern(spieler));
    for (SpielerTtr& s : spieler) {
        const std::vector<int> kandidaten = zeilen.value(s.internalnr);
        const auto zeile = std::ranges::find_if(
            kandidaten, [&](int row) { return liste.text(row, TtrTabelle::Verein) == s.verein; });
        if (zeile == kandidaten.end())
            continue;
        s.ttr_2 = liste.text(*zeile, TtrTabelle::TTR);
        s.bezirk = s.bezirk_2 = liste.text(*zeile, TtrTabelle::Bezirk);
        s.verein_2 = s.verein;
        // The rating of the download wins, and the list only fills a gap. With "1500" in the
        // download and "1520" in the list, `ttr` stays "1500" and `ttr_2` becomes "1520".
        if (s.ttr.isEmpty())
            s.ttr = s.ttr_2;
    }
}

// The three added columns take their widths from the rating list, so that its values fit uncut.
xbase::Layout layout_mit(const TtrTabelle& liste)
{
    std::vector<xbase::Field> fields = Person::columns().layout().fields();
    fields.push_back({.name = "ttr_2", .width = liste.width(TtrTabelle::TTR)});
    fields.push_back({.name = "bezirk_2", .width = liste.width(TtrTabelle::Bezirk)});
    fields.push_back({.name = "verein_2", .width = liste.width(TtrTabelle::Verein)});
    return xbase::Layout(std::move(fields));
}

TableOf<SpielerTtr> neue_spieler_tabelle(const Arbeitsordner& ordner, std::span<const Person> personen)
{
    std::vector<SpielerTtr> spieler;
    for (const Person& person : personen)
        spieler.push_back({person});
    // Without a rating list the persons are handed over in download order. With one they are
    // appended by club and then by name.
    if (!ordner.contains(datei::ttr_tabelle))
        return ordner.create<SpielerTtr>(datei::Spieler_ttr, spieler);

    const TtrTabelle liste(ordner, {TtrTabelle::Verein, TtrTabelle::Bezirk, TtrTabelle::TTR},
                           interne_nummern(spieler));
    aus_liste_ergaenzen(spieler, liste);

    TableOf<SpielerTtr> tabelle(xbase::Table(layout_mit(liste), ordner.path_of(datei::Spieler_ttr)));
    const auto verein_und_name = [](const Person& p) { return german_key(p.verein) + german_key(p.name); };
    for (const int position : order_by(spieler, verein_und_name))
        tabelle.append(spieler[position]);
    return tabelle;
}

} // namespace

std::optional<QString> gespeicherter_turniername(const Arbeitsordner& ordner)
{
    // Only this field is read, so that a lost memo file doesn't stand in the way of the download that mends
    // it.
    const xbase::Table tournament = ordner.read(datei::tournament);
    // A table without records counts as no download, and reading record 0 of it would fail.
    if (tournament.size() == 0)
        return std::nullopt;
    return tournament.text({0, tournament.field("turn_name")}).trimmed();
}

void download_speichern(const Arbeitsordner& ordner, const Download& download, const QString& dateiname)
{
    const std::vector<Person> personen = personen_mit_klassen(download, ordner.ak_xcode());
    auto spieler = neue_spieler_tabelle(ordner, personen);
    auto tournament = ordner.create<Konkurrenz>(datei::tournament);
    for (const Wettbewerb& wettbewerb : download.wettbewerbe)
        tournament.append(wettbewerb.konkurrenz);
    // Needs at least one competition in the download. Only the first record gets the file name, as
    // it is the one that describes the tournament.
    tournament[0].filename = dateiname;

    // These persons keep the order of the download and carry no values of the rating list, unlike
    // those in `Spieler_ttr`.
    ordner.write_work_table<Person>(datei::gnd_Player, personen);
    spieler.save_whole();
    tournament.save_whole();
}
