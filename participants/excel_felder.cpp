/*
 * Turns listed participants into a sheet whose columns are picked by field name at run time.
 * waehlbare_felder takes the fields on offer from the layout of the participant table. The chosen
 * names reach excel_spez1 in a Feldauswahl; it writes the undeleted records into a table of their
 * own, and excel_spez2 sorts these and reads each cell from that table by record and field.
 */
#include "participants/excel_felder.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/code_page.h"

using namespace xlsx;

namespace {

/// A record of `tmp_PStruc`.
struct Feldbeschreibung : xbase::Record {
    QString name;
    QString typ;
    int breite = 0;

    static const xbase::Columns<Feldbeschreibung>& columns()
    {
        static const auto columns = [] {
            xbase::Columns<Feldbeschreibung> c;
            c.add<xbase::Text>("Field_Name", 10, &Feldbeschreibung::name);
            c.add<xbase::Text>("Field_Type", 1, &Feldbeschreibung::typ);
            c.add<xbase::Number>("Field_Len", 3, &Feldbeschreibung::breite);
            return c;
        }();
        return columns;
    }
    bool operator==(const Feldbeschreibung&) const = default;
};

// Cells keep their kind: numbers go out as numbers, flags as "Ja" or an empty text, and everything
// else as stored text decoded from code page 1252.
Value wert(const xbase::Table& tabelle, xbase::Cell zelle)
{
    switch (tabelle.layout()[zelle.field].type) {
    case xbase::Type::number:
        return tabelle.number(zelle);
    case xbase::Type::flag:
        return tabelle.flag(zelle) ? "Ja" : "";
    default:
        return cp1252::decode(tabelle.stored(zelle));
    }
}

Sheet excel_spez2(const TableOf<Teilnehmer>& kopie, const Feldauswahl& auswahl)
{
    const std::vector<Teilnehmer> zeilen = sortiert(kopie, auswahl.sortierung);
    Sheet sheet(Page{.centred = auswahl.zentriert, .grid_lines = auswahl.gitterlinien});
    for (int spalte = A; const QString& name : auswahl.felder) {
        // Only the first letter is a capital: GEB_JAHR is headed Geb_jahr.
        sheet.put({spalte, 1}, name.left(1).toUpper() + name.mid(1).toLower(),
                  {.size = 9, .bold = true, .bottom = Line::medium});
        const int feld = kopie.table().field(name);
        // recno counts from 1 and table rows from 0, so a record finds its own row wherever the
        // sorting put it. The first one lands in sheet row 2, below the heading.
        for (int zeile = 1; const Teilnehmer& t : zeilen)
            sheet.put({spalte, ++zeile}, wert(kopie.table(), {t.recno - 1, feld}));
        ++spalte;
    }
    const int letzte_spalte = static_cast<int>(auswahl.felder.size()) - 1;
    sheet.fit_columns({{A, 1}, {AL, sheet.last_row()}});
    sheet.line_right({{A, 1}, {letzte_spalte, sheet.last_row()}}, Line::hair);
    return sheet;
}

} // namespace

std::vector<xbase::Field> waehlbare_felder(const Arbeitsordner& ordner)
{
    std::vector<xbase::Field> felder = ordner.read(datei::ch_Teiln).layout().fields();
    std::vector<Feldbeschreibung> struktur;
    for (const xbase::Field& feld : felder)
        struktur.push_back(
            {.name = feld.name, .typ = QChar(static_cast<char>(feld.type)), .breite = feld.width});
    // Written before the erase below, so the work table describes the whole structure, including
    // the field that is not offered.
    ordner.write_work_table<Feldbeschreibung>("tmp_PStruc.dbf", struktur);

    // The match mark is of use to the click-TT update only.
    std::erase_if(felder, [](const xbase::Field& feld) { return feld.name.toLower() == "j"; });
    return felder;
}

Sheet excel_spez1(const Arbeitsordner& ordner, std::vector<Teilnehmer> gelistete, const Feldauswahl& auswahl)
{
    std::erase_if(gelistete, [](const Teilnehmer& t) { return t.deleted; });
    auto kopie = ordner.create<Teilnehmer>("Excel_Dat.dbf", gelistete);
    kopie.save_whole(files::Flush::no);
    return excel_spez2(kopie, auswahl);
}
