/*
 * Collects the names for certificates in three steps: urkunden_nummern picks the participants'
 * internal numbers in name order, urkunden_personen looks up the persons behind them, and
 * Excel_Urkunden_Namen writes one row for each person. The order of the numbers is carried through
 * to the rows of the sheet.
 */
#include "participants/urkunden_namen.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/collation.h"
#include "platform_adapters/xlsx/workbook.h"

#include <set>

using namespace xlsx;

namespace {

/// The text with the trailing blanks of its field.
QString wie_gespeichert(const QString& text, QStringView feld)
{
    static const xbase::Layout layout = Person::columns().layout();
    // leftJustified pads a short text and leaves a longer one uncut. The field must be a column of
    // Person.
    return text.leftJustified(layout[layout.find(feld).value()].width);
}

Sheet namensblatt(std::span<const Person> personen)
{
    Sheet sheet;
    for (int spalte = A; const char* text : {"Name", "Verein", "Nachname", "Vorname"})
        sheet.put({spalte++, 1}, text);
    sheet.set_bold({{A, 1}, {G, 1}});
    for (int zeile = 2; const Person& person : personen) {
        sheet.put({A, zeile}, person.vorname.trimmed() + ' ' + person.nachname.trimmed());
        sheet.put({B, zeile}, wie_gespeichert(person.verein, u"verein"));
        sheet.put({C, zeile}, wie_gespeichert(person.nachname, u"nachname"));
        sheet.put({D, zeile}, wie_gespeichert(person.vorname, u"vorname"));
        ++zeile;
    }
    sheet.fit_columns({{A, 1}, {G, sheet.last_row()}});
    return sheet;
}

} // namespace

QStringList urkunden_nummern(const Arbeitsordner& ordner)
{
    // The set sorts by the German key of the name, then by number, and drops repeated pairs.
    std::set<std::pair<QByteArray, QString>> namen_und_nummern;
    for (const Teilnehmer& t : ordner.ch_Teiln()) {
        if (!t.internalnr.isEmpty() && !t.ak.isEmpty())
            namen_und_nummern.emplace(german_key(t.name), t.internalnr);
    }
    QStringList nummern;
    for (const auto& [name, nummer] : namen_und_nummern)
        nummern += nummer;
    return nummern;
}

std::vector<Person> urkunden_personen(const Arbeitsordner& ordner, const QStringList& nummern)
{
    if (!ordner.contains(datei::Spieler_ttr))
        return {};
    auto spieler = ordner.Spieler_ttr();
    std::vector<Person> personen;
    for (const QString& nummer : nummern) {
        // A number without a person is skipped, so the result can be shorter than the list. A
        // repeated number repeats the person.
        if (const Person* person = spieler.find(&Person::internalnr, nummer))
            personen.push_back(*person);
    }
    return personen;
}

void Excel_Urkunden_Namen(std::span<const Person> personen, const QString& verzeichnis)
{
    files::make_folder(verzeichnis);
    save(namensblatt(personen), files::path_in(verzeichnis, "Langname_Spieler_fuer_Urkunden.xlsx"));
}
