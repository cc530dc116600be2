/*
 * Lays out lists of games on a sheet, one block per class: title, headings, then the games with a
 * line above each new round. `spieleblock_schreiben` counts the rows and passes each one to the
 * helpers, which write to fixed columns: B to J for the game, K as a gap and L onwards for single
 * sets. `excel_spieleliste` stacks such blocks, without set columns, by asking the sheet for its
 * last row.
 */
#include "swiss_rounds/excel_spieleliste.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/text.h"

#include <utility>

using namespace xlsx;

namespace {

constexpr int schriftgroesse = 9;
constexpr Style mittig{.centred = true};

void ueberschrift_schreiben(Sheet& sheet, int zeile, const Spieleblock& block)
{
    const Spieleblock::Farben& farben = block.farben;
    for (int spalte = B; const char* text : {"Spiel", "Nr.", "Name_A", "", "", "Nr.", "Name_B", ""}) {
        sheet.put({spalte, zeile}, text, {.centred = spalte == D || spalte == H, .fill = farben.paarung});
        ++spalte;
    }
    sheet.put({J, zeile}, "Sätze", {.fill = farben.satzstand});
    if (block.satzspalten > 0)
        sheet.put({K, zeile}, "  ");
    for (int satz = 1; satz <= block.satzspalten; ++satz)
        sheet.put({K + satz, zeile}, "Satz" + QString::number(satz), {.fill = farben.einzelsaetze});
}

void rundenzeile_schreiben(Sheet& sheet, int zeile, int runde)
{
    sheet.put({A, zeile}, "Runde: " + right_aligned(runde, 2), {.size = 8, .bold = true});
    sheet.set_height(zeile, 11.2);
}

void seite_schreiben(Sheet& sheet, Place start, const Seite& seite)
{
    sheet.put(start, seite.nr);
    sheet.put({start.column + 1, start.row}, seite.name);
    sheet.put({start.column + 2, start.row}, seite.verein);
}

QString satztext(const std::optional<Satz>& satz)
{
    return satz ? satzpunkte(*satz) : QString(" ");
}

void spielzeile_schreiben(Sheet& sheet, int zeile, const Spiel& spiel, int satzspalten)
{
    sheet.put({B, zeile}, ' ' + zero_padded(spiel.spiel, 3));
    seite_schreiben(sheet, {C, zeile}, spiel.a);
    sheet.put({F, zeile}, "è", {.centred = true, .font = Font::wingdings}); // An arrow in that font.
    seite_schreiben(sheet, {G, zeile}, spiel.b);
    sheet.put({J, zeile}, spiel.saetze == 0 ? QString(":") : satzstand(spiel.saetze), mittig);
    // Counts from 0 at L, where the headings count from 1 at K, so both meet in the same column.
    // `satzspalten` may not exceed the sets that a `Spiel` holds.
    for (int satz = 0; satz < satzspalten; ++satz)
        sheet.put({L + satz, zeile}, satztext(spiel.satz.at(satz)), mittig);
    sheet.set_size({{A, zeile}, {satzspalten > 0 ? T : J, zeile}}, schriftgroesse);
    sheet.set_height(zeile, 12.2);
}

} // namespace

std::vector<Spiel> gelistete_spiele(const Arbeitsordner& ordner, const QString& ak, int von_runde,
                                    int bis_runde)
{
    std::vector<Spiel> spiele = ordner.spiele(ak, von_runde, bis_runde);
    std::erase_if(spiele, [](const Spiel& spiel) { return !spiel.wird_gespielt(); });
    return spiele;
}

Page spielelisten_seite()
{
    constexpr double rand = 0.28740157480315;
    return {.margins = Margins{.left = rand, .right = rand, .top = rand, .bottom = 0.32740157480315}};
}

void spieleblock_schreiben(Sheet& sheet, int titelzeile, const Spieleblock& block)
{
    const int letzte_spalte = block.satzspalten > 0 ? K + block.satzspalten : J;
    sheet.put({D, titelzeile}, block.titel, {.size = 12, .bold = true, .italic = true});

    int zeile = titelzeile + 1;
    const Range ueberschrift{{A, zeile}, {letzte_spalte, zeile}};
    ueberschrift_schreiben(sheet, zeile, block);
    sheet.set_size(ueberschrift, schriftgroesse);
    sheet.set_bold(ueberschrift);

    // Empty at first, so the first game gets a round line too. Rounds 1, 1, 2 give lines above the
    // first and third game; the games must come sorted by round, or a line would repeat.
    std::optional<int> runde;
    for (const Spiel& spiel : block.spiele) {
        if (std::exchange(runde, spiel.runde) != spiel.runde)
            rundenzeile_schreiben(sheet, ++zeile, spiel.runde);
        spielzeile_schreiben(sheet, ++zeile, spiel, block.satzspalten);
    }
    sheet.frame_block({{A, titelzeile}, {letzte_spalte, zeile}});
}

Sheet excel_spieleliste(const Arbeitsordner& ordner, std::span<const KlassenRunde> runden)
{
    Sheet sheet(spielelisten_seite());
    int titelzeile = 1;
    for (const auto& [ak, runde] : runden) {
        if (runde == 0 || !ordner.hat_runde(ak, runde))
            continue;
        spieleblock_schreiben(sheet, titelzeile, {ak, gelistete_spiele(ordner, ak, runde, runde)});
        titelzeile = sheet.last_row() + 2;
    }
    // The first title and its headings are left out of the fitting, so that they don't widen their columns.
    sheet.fit_columns({{A, 3}, {J, sheet.last_row()}});
    return sheet;
}
