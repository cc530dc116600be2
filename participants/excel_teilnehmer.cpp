/*
 * Builds the participant sheets, one function for each order. Each takes the participants who are
 * not absent, sorts them if its order asks for it, and starts from blatt_mit_titel. The lists by
 * name, by rating and unsorted share durchgezaehlte_liste; those by club and by class have
 * gruppen_zaehlen count the runs of equal texts, which needs rows sorted by that same field.
 * Columns are written whole, one after the other, so all of them must walk the same Zeilen.
 */
#include "participants/excel_teilnehmer.h"

#include "data_store/arbeitsordner.h"
#include "data_store/ordnung.h"
#include "participants/excel_sortierung.h"

using namespace xlsx;

namespace {

using Zeilen = std::vector<Teilnehmer>;

// The title stands in row 1, and the participant at index i in row kopfzeile + 1 + i, so the first
// one is in row 4.
constexpr int kopfzeile = 3;
constexpr int schriftgroesse = 10;
constexpr Style fett{.bold = true};

/// A column that shows a text field as it is stored.
struct Textspalte {
    const char* ueberschrift = "";
    QString Teilnehmer::*feld = nullptr;
    int breite = 0;
    bool mittig = false;
};

constexpr Textspalte name{" Name ", &Teilnehmer::name, Teilnehmer::name_width};
constexpr Textspalte verein{" Verein", &Teilnehmer::verein, Teilnehmer::verein_width};
constexpr Textspalte klasse{" Altersklasse ", &Teilnehmer::ak, Teilnehmer::ak_width};
constexpr Textspalte qttr{" QTTR ", &Teilnehmer::ttr, Teilnehmer::ttr_width, true};

constexpr Textspalte geb_jahr(const char* ueberschrift = " geb.Jahr ")
{
    return {ueberschrift, &Teilnehmer::geb_jahr, Teilnehmer::geb_jahr_width, true};
}

Zeilen anwesende(const Arbeitsordner& ordner)
{
    Zeilen zeilen = ordner.ch_Teiln().records();
    std::erase_if(zeilen, [](const Teilnehmer& t) { return t.fehlt; });
    return zeilen;
}

Sheet blatt_mit_titel(const Arbeitsordner& ordner, const QString& titel, bool gitter = false)
{
    // Padded to 80 characters only if there is a name: an empty one must stay empty and not become
    // a heading of blanks.
    const QString turnier = turniername(ordner);
    Sheet sheet(
        Page{.heading = turnier.isEmpty() ? turnier : turnier.leftJustified(80), .grid_lines = gitter});
    sheet.put({C, 1}, titel, {.size = 14, .bold = true});
    return sheet;
}

void spalte_schreiben(Sheet& sheet, int spalte, const Textspalte& inhalt, const Zeilen& zeilen)
{
    sheet.put({spalte, kopfzeile}, inhalt.ueberschrift, fett);
    // leftJustified pads short texts with blanks up to the field width and does not cut longer
    // ones.
    for (int zeile = kopfzeile; const Teilnehmer& t : zeilen)
        sheet.put({spalte, ++zeile}, (t.*inhalt.feld).leftJustified(inhalt.breite),
                  {.centred = inhalt.mittig});
}

/// The start numbers in column C, and these columns behind it.
void spalten_schreiben(Sheet& sheet, const QString& nummer_ueberschrift,
                       std::initializer_list<Textspalte> textspalten, const Zeilen& zeilen)
{
    sheet.put({C, kopfzeile}, nummer_ueberschrift, fett);
    for (int zeile = kopfzeile; const Teilnehmer& t : zeilen)
        sheet.put({C, ++zeile}, t.lfd_nr);
    // Four text columns end at G and leave H to the counts of gruppen_zaehlen; a fifth one fills
    // H.
    for (int spalte = D; const Textspalte& inhalt : textspalten)
        spalte_schreiben(sheet, spalte++, inhalt, zeilen);
}

void unterstreichen(Sheet& sheet, int zeile, Column von = B)
{
    sheet.line_under({{von, zeile}, {H, zeile}}, Line::medium);
}

void einpassen(Sheet& sheet, Column von)
{
    const Range liste{{von, kopfzeile}, {AL, sheet.last_row()}};
    sheet.set_size(liste, schriftgroesse);
    sheet.fit_columns(liste);
}

/// Ends each run of equal texts with its count and a line, and the list with its total.
void gruppen_zaehlen(Sheet& sheet, const Textspalte& gruppe, const QString& gesamt, const Zeilen& zeilen)
{
    const int anzahl = static_cast<int>(zeilen.size());
    sheet.put({H, kopfzeile}, " Anz. ", fett);
    // anfang is the first index of the current run, ende the one behind its last. With clubs X, X,
    // Y the text changes at ende 2, so row 5 gets 2; at ende 3 the list is over, so row 6 gets 1.
    for (int anfang = 0, ende = 1; ende <= anzahl; ++ende) {
        // The bounds test must come first, as ende equals anzahl in the last pass.
        if (ende < anzahl && zeilen[ende].*gruppe.feld == zeilen[anfang].*gruppe.feld)
            continue;
        sheet.put({H, kopfzeile + ende}, ende - anfang, fett);
        unterstreichen(sheet, kopfzeile + ende);
        anfang = ende;
    }
    // Fitted before the total is written, so its row has no part in the column widths; it gets its
    // font size separately below.
    einpassen(sheet, A);

    const int summenzeile = kopfzeile + anzahl + 1;
    sheet.put({F, summenzeile}, gesamt, fett);
    sheet.put({H, summenzeile}, anzahl, fett);
    sheet.set_size({{C, summenzeile}, {Z, summenzeile}}, schriftgroesse);
}

Sheet durchgezaehlte_liste(const Arbeitsordner& ordner, const QString& titel, const Zeilen& zeilen)
{
    Sheet sheet = blatt_mit_titel(ordner, titel);
    if (zeilen.empty())
        return sheet;
    // Column A stays at size 8, because einpassen below starts at B.
    for (int nummer = 1; nummer <= std::ssize(zeilen); ++nummer)
        sheet.put({A, kopfzeile + nummer}, nummer, {.size = 8});
    sheet.put({B, kopfzeile}, "  ");
    spalten_schreiben(sheet, "LfdNr", {name, verein, geb_jahr(), klasse, qttr}, zeilen);
    unterstreichen(sheet, kopfzeile);
    unterstreichen(sheet, sheet.last_row());
    einpassen(sheet, B);
    return sheet;
}

} // namespace

std::optional<Sheet> Excel_tln(const Arbeitsordner& ordner)
{
    const Zeilen zeilen = sortiert(anwesende(ordner), ExcelSortierung::verein);
    if (zeilen.empty())
        return std::nullopt;
    Sheet sheet = blatt_mit_titel(ordner, "A u s d r u c k  nach  V e r e i n  ", true);
    sheet.put({A, kopfzeile}, "       ");
    sheet.put({B, kopfzeile}, verein.ueberschrift, fett);
    for (int i = 0; i < std::ssize(zeilen); ++i) {
        // The club appears once, at the top of its run. The stored texts are compared, as in
        // gruppen_zaehlen, so both see the same runs; trimming is for display only.
        if (i == 0 || zeilen[i].verein != zeilen[i - 1].verein)
            sheet.put({B, kopfzeile + 1 + i}, zeilen[i].verein.trimmed(), fett);
    }
    spalten_schreiben(sheet, "LfdNr", {name, geb_jahr(" Geb.Jahr "), klasse, qttr}, zeilen);
    gruppen_zaehlen(sheet, verein, " gesamt Anzahl:", zeilen);
    unterstreichen(sheet, kopfzeile);
    return sheet;
}

Sheet Excel_tln_3(const Arbeitsordner& ordner)
{
    const Zeilen zeilen = sortiert(anwesende(ordner), ExcelSortierung::ak);
    Sheet sheet = blatt_mit_titel(ordner, "A u s d r u c k  nach  A l t e r s k l a s s e");
    if (zeilen.empty())
        return sheet;
    sheet.put({A, kopfzeile}, "     ");
    spalte_schreiben(sheet, B, klasse, zeilen);
    spalten_schreiben(sheet, " LfdNr ", {name, verein, geb_jahr(), qttr}, zeilen);
    gruppen_zaehlen(sheet, klasse, "gesamt Anzahl:", zeilen);
    unterstreichen(sheet, kopfzeile, A);
    return sheet;
}

Sheet Excel_tln_4(const Arbeitsordner& ordner)
{
    return durchgezaehlte_liste(ordner, "Teilnehmer-Liste  (nach Namen sortiert)",
                                sortiert(anwesende(ordner), ExcelSortierung::name));
}

Sheet Excel_tln_5(const Arbeitsordner& ordner)
{
    // Uses geordnet here, because sortiert would give the ratings ascending and compared as text.
    return durchgezaehlte_liste(ordner, "Teilnehmer-Liste   ( nach QTTR sortiert )",
                                geordnet(anwesende(ordner), Ordnung::ttr));
}

Sheet Excel_tln_6(const Arbeitsordner& ordner)
{
    return durchgezaehlte_liste(ordner, "Teilnehmer-Liste  (unsortiert)", anwesende(ordner));
}
