/*
 * Finds the classes and Orv groups that can be uploaded, says how complete their results are, and
 * collects the games of those that were chosen. `bGruppe1` and `orv_gruppen` offer the choice, and
 * `spiele_sammeln` takes it back as an `UploadAuswahl`. Class games and group games come from
 * tables of different kinds, so both are brought into the form of a `Vergleichsspiel`, in which
 * type and origin are filled in. Round tables that no class lists any more are found by their file
 * names alone.
 */
#include "clicktt_exchange/upload_quellen.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/collation.h"
#include "platform_adapters/failure.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

const QString tt_ausw = "tt_ausw.dbf";
const QString einzel = "Einzel";

/// The rows of a group's table, fitted to our fields; nothing when the working folder has no such table.
std::optional<std::vector<Vergleichsspiel>> orv_spiele(const Arbeitsordner& ordner, const QString& gruppe)
{
    // "U15" becomes "U15.dbf", while "u15.DBF" stays as it is.
    const QString name = gruppe.endsWith(".dbf", Qt::CaseInsensitive) ? gruppe : gruppe + ".dbf";
    // The name can come out of a table, so it is tested before it is used as a file name.
    if (!files::is_plain_name(name) || !ordner.contains(name))
        return std::nullopt;
    // An empty table with our layout takes over the rows by field name. It is not saved here.
    xbase::Table angepasst(Vergleichsspiel::columns().layout(), ordner.path_of(name));
    angepasst.append_by_name(ordner.read(name));
    return TableOf<Vergleichsspiel>(std::move(angepasst)).records();
}

Erfassung erfassung_der_gruppe(const Arbeitsordner& ordner, const QString& gruppe)
{
    const auto spiele = orv_spiele(ordner, gruppe);
    if (!spiele)
        return Erfassung::ohne_tabelle;
    // One open game makes the whole group open. A table without rows counts as complete, since
    // nothing in it is open.
    return std::ranges::any_of(*spiele, &Spiel::ist_offen) ? Erfassung::offen : Erfassung::vollstaendig;
}

Erfassung erfassung_der_klasse(const Arbeitsordner& ordner, const Altersklasse& klasse)
{
    Erfassung erfassung = Erfassung::ohne_tabelle;
    // A round without a table leaves the state as it was, and the first open round ends the
    // search. If rounds 1 and 3 are complete and 2 has no table, the class is complete; with a
    // current round of 0 it stays `ohne_tabelle`.
    for (int runde = 1; runde <= klasse.akt_runde && erfassung != Erfassung::offen; ++runde) {
        if (ordner.hat_runde(klasse.ak, runde))
            erfassung =
                ordner.runde_vollstaendig(klasse.ak, runde) ? Erfassung::vollstaendig : Erfassung::offen;
    }
    return erfassung;
}

Vergleichsspiel klassenspiel(Spiel spiel)
{
    Vergleichsspiel vergleich{std::move(spiel)};
    vergleich.gruppe = vergleich.ak;
    vergleich.type0 = einzel;
    // Has to be set, because `aus_orv` takes any other value, even an empty one, for an Orv group.
    vergleich.gr_sort = Vergleichsspiel::eigene_klasse.toString();
    return vergleich;
}

Vergleichsspiel gruppenspiel(Vergleichsspiel spiel)
{
    // The type is half of the key that ties a game to its competition, so a game with an empty one
    // would miss the singles.
    if (spiel.type0.isEmpty())
        spiel.type0 = einzel;
    return spiel;
}

bool ist_ungesperrtes_spiel(const Spiel& spiel)
{
    // A game without a name on side b has no opponent. Group games are not put to this test;
    // `wird_gemeldet` keeps such ones out later.
    return !spiel.sperr && !spiel.b.name.isEmpty();
}

/// The round tables beyond the current rounds of the chosen classes, and those of codes without a class.
QStringList liegengebliebene_runden(const Arbeitsordner& ordner, std::span<const UploadKlasse> gewaehlt)
{
    // The captured part is the code: "herren_ru03.dbf" gives "herren".
    static const QRegularExpression rundentabelle(R"(^(.+)_ru\d\d\.dbf$)",
                                                  QRegularExpression::CaseInsensitiveOption);
    QStringList gelistet;
    QStringList klassen;
    // Goes through all classes and not only the chosen ones, or the tables of a class that was not
    // chosen would look as if they belonged to none. Everything is compared in lower case.
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
        klassen += Ak_Dateiname(klasse.ak).toLower();
        for (int runde = 1; runde <= klasse.akt_runde; ++runde)
            gelistet += Runden_Dateiname(klasse.ak, runde).toLower();
    }
    QStringList gewaehlte;
    for (const UploadKlasse& klasse : gewaehlt)
        gewaehlte += Ak_Dateiname(klasse.ak).toLower();

    QStringList liegengeblieben;
    for (const QString& name : files::names_in(ordner.path())) {
        const auto treffer = rundentabelle.match(name);
        const QString stamm = treffer.captured(1).toLower();
        // For a chosen class in round 3, the table of round 4 is taken and that of round 2 is not,
        // being listed. For a class that was not chosen, neither is taken. A table whose code has
        // no class is always taken.
        if (treffer.hasMatch() && !gelistet.contains(name.toLower()) &&
            (gewaehlte.contains(stamm) || !klassen.contains(stamm)))
            liegengeblieben += name;
    }
    return liegengeblieben;
}

} // namespace

std::vector<UploadKlasse> bGruppe1(const Arbeitsordner& ordner)
{
    std::vector<UploadKlasse> klassen;
    for (const Altersklasse& klasse : ordner.klassen_nach_code())
        klassen.push_back({klasse.ak, klasse.akt_runde, erfassung_der_klasse(ordner, klasse)});
    return klassen;
}

std::vector<OrvGruppe> orv_gruppen(const Arbeitsordner& ordner)
{
    // Without this list there are no groups to offer, which is no error.
    if (!ordner.contains(tt_ausw))
        return {};
    const xbase::Table liste = ordner.read(tt_ausw);
    std::vector<OrvGruppe> gruppen;
    for (int row = 0; row < liste.size(); ++row) {
        const QString gruppe = liste.text({row, liste.field("gruppe")}).trimmed();
        // Only a group with a positive `gr_sys` is offered, and only then is its own table read.
        if (const int gr_sys = liste.number({row, liste.field("gr_sys")}); gr_sys > 0)
            gruppen.push_back({gruppe, gr_sys, erfassung_der_gruppe(ordner, gruppe)});
    }
    return sorted_by(gruppen, [](const OrvGruppe& gruppe) { return german_key(gruppe.gruppe); });
}

bool download_ist_aelter(const Arbeitsordner& ordner, QDate heute)
{
    const QFileInfo personen(ordner.path_of(datei::Spieler_ttr));
    // Goes by the day on which the file was last changed. A missing file is not reported as old.
    return personen.exists() && personen.lastModified().date() != heute;
}

std::vector<Vergleichsspiel> spiele_sammeln(const Arbeitsordner& ordner, const UploadAuswahl& auswahl)
{
    std::vector<Vergleichsspiel> spiele;
    for (const UploadKlasse& klasse : auswahl.klassen) {
        for (Spiel& spiel : ordner.spiele(klasse.ak, 1, klasse.akt_runde)) {
            if (ist_ungesperrtes_spiel(spiel))
                spiele.push_back(klassenspiel(std::move(spiel)));
        }
    }
    // Kept apart until the end, so that the regular games of classes and groups come first in the
    // list.
    std::vector<Vergleichsspiel> zurueckgehalten;
    for (const QString& name : liegengebliebene_runden(ordner, auswahl.klassen)) {
        // A file of that name that is no round table is somebody else's.
        attempt_each({[&] {
            for (Spiel& spiel : ordner.open<Spiel>(name)) {
                if (ist_ungesperrtes_spiel(spiel) && spiel.saetze != 0) {
                    zurueckgehalten.push_back(klassenspiel(std::move(spiel)));
                    // This mark makes the writer set `ok` to `liegengeblieben`, which keeps the
                    // game out of the XML.
                    zurueckgehalten.back().aus_alter_runde = true;
                }
            }
        }});
    }
    for (const QString& gruppe : auswahl.orv_gruppen) {
        // `value_or` returns a vector of its own, which the loop keeps alive, so its games may be
        // moved out.
        for (Vergleichsspiel& spiel : orv_spiele(ordner, gruppe).value_or(std::vector<Vergleichsspiel>())) {
            if (!spiel.sperr)
                spiele.push_back(gruppenspiel(std::move(spiel)));
        }
    }
    std::ranges::move(zurueckgehalten, std::back_inserter(spiele));
    return spiele;
}
