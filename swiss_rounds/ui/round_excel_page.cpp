/*
 * Offers the classes with the number of their current round and exports the games of the chosen
 * ones to Excel. The cells of the list carry the data: `enter` writes name and round as text, and
 * `export_games` reads both back from the chosen rows. The order of the cells must therefore stay
 * the same in both methods.
 */
#include "swiss_rounds/ui/round_excel_page.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/spreadsheet.h"
#include "platform_adapters/ui/two_list_box.h"
#include "platform_adapters/ui/widgets.h"
#include "swiss_rounds/excel_spieleliste.h"

namespace {

TwoListBox* make_class_choice()
{
    // Both lists take the same columns, so a row shows its name and its round on either side.
    const std::vector<ListColumn> columns{{}, {.characters = 2, .alignment = Qt::AlignRight}};
    return new TwoListBox("Container3", {.offered_columns = columns,
                                         .chosen_columns = columns,
                                         .offered_legend = "R",
                                         .offered_legend_tooltip = "Anzahl der Runden."});
}

} // namespace

RoundExcelPage::RoundExcelPage(const Arbeitsordner& ordner)
    : TaskPage("Page6"), ordner_(ordner), classes_(make_class_choice())
{
    auto* list =
        new Button("Cmd_Liste", "Spieleliste aktuelle Runde", {.picture = "exce1l", .role = Role::primary});
    auto* back = make_back_button("Cmd_Beenden");
    set_content(this, column({make_label("Lbl_Titel", "Übergabe nach EXCEL", Role::title),
                              make_label("Lbl_Hinweis", "Die jeweils aktuelle Runde einer Disziplin"),
                              {classes_, 1},
                              row({list, Stretch(), back})}));
    setFocusProxy(classes_);
    on_click(list, this, &RoundExcelPage::export_games);
}

void RoundExcelPage::enter()
{
    std::vector<QStringList> excelArray;
    for (const Altersklasse& klasse : ordner_.klassen_nach_code())
        excelArray.push_back({klasse.ak, klasse.akt_runde > 0 ? right_aligned(klasse.akt_runde, 2) : "  "});
    classes_->offer(std::move(excelArray));
    classes_->offered_list()->set_current_row(0);
}

void RoundExcelPage::export_games()
{
    std::vector<KlassenRunde> runden;
    // Cell 0 is the class and cell 1 the round as text, which `leading_number` turns back into a
    // number. The round is thus the one known at the last `enter`.
    for (const QStringList& cells : classes_->chosen())
        runden.push_back({cells[0], leading_number(cells[1])});
    // With nothing chosen, Excel is not started and the focus returns to the lists.
    if (runden.empty()) {
        message::show(this, {.text = "keine Disziplin ausgewählt !", .title = "ACHTUNG:"});
        return classes_->setFocus();
    }
    Excel_aktivieren(this, "Spieleliste", excel_spieleliste(ordner_, runden));
}
