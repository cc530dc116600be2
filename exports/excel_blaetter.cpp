/*
 * Builds the sheets for standings and game lists, with one block for each class stacked from top
 * to bottom. A block finds its place from the last row the sheet has so far, so each must be
 * finished before the next is begun. The two game lists run through one function and differ in the
 * block builder and the page direction that they hand to it. Each sheet gets its title last, after
 * the blocks are in place and the columns are fitted.
 */
#include "exports/excel_blaetter.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/text.h"
#include "results_entry/platzierung.h"
#include "swiss_rounds/excel_spieleliste.h"

using namespace xlsx;

namespace {

constexpr int erste_blockzeile = 3;

// An empty sheet starts at row 3. Otherwise `leerzeilen` rows stay free: with 12 as the last row
// and two blank rows the next title goes to row 15.
int naechste_titelzeile(const Sheet& sheet, int leerzeilen)
{
    return sheet.last_row() == 0 ? erste_blockzeile : sheet.last_row() + leerzeilen + 1;
}

void platzueberschrift_schreiben(Sheet& sheet, int zeile)
{
    // One counter runs on through both loops, so the ten headings fill A to J in the order in
    // which `platzzeile_schreiben` fills its cells. A column added to one must be added to the
    // other.
    int spalte = A;
    for (const char* text : {"Platz", "Nr.", "Name", "Verein", "Geb.Jahr"})
        sheet.put({spalte++, zeile}, text, {.size = 9, .bold = true, .fill = 0xffff80});
    for (const char* text : {" Bilanz ", " Bhz", " fBhz", "Satzdif", "Balldif."})
        sheet.put({spalte++, zeile}, text, {.size = 9, .bold = true, .fill = 0xc8ffc8});
}

void platzzeile_schreiben(Sheet& sheet, int zeile, const Platzierung& platzierung)
{
    const Teilnehmer& t = platzierung.teilnehmer;
    // Stored as text because of the dot, and padded so that places of one and of two digits line
    // up.
    sheet.put({A, zeile}, right_aligned(platzierung.platz, 3) + '.', {.bold = true, .centred = true});
    sheet.put({B, zeile}, t.lfd_nr);
    sheet.put({C, zeile}, t.name);
    sheet.put({D, zeile}, t.verein);
    sheet.put({E, zeile}, t.geb_jahr, {.centred = true});
    sheet.put({F, zeile}, t.bilanz, {.centred = true});
    sheet.put({G, zeile}, t.bhz);
    sheet.put({H, zeile}, t.fbhz);
    sheet.put({I, zeile}, t.s_dif);
    // A ball difference of 0 is shown as a blank, unlike a set difference of 0, which is written
    // as a number.
    sheet.put({J, zeile}, t.b_dif == 0 ? Value(" ") : Value(t.b_dif));
}

void platzblock_schreiben(Sheet& sheet, const QString& ak, const std::vector<Platzierung>& tmp_Platz)
{
    const int titelzeile = naechste_titelzeile(sheet, 1);
    sheet.put({C, titelzeile}, ak, {.size = 12, .bold = true, .italic = true});
    sheet.set_height(titelzeile, 20);
    // Starts on the heading row and is raised before each participant, so it ends on the last row
    // written, where the frame must close. With the title in row 3 and four participants, the
    // headings are in row 4, the participants in 5 to 8, and the frame is A3 to J8.
    int zeile = titelzeile + 1;
    platzueberschrift_schreiben(sheet, zeile);
    for (const Platzierung& platzierung : tmp_Platz)
        platzzeile_schreiben(sheet, ++zeile, platzierung);
    sheet.frame_block({{A, titelzeile}, {J, zeile}});
}

/// The age group that click-TT gave both players of the first game, or else the class code.
QString altersgruppe_oder(const QString& ak, const std::vector<Spiel>& spiele)
{
    if (spiele.empty())
        return ak;
    // An empty group doesn't count, even when both players have none.
    const QString& gruppe = spiele.front().a.ak_group;
    return !gruppe.isEmpty() && gruppe == spiele.front().b.ak_group ? gruppe : ak;
}

Spieleblock block_mit_satzstaenden(const GewaehlteKlasse& klasse, std::vector<Spiel> spiele)
{
    // Worked out while `spiele` still holds its games, since the next statement moves them away.
    QString titel = altersgruppe_oder(klasse.ak, spiele);
    return {.titel = std::move(titel),
            .spiele = std::move(spiele),
            .farben = {.paarung = 0xffffe1, .satzstand = 0xffffe1}};
}

// The title here is the class code, whatever age group the players have.
Spieleblock block_mit_einzelsaetzen(const GewaehlteKlasse& klasse, std::vector<Spiel> spiele)
{
    return {.titel = klasse.ak,
            .spiele = std::move(spiele),
            .satzspalten = klasse.satzspalten(),
            .farben = {.paarung = 0xffffa0, .satzstand = 0xffe1a0, .einzelsaetze = 0xffc8c8}};
}

/// What the two game lists differ in.
struct Listenart {
    // Must be set, since `spieleliste` calls it without a check.
    Spieleblock (*block)(const GewaehlteKlasse&, std::vector<Spiel>) = nullptr;
    bool quer = false;
};

Sheet spieleliste(const Arbeitsordner& ordner, const Blattauftrag& auftrag, Rundenwahl wahl, Listenart art)
{
    Page seite = spielelisten_seite();
    seite.landscape = art.quer;
    Sheet sheet(seite);
    for (const GewaehlteKlasse& klasse : auftrag.klassen) {
        // Skipped before a row is chosen, so such a class leaves no gap between its neighbours.
        if (klasse.runde == 0)
            continue;
        // For a class in round 4 this lists rounds 1 to 4 with `ALL`, otherwise round 4 alone.
        const int von_runde = wahl == Rundenwahl::ALL ? 1 : klasse.runde;
        spieleblock_schreiben(
            sheet, naechste_titelzeile(sheet, 2),
            art.block(klasse, gelistete_spiele(ordner, klasse.ak, von_runde, klasse.runde)));
    }
    // The range begins below the title, so a long tournament title doesn't widen column C.
    sheet.fit_columns({{A, erste_blockzeile}, {T, sheet.last_row()}});
    // Written after the blocks: with row 1 in use the sheet would no longer count as empty, and
    // the first block would start at row 4 instead of 3.
    sheet.put({C, 1}, auftrag.titel, {.size = 14, .bold = true});
    return sheet;
}

} // namespace

Sheet excel_platzierung(const Arbeitsordner& ordner, const Blattauftrag& auftrag)
{
    Sheet sheet(Page{});
    for (const GewaehlteKlasse& klasse : auftrag.klassen) {
        const auto tmp_Platz = platzieren(ordner.teilnehmer_der_klasse(klasse.ak), Fehlende::weglassen);
        if (!tmp_Platz.empty())
            platzblock_schreiben(sheet, klasse.ak, tmp_Platz);
    }
    sheet.fit_columns({{A, erste_blockzeile}, {J, sheet.last_row()}});
    sheet.put({A, 1}, auftrag.titel, {.size = 12, .bold = true});
    return sheet;
}

Sheet excel_spieleliste1(const Arbeitsordner& ordner, const Blattauftrag& auftrag, Rundenwahl wahl)
{
    return spieleliste(ordner, auftrag, wahl, {.block = block_mit_satzstaenden});
}

Sheet excel_spieleliste2(const Arbeitsordner& ordner, const Blattauftrag& auftrag, Rundenwahl wahl)
{
    // The wide page makes room for up to nine set columns.
    return spieleliste(ordner, auftrag, wahl, {.block = block_mit_einzelsaetzen, .quer = true});
}
