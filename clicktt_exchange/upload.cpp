/*
 * Turns the downloaded competitions and persons and the collected games into the upload, and
 * checks that its XML is well-formed before handing it on. The writer first grades each game and
 * files pointers to the reportable ones under their age group and type. It then walks the
 * competitions in the order of the download, writes those that have games and notes what the user
 * must know. The pointers lead into the writer's own list of games, so that list must not grow or
 * move while it writes.
 */
#include "clicktt_exchange/upload.h"

#include "clicktt_exchange/starttag.h"
#include "clicktt_exchange/upload_elemente.h"
#include "clicktt_exchange/xml_tags.h"
#include "platform_adapters/failure.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace {

using Art = Befund::Art;
using Spiele = std::vector<const Vergleichsspiel*>;

[[noreturn]] void abbrechen(const QString& grund)
{
    throw Failure("Die Upload-Datei wurde nicht geschrieben !\n\n" + grund);
}

void wohlgeformt_pruefen(const QByteArray& xml)
{
    if (const auto fehler = xml_fehler(xml))
        abbrechen(*fehler + "\n\nBitte mit Click-tt XML-Teilnehmerfile aktualisieren !");
}

// Nothing else here can open the element, so a single competition without a start tag ends the
// whole upload.
QByteArray ganzer_starttag(const Konkurrenz& konkurrenz)
{
    if (const auto tag = starttag(konkurrenz))
        return *tag;
    abbrechen("Die Competition-Daten von '" + konkurrenz.age_group +
              "' sind zu groß und deshalb unvollständig gespeichert.\n"
              "Unnötige Texte im Turnierantrag bitte weglassen, danach neu aktualisieren !");
}

/// What ties a game to a competition.
using Disziplin = std::pair<QString, QString>;

// Competitions and games both go through this, so that they meet under one key: " Herren" and
// "einzel" give "Herren" and "EINZEL". The age group keeps its case, so "herren" would be a
// different key.
Disziplin disziplin(const QString& age_group, const QString& type)
{
    return {age_group.trimmed(), type.trimmed().toUpper()};
}

bool ist_einzel(const Disziplin& disziplin)
{
    // Needs a key made by `disziplin`, since the comparison takes upper case only.
    return disziplin.second.startsWith("EINZEL");
}

class UploadWriter {
public:
    UploadWriter(std::span<const Konkurrenz> tournament, std::span<const Person> personen,
                 std::vector<Vergleichsspiel> spiele)
        : tournament_(tournament), upload_{.vergleich = std::move(spiele)}, personen_(personen)
    {}

    // Moves its result out, so it can run only once, on a writer that is not used afterwards.
    Upload write() &&
    {
        spiele_zuordnen();
        // Without a competition there is no head, and the lone closing tag is then refused by the
        // XML check.
        if (!tournament_.empty())
            upload_.xml = tournament_.front().file_kopf;

        QHash<Disziplin, int> gesehen;
        for (const Konkurrenz& konkurrenz : tournament_) {
            const Disziplin schluessel = disziplin(konkurrenz.age_group, konkurrenz.type);
            const Spiele& spiele = zu_melden_[schluessel];
            // Counts only competitions that have games. Three that share a key with 5 games count
            // 1, 2 and 3: the first gets all 5, the second gives the finding, and the third adds
            // nothing.
            const int vorkommen = spiele.empty() ? 0 : ++gesehen[schluessel];
            if (vorkommen == 1)
                write_competition(konkurrenz, ist_einzel(schluessel), spiele);
            else if (vorkommen == 2)
                upload_.befunde.push_back({Art::konkurrenz_mehrfach, *spiele.front()});
            fremde_nummern_melden(schluessel);
        }
        upload_.xml += "</tournament>";
        return std::move(upload_);
    }

private:
    void spiele_zuordnen()
    {
        // These empty entries come before the games, so that the search below can tell a missing
        // competition from one without games.
        for (const Konkurrenz& konkurrenz : tournament_)
            zu_melden_.insert(disziplin(konkurrenz.age_group, konkurrenz.type), {});
        for (Vergleichsspiel& spiel : upload_.vergleich) {
            const Disziplin schluessel = disziplin(spiel.a.ak_group, spiel.type0);
            const auto konkurrenz = zu_melden_.find(schluessel);
            // The two persons of a double share an id and the check compares only the first of
            // them, so it suits singles alone.
            const auto fremd =
                ist_einzel(schluessel) ? personen_.fremde_nummer(spiel) : std::optional<FremdeNummer>();
            spiel.ok = spiel.aus_alter_runde ? Vergleichsspiel::liegengeblieben
                                             : bereitschaft(spiel, fremd.has_value());
            spiel.ak_tour = konkurrenz == zu_melden_.end() ? 0 : Vergleichsspiel::bereit;
            // `wird_gemeldet` demands an `ak_tour` of 3, so `konkurrenz` is sure to point to an
            // entry here.
            if (spiel.wird_gemeldet())
                konkurrenz->push_back(&spiel);
            else if (fremd && spiel.saetze != 0 && spiel.ak_tour == Vergleichsspiel::bereit)
                zurueckhalten(schluessel, spiel, *fremd);
        }
    }

    /// Each kind is told once for each competition, with its first game.
    void zurueckhalten(const Disziplin& schluessel, const Vergleichsspiel& spiel, const FremdeNummer& fremd)
    {
        const Art art = spiel.aus_orv() ? Art::falsche_nummer_orv : Art::falsche_nummer_klasse;
        // The first game makes the finding, and later ones only raise its count: three games held
        // back for the same reason leave the first game with the number 3.
        ++fremde_nummer_[schluessel]
              .try_emplace(art, Befund{art, spiel, fremd})
              .first->second.zurueckgehalten;
    }

    /// One point each for two player ids, two internal numbers that belong to them and one age group.
    static int bereitschaft(const Spiel& spiel, bool fremde_nummer)
    {
        const auto beide = [&](QString Seite::*feld) {
            return !(spiel.a.*feld).isEmpty() && !(spiel.b.*feld).isEmpty();
        };
        // Two ids and a common age group, but a foreign number, give 1 + 0 + 1 = 2, which is short
        // of `Vergleichsspiel::bereit`.
        return beide(&Seite::player) + (beide(&Seite::internr) && !fremde_nummer) +
               (beide(&Seite::ak_group) && spiel.a.ak_group == spiel.b.ak_group);
    }

    /// After the competition's players, once for each competition, with the number of games held back.
    void fremde_nummern_melden(const Disziplin& schluessel)
    {
        for (const auto& befund : fremde_nummer_[schluessel])
            upload_.befunde.push_back(befund.second);
        // A second competition with the same key then finds nothing left to repeat.
        fremde_nummer_.remove(schluessel);
    }

    void write_competition(const Konkurrenz& konkurrenz, bool einzel, const Spiele& spiele)
    {
        upload_.xml += ganzer_starttag(konkurrenz) + "<players>";
        // Someone who plays in two competitions must be listed in both.
        behandelt_.clear();
        xml_findplayer(spiele, &Spiel::a, einzel);
        xml_findplayer(spiele, &Spiel::b, einzel);

        upload_.xml += "</players><matches>";
        for (const Vergleichsspiel* spiel : spiele)
            upload_.xml += match_element(*spiel);
        upload_.xml += "</matches></competition>";
    }

    void xml_findplayer(const Spiele& spiele, Seite Spiel::*welche, bool einzel)
    {
        for (const Vergleichsspiel* spiel : spiele) {
            const Seite& seite = spiel->*welche;
            if (behandelt_.contains(seite.player))
                continue;
            // Marked before the person is looked up, so an id that the download lacks also gives
            // one finding and not one for each game.
            behandelt_ += seite.player;
            einzel ? write_single(*spiel, seite) : write_double(*spiel, seite);
        }
    }

    /// A game whose id belongs to someone else was held back, so a person found here is the side's own.
    void write_single(const Vergleichsspiel& spiel, const Seite& seite)
    {
        const auto personen = personen_[seite.player];
        if (personen.empty())
            upload_.befunde.push_back({Art::einzel_fehlt, spiel});
        else
            write_player("single", seite.player, personen.first(1));
    }

    void write_double(const Vergleichsspiel& spiel, const Seite& seite)
    {
        const auto personen = personen_[seite.player];
        // No person gives a finding and no element; one gives a finding and an element with that
        // person alone; two or more give an element with the first two.
        if (personen.size() < 2)
            upload_.befunde.push_back({personen.empty() ? Art::doppel_fehlt : Art::partner_fehlt, spiel});
        if (!personen.empty())
            write_player("double", seite.player, personen.first(std::min<std::size_t>(personen.size(), 2)));
    }

    void write_player(QByteArrayView type, const QString& id, std::span<const Person* const> personen)
    {
        upload_.xml += player_element(type, id, personen);
        // Both persons of a double get a record of their own, under the same id.
        for (const Person* person : personen) {
            upload_.players.push_back({.name = person->name,
                                       .player = id,
                                       .agegroup = person->age_group,
                                       .internalnr = person->internalnr});
        }
    }

    std::span<const Konkurrenz> tournament_;
    Upload upload_;
    PersonenNachId personen_;
    QHash<Disziplin, Spiele> zu_melden_; ///< Has an entry for every competition.
    QHash<Disziplin, std::map<Art, Befund>> fremde_nummer_;

    QSet<QString> behandelt_; ///< Of the competition in hand.
};

} // namespace

PersonenNachId::PersonenNachId(std::span<const Person> personen)
{
    // Keeps the order of the download, which decides who comes first under an id.
    for (const Person& person : personen)
        personen_[person.player].push_back(&person);
}

std::span<const Person* const> PersonenNachId::operator[](const QString& player) const
{
    // `find` adds no entry for an unknown id. The span refers to the vector in the hash, so it
    // must not outlive this object.
    const auto found = personen_.find(player);
    return found == personen_.end() ? std::span<const Person* const>() : *found;
}

std::optional<FremdeNummer> PersonenNachId::fremde_nummer(const Spiel& spiel) const
{
    // Side a is asked first, and a mismatch there hides one on side b. An id that the download
    // lacks is not a foreign one; that case is left to `write_single`.
    for (const Seite* seite : {&spiel.a, &spiel.b}) {
        if (const auto personen = (*this)[seite->player];
            !personen.empty() && personen.front()->internalnr != seite->internr)
            return FremdeNummer{*seite, *personen.front()};
    }
    return std::nullopt;
}

bool Upload::hat_spiele() const
{
    // Goes by the `ok` and `ak_tour` that the writer sets, so it tells something only about a
    // finished upload.
    return std::ranges::any_of(vergleich, &Vergleichsspiel::wird_gemeldet);
}

Upload upload_erstellen(std::span<const Konkurrenz> tournament, std::span<const Person> personen,
                        std::vector<Vergleichsspiel> spiele)
{
    Upload upload = UploadWriter(tournament, personen, std::move(spiele)).write();
    // Values from the download go in almost unchanged, so damage in them shows only in the
    // finished text.
    wohlgeformt_pruefen(upload.xml);
    return upload;
}
