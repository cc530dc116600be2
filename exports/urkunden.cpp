/*
 * Builds the semicolon-separated table of places, names and clubs for the certificates. Names are
 * looked up by internal number in up to two passes: first among the persons of `Spieler_ttr`,
 * then, for the rows left over, in the rating list. `anhaengen` writes a row in either pass and
 * falls back to the participant's own short name and club when the number is not found.
 */
#include "exports/urkunden.h"

#include "data_store/arbeitsordner.h"
#include "data_store/ttr_tabelle.h"
#include "platform_adapters/code_page.h"
#include "platform_adapters/text.h"

#include <algorithm>

namespace {

struct Langname {
    QString name;
    QString verein;
};

/// By internal number.
using Langnamen = QHash<QString, Langname>;

QString nummer_von(const Platzierung& zeile)
{
    return zeile.teilnehmer.internalnr.trimmed();
}

Langnamen aus_spieler_ttr(const Arbeitsordner& ordner)
{
    Langnamen namen;
    for (const SpielerTtr& person : ordner.Spieler_ttr()) {
        // Persons without a number cannot be looked up, and of several with the same number the
        // first one counts.
        if (const QString nummer = person.internalnr.trimmed(); !nummer.isEmpty() && !namen.contains(nummer))
            namen[nummer] = {person.vorname.trimmed() + ' ' + person.nachname.trimmed(), person.verein};
    }
    return namen;
}

Langnamen aus_ttr_tabelle(const Arbeitsordner& ordner, std::span<const Platzierung> gesuchte)
{
    using enum TtrTabelle::Feld;
    QSet<QString> nummern;
    for (const Platzierung& zeile : gesuchte)
        nummern += nummer_von(zeile);

    const TtrTabelle liste(ordner, {InternalNr, Vorname, Nachname, Verein}, nummern);
    const auto treffer = liste.rows_of(nummern);
    Langnamen namen;
    for (auto eintrag = treffer.begin(); eintrag != treffer.end(); ++eintrag) {
        // A number can have several rows; the first one is used.
        const int row = eintrag->front();
        namen[eintrag.key()] = {liste.text(row, Vorname) + ' ' + liste.text(row, Nachname),
                                liste.text(row, Verein)};
    }
    return namen;
}

QString csv_feld(QString text)
{
    text = text.trimmed();
    if (!text.contains(u';') && !text.contains(u'"'))
        return text;
    // A quote inside the text is doubled: `TTC "Rot"` becomes `"TTC ""Rot"""`.
    return '"' + text.replace(u'"', R"("")") + '"';
}

void anhaengen(Urkundendaten& daten, const Platzierung& zeile, const Langnamen& namen)
{
    const QString nummer = nummer_von(zeile);
    const Langname person =
        namen.value(nummer, {zu_urkunden(zeile.teilnehmer.name), zeile.teilnehmer.verein});
    daten.kurzname_dabei |= !namen.contains(nummer);
    daten.csv += "\r\n" + cp1252::encode(QString::number(zeile.platz) + ".;" + csv_feld(person.name) + ';' +
                                         csv_feld(person.verein));
}

} // namespace

QString zu_urkunden(QString name)
{
    if (leading_number(name) > 0 && name.indexOf(u'-') == 3)
        name.remove(0, 4);
    name = name.trimmed();
    // The comma with a blank is tried first: `von Berg, Hans` splits at it into `Hans von Berg`,
    // while the blank alone would cut after `von`.
    for (const QString trenner : {", ", " ", ","}) {
        const qsizetype stelle = name.indexOf(trenner);
        // A separator at the very end has no first name behind it and is passed over.
        if (stelle >= 0 && stelle < name.size() - 1)
            return name.mid(stelle + trenner.size()).trimmed() + ' ' + name.left(stelle);
    }
    return name;
}

std::optional<Urkundendaten> urkundendaten(const Arbeitsordner& ordner,
                                           std::span<const Platzierung> tmp_Platz)
{
    const auto ohne_nummer = [](const Platzierung& zeile) { return nummer_von(zeile).isEmpty(); };
    // Also true for an empty list, which therefore gives nothing.
    if (std::ranges::all_of(tmp_Platz, ohne_nummer))
        return std::nullopt;

    Urkundendaten daten{.csv = "Platz;Name;Verein\r"};
    const bool mit_personen = ordner.contains(datei::Spieler_ttr);
    const Langnamen personen = mit_personen ? aus_spieler_ttr(ordner) : Langnamen();
    std::vector<Platzierung> uebrige;
    for (const Platzierung& zeile : tmp_Platz) {
        // Someone without a number could not be searched for in the rating list either, so the row
        // is written now with the short name.
        if (mit_personen && (ohne_nummer(zeile) || personen.contains(nummer_von(zeile))))
            anhaengen(daten, zeile, personen);
        else
            uebrige.push_back(zeile);
    }

    const bool mit_liste = !uebrige.empty() && ordner.contains(datei::ttr_tabelle);
    const Langnamen verband = mit_liste ? aus_ttr_tabelle(ordner, uebrige) : Langnamen();
    for (const Platzierung& zeile : uebrige)
        anhaengen(daten, zeile, verband);
    return daten;
}
