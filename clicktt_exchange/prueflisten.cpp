/*
 * Builds the reports on the comparison between the tournament's games and click-TT: which games
 * are taken over, which aren't and for what reason, and which participants or classes stand in the
 * way. Each report picks its games from the same `vergleich` with `mit`, describes its columns,
 * and lets `report::grouped` form sections by `gruppe`. The `Einzelergebn` lists share
 * `spieleliste`, while the `No_Export` lists lay out their own rows. The functions only read the
 * games and return a finished list.
 */
#include "clicktt_exchange/prueflisten.h"

#include "clicktt_exchange/korrekturen.h"
#include "platform_adapters/collation.h"

#include <functional>
#include <map>

using report::Align;

namespace {

using Spiele = std::vector<Vergleichsspiel>;
constexpr int bereit = Vergleichsspiel::bereit;

// `passt` may be a lambda or a pointer to a member function such as
// `&Vergleichsspiel::wird_gemeldet`, as the algorithm calls it through `std::invoke`. The games
// are copied in their given order.
template <class Predicate>
Spiele mit(std::span<const Vergleichsspiel> vergleich, Predicate passt)
{
    Spiele spiele;
    std::ranges::copy_if(vergleich, std::back_inserter(spiele), passt);
    return spiele;
}

// Click-TT data count as complete only with both keys, so one missing key is enough.
bool ohne_schluessel(const Seite& seite)
{
    return seite.internr.isEmpty() || seite.player.isEmpty();
}

// Sets that weren't played are skipped and leave no gap. Three sets give, for example, "11:7  9:11
// 11:5".
QString einzelsaetze(const Vergleichsspiel& spiel)
{
    QStringList saetze;
    for (const std::optional<Satz>& satz : spiel.satz) {
        if (satz)
            saetze += QString("%1:%2").arg(satz->a).arg(satz->b);
    }
    return saetze.join("  ");
}

/// A game with all its keys and a competition is held back only when it would go up under someone else.
QString fremde_nummer(const Vergleichsspiel& spiel, const PersonenNachId& personen)
{
    const QString abhilfe = "\nvon Hand zuordnen (Aktualisieren)\noder in Click-tt eintragen";
    const auto fremd = personen.fremde_nummer(spiel);
    // If no side can be named, the text stays general. Otherwise it names the player of the game
    // and the person who has that number in the download, the latter in the download's spelling,
    // because the stored name may have lost letters.
    if (!fremd)
        return "Player-Nr gehört im Download\neiner anderen Person:" + abhilfe;
    return "Player-Nr " + fremd->seite.player.trimmed() + " von " + fremd->seite.name.trimmed() +
           "\ngehört im Download zu " + eigener_name(fremd->inhaber) + ':' + abhilfe;
}

// The first cause that applies is the one shown, so the order of the tests is part of the result.
// A game without sets whose player also lacks keys is reported as "kein Ergebnis", not as missing
// data. Each later test can rely on the earlier ones having failed.
QString ursache(const Vergleichsspiel& spiel, const PersonenNachId& personen)
{
    if (spiel.ok == Vergleichsspiel::liegengeblieben)
        return "alte Runde (Klasse zusammengelegt, umbenannt oder zurückgesetzt)";
    if (spiel.saetze == 0)
        return "kein Ergebnis";
    if (ohne_schluessel(spiel.a) || ohne_schluessel(spiel.b))
        return "Teilnehmer ohne Click-tt Daten";
    if (spiel.a.ak_group != spiel.b.ak_group)
        return "verschiedene Altersklassen";
    // Both sides have the same age group by now, so testing A's for emptiness covers B as well.
    if (spiel.ak_tour != bereit || spiel.a.ak_group.isEmpty())
        return "Altersklasse nicht im Click-tt Turnier";
    // What is left has a result, all keys and a common competition, so only a number that belongs
    // to somebody else can be the cause.
    return fremde_nummer(spiel, personen);
}

// Describes the game by the age group of side A alone. "Herren B" comes out with the game's
// `type0` in brackets after it.
QString disziplin(const Vergleichsspiel& spiel)
{
    return (spiel.a.ak_group.isEmpty() ? "ohne Altersklasse" : spiel.a.ak_group) + " (" + spiel.type0 + ")";
}

/// The three lists of games differ in their last column.
report::List spieleliste(const QString& name, const QString& titel, const Spiele& spiele,
                         const QString& spalte, const std::function<QString(const Vergleichsspiel&)>& zelle)
{
    const auto zellen = [&zelle](const Vergleichsspiel& s) -> QStringList {
        // These seven cells must stay in the order of the seven columns below, as nothing but
        // their position links them. A game without a result has an empty cell for the sets.
        return {QString::number(s.spiel),
                s.a.name,
                s.a.verein,
                s.b.name,
                s.b.verein,
                s.saetze == 0 ? QString() : satzstand(s.saetze),
                zelle(s)};
    };
    return {.name = name,
            .title = titel,
            .subtitle = QString("Spiele: %1").arg(spiele.size()),
            .orientation = report::Orientation::landscape,
            .columns = {{"Spiel", 6, Align::right},
                        {"Spieler A", 22},
                        {"Verein", 17},
                        {"Spieler B", 22},
                        {"Verein", 17},
                        {"Sätze", 7, Align::centre, true},
                        {spalte, 36}},
            .groups = report::grouped(spiele, &Vergleichsspiel::gruppe, zellen)};
}

/// A record of `Tmp__AkV`.
struct OhneDaten {
    QString gruppe;
    Seite seite;
    // The second internal number that the game holds for this side, from `internr_a2` or
    // `internr_b2`.
    QString internr_2;
    QString type0;
};

std::vector<OhneDaten> teilnehmer_ohne_daten(const Spiele& spiele)
{
    // The map both sorts and removes duplicates. `emplace` keeps the first entry of a key, so
    // somebody with five games in a group is listed once, while the same person in two groups is
    // listed in both.
    std::map<QByteArray, OhneDaten> nach_schluessel;
    // Pairs each side with the number field that belongs to it, so that one loop serves both. All
    // A sides are visited before the B sides, so the data shown come from a game on side A if
    // there is one.
    for (const auto& [welche, partner] : {std::pair(&Spiel::a, &Vergleichsspiel::internr_a2),
                                          std::pair(&Spiel::b, &Vergleichsspiel::internr_b2)}) {
        for (const Vergleichsspiel& spiel : spiele) {
            if (const Seite& seite = spiel.*welche; ohne_schluessel(seite)) {
                nach_schluessel.emplace(german_key(spiel.gruppe) + german_key(seite.name) +
                                            german_key(seite.verein),
                                        OhneDaten{spiel.gruppe, seite, spiel.*partner, spiel.type0});
            }
        }
    }
    std::vector<OhneDaten> teilnehmer;
    for (const auto& eintrag : nach_schluessel)
        teilnehmer.push_back(eintrag.second);
    return teilnehmer;
}

} // namespace

// Leaves out games without a result and those with `sperr` set. `No_Export_Tln` looks only at the
// games that pass here, so a participant without keys doesn't appear there until one of their
// games has a result.
bool scheitert_an_den_daten(const Vergleichsspiel& spiel)
{
    return spiel.ok != bereit && spiel.saetze > 0 && !spiel.sperr;
}

report::List Einzelergebn_1(std::span<const Vergleichsspiel> vergleich)
{
    return spieleliste("Einzelergebn_1", "Nach Click-tt übernommene Spiele",
                       mit(vergleich, &Vergleichsspiel::wird_gemeldet), "Einzelsätze", einzelsaetze);
}

report::List Einzelergebn_2(std::span<const Vergleichsspiel> vergleich, const PersonenNachId& personen)
{
    // This isn't simply the rest of `Einzelergebn_1`: a game with `sperr` set is dropped here
    // without a cause being given.
    const auto fehlt = [](const Vergleichsspiel& spiel) { return !spiel.sperr && !spiel.ist_meldbar(); };
    return spieleliste("Einzelergebn_2", "Nicht übernommene Spiele", mit(vergleich, fehlt), "Ursache",
                       [&](const Vergleichsspiel& spiel) { return ursache(spiel, personen); });
}

report::List Einzelergebn_4(std::span<const Vergleichsspiel> vergleich)
{
    // Goes only by `ak_tour` and `sperr`. Whether the game has a result plays no part, so unplayed
    // games are listed too.
    const auto fremd = [](const Vergleichsspiel& spiel) { return !spiel.sperr && spiel.ak_tour != bereit; };
    return spieleliste("Einzelergebn_4", "Nicht aktualisierte Click-tt Altersklassen", mit(vergleich, fremd),
                       "Click-tt Altersklasse von A", disziplin);
}

report::List No_Export_Tln(std::span<const Vergleichsspiel> vergleich)
{
    const auto zellen = [](const OhneDaten& t) -> QStringList {
        // Both internal numbers share a cell, one below the other. `trimmed` removes the line
        // break when one of them is empty.
        return {t.seite.name, t.seite.verein, t.seite.ak_group,
                t.type0,      t.seite.player, (t.seite.internr + '\n' + t.internr_2).trimmed()};
    };
    return {.name = "No_Export_Tln",
            .title = "Teilnehmer ohne Click-tt Daten",
            .columns = {{"Name", 22},
                        {"Verein", 17},
                        {"Altersklasse", 18},
                        {"Art", 8},
                        {"Player-Nr", 12},
                        {"Interne Nr", 13}},
            .groups = report::grouped(teilnehmer_ohne_daten(mit(vergleich, scheitert_an_den_daten)),
                                      &OhneDaten::gruppe, zellen)};
}

report::List No_Export_Ak(std::span<const Vergleichsspiel> vergleich)
{
    // Asks for no result, unlike `scheitert_an_den_daten`, so a mixed group shows up before its
    // games are played.
    const auto gemischt = [](const Vergleichsspiel& s) {
        return s.ok != bereit && !s.sperr && s.a.ak_group != s.b.ak_group;
    };
    // Tuples compare part by part: group first, then game number, then name and club of side A.
    // The game number is compared as a number, so game 9 comes before game 10.
    const auto ordnung = [](const Vergleichsspiel& s) {
        return std::tuple(german_key(s.gruppe), s.spiel, german_key(s.a.name), german_key(s.a.verein));
    };
    const auto zellen = [](const Vergleichsspiel& s) -> QStringList {
        return {
            QString::number(s.spiel), s.a.name, s.a.verein, s.a.ak_group, s.b.name, s.b.verein, s.b.ak_group};
    };
    return {.name = "No_Export_Ak",
            .title = "Gruppen mit verschiedenen Altersklassen",
            .columns = {{"Spiel", 6, Align::right},
                        {"Spieler A", 20},
                        {"Verein", 15},
                        {"Altersklasse", 14, Align::left, true},
                        {"Spieler B", 20},
                        {"Verein", 15},
                        {"Altersklasse", 14, Align::left, true}},
            .groups = report::grouped(sorted_by(mit(vergleich, gemischt), ordnung), &Vergleichsspiel::gruppe,
                                      zellen)};
}
