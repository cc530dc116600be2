/*
 * Moves the participants of a class to another code and words the question and the mark that go
 * with it. was_geschieht supplies the sentence for both: umbenennung extends it with a warning
 * about lost rounds, vorgang_von with the hint im_fenster. klasse_umbenennen sets the mark, writes
 * both tables and removes the mark. For a mark that stayed, erledigte_umbenennungen_beenden gets
 * the old code back from the text through alter_code, so the wording there must stay in step with
 * was_geschieht.
 */
#include "participants/umbenennen.h"

#include "data_store/vorgang.h"
#include "participants/eingabe.h"

#include <algorithm>

namespace {

void runden_zuruecksetzen(Altersklasse& klasse)
{
    klasse.akt_runde = klasse.spiel_vor = klasse.spiel_akt = 0;
}

QString age_group_von(const Arbeitsordner& ordner, const QString& ak)
{
    auto ak_xcode = ordner.ak_xcode();
    const AkXcode* zeile = ak_xcode.find(&AkXcode::ak, ak);
    return zeile ? zeile->age_group : QString();
}

QString quoted(const QString& ak)
{
    return '"' + ak + '"';
}

// An empty code, or one without a record, counts as 0 rounds, so neither leads to a warning.
int runden_von(std::span<const Altersklasse> klassen, const QString& ak)
{
    const auto klasse = std::ranges::find(klassen, ak, &Altersklasse::ak);
    return ak.isEmpty() || klasse == klassen.end() ? 0 : klasse->akt_runde;
}

QString runden_text(int runden)
{
    return runden == 1 ? "1 Runde" : QString::number(runden) + " Runden";
}

QString was_geschieht(const QString& alt, const QString& neu)
{
    return quoted(alt) +
           (neu.isEmpty() ? "  wird entfernt !" : "  wird nach: " + quoted(neu) + "  umbenannt !");
}

/// Tells the desk where the action is repeated.
const QString im_fenster = "\n(Teilnehmer-Eingabe: Zusammenlegen von Altersklassen oder umbenennen)";

QString vorgang_von(const QString& alt, const QString& neu)
{
    return was_geschieht(alt, neu) + im_fenster;
}

/// The old code of a merge's or rename's mark.
std::optional<QString> alter_code(const QString& vorgang)
{
    // The search starts behind the opening quotation mark. In a mark that begins with "Herren A"
    // wird, the closing one stands at 9, so mid(1, 8) gives Herren A.
    const qsizetype ende = vorgang.indexOf("\"  wird ", 1);
    if (!vorgang.startsWith(u'"') || !vorgang.endsWith(im_fenster) || ende < 0)
        return std::nullopt;
    return vorgang.mid(1, ende - 1);
}

} // namespace

std::vector<Klassenbestand> klassenbestand(std::span<const Teilnehmer> teilnehmer)
{
    std::vector<Klassenbestand> bestand;
    for (const QString& ak : vorkommende_werte(teilnehmer, &Teilnehmer::ak)) {
        if (!ak.isEmpty())
            bestand.push_back({ak, static_cast<int>(std::ranges::count(teilnehmer, ak, &Teilnehmer::ak))});
    }
    return bestand;
}

Umbenennung umbenennung(const Arbeitsordner& ordner, const QString& alt, const QString& neu)
{
    Umbenennung u{was_geschieht(alt, neu)};
    const auto klassen = ordner.ch_Ak_ausw().records();
    QStringList gespielt;
    for (const QString& ak : {alt, neu}) {
        if (const int runden = runden_von(klassen, ak); runden > 0)
            gespielt += quoted(ak) + ": " + runden_text(runden);
    }
    if (gespielt.isEmpty())
        return u;
    u.verliert_runden = true;
    u.frage +=
        "\n\nACHTUNG: Die schon erstellten Runden werden NICHT übernommen !\n" + gespielt.join(",  ") +
        "\n\nDie Klasse beginnt wieder mit Runde 1. Die Spiele der alten Runden gehen nicht in "
        "die Tabelle und nicht in den Click-tt Upload ein: dort stehen sie unter 'Nicht übernommene Spiele'.";
    return u;
}

void klasse_umbenennen(const Arbeitsordner& ordner, const QString& alt, const QString& neu)
{
    // A new code that the table doesn't list gives an empty age group, which replaces the old one
    // in the records.
    const QString age_group = age_group_von(ordner, neu);
    auto teilnehmer = ordner.teilnehmer_der_klasse(alt);
    for (Teilnehmer& t : teilnehmer) {
        t.ak = neu;
        t.age_group = age_group;
    }

    auto klassen = ordner.ch_Ak_ausw();
    if (Altersklasse* ziel = klassen.find(&Altersklasse::ak, neu))
        runden_zuruecksetzen(*ziel);
    if (Altersklasse* quelle = klassen.find(&Altersklasse::ak, alt)) {
        runden_zuruecksetzen(*quelle);
        // The old class keeps its record but counts no participants any more.
        quelle->ak_anz = 0;
    }

    // The participants come last: as long as they carry the old code, the window offers the class again.
    const QString vorgang = vorgang_von(alt, neu);
    // An exception from either save skips vorgang_beenden, so the mark stays for a repeat, which
    // sets the same zeros and codes again.
    vorgang_beginnen(ordner, vorgang);
    klassen.save_whole();
    teilnehmer.save_whole();
    vorgang_beenden(ordner, vorgang);
}

void erledigte_umbenennungen_beenden(const Arbeitsordner& ordner)
{
    // Marks of other actions give no old code and are left alone.
    for (const QString& vorgang : markierte_vorgaenge(ordner)) {
        // The participants are written last.
        if (const auto alt = alter_code(vorgang); alt && ordner.teilnehmer_der_klasse(*alt).size() == 0)
            vorgang_beenden(ordner, vorgang);
    }
}
