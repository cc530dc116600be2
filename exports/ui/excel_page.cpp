/*
 * Exports standings, game lists and lists of single sets for the chosen classes to Excel. Every
 * export first asks `request` for the classes, and the two game lists then ask `rounds_for` for
 * the rounds. When no round option is checked, `rounds_for` shows the options beside the pressed
 * button, remembers that button in `waiting_button_` and lets the export end. Choosing an option
 * clicks the remembered button again, so the same export starts over and this time finds its
 * answer.
 */
#include "exports/ui/excel_page.h"

#include "exports/ui/class_choice.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/spreadsheet.h"
#include "platform_adapters/ui/widgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <utility>

// `make_round_choice` fills `round_options_`, so the group must be declared before `round_choice_`
// in the class: members are initialised in that order.
ExcelPage::ExcelPage(const Arbeitsordner& ordner)
    : FurtherPage("Page8"), ordner_(ordner),
      classes_(new ClassChoice(ordner, " ^ = alle Ergebnisse eingetragen.")),
      games_button_(make_menu_button("Cmd_Liste", "Spieleliste mit Ergebnis", "exce1l")),
      sets_button_(make_menu_button("Cmd_Einzelsaetze", "Spieleliste mit Einzelsätzen", "exce1l")),
      exports_(new QGridLayout), round_options_(new QButtonGroup(this)), round_choice_(make_round_choice())
{
    auto* standings = make_menu_button("Cmd_Platz", "Platzierung der Spieler", "exce1l");
    auto* back = new Button("Cmd_Beenden", "Beenden und Zurück", {.picture = "exit"});
    exports_->addWidget(standings, 0, 0);
    exports_->addWidget(games_button_, 1, 0);
    exports_->addWidget(round_choice_, 1, 1);
    exports_->addWidget(sets_button_, 2, 0);
    set_content(this, column({make_label("Lbl_Titel", "Ergebnisse für eigene Berichte ins EXCEL übernehmen. ",
                                         Role::title),
                              make_label("Lbl_Hinweis", "( ACHTUNG:  autom. Aufruf von EXCEL )"),
                              {row({{classes_, 1}, column({Stretch(), exports_, Stretch()})}), 1},
                              row({Stretch(), back})}));
    set_tab_order({classes_->chosen_list(), standings, games_button_, sets_button_,
                   round_options_->buttons().first(), round_options_->buttons().last(), back});
    setFocusProxy(classes_);

    on_click(standings, this, &ExcelPage::export_standings);
    on_click(games_button_, this, &ExcelPage::export_games);
    on_click(sets_button_, this, &ExcelPage::export_single_sets);
    on(round_options_, &QButtonGroup::idClicked, this, &ExcelPage::round_option_chosen);
    connect(back, &Button::clicked, this, &FurtherPage::back_requested); // Esc does nothing on this page.
}

QWidget* ExcelPage::make_round_choice()
{
    auto* all = named<QRadioButton>("Option1", "alle Runden");
    auto* current = named<QRadioButton>("Option2", "aktuelle Runde");
    round_options_->setObjectName("Optiongroup1");
    // The ids are the `Rundenwahl` values, so `rounds_for` can cast the checked id straight back.
    round_options_->addButton(all, static_cast<int>(Rundenwahl::ALL));
    round_options_->addButton(current, static_cast<int>(Rundenwahl::AKTUELL));

    QWidget* choice = make_panel("Cont_Zusatz", column({all, current}));
    keep_room_when_hidden(choice);
    choice->hide();
    return choice;
}

void ExcelPage::enter()
{
    classes_->enter();
}

void ExcelPage::leave()
{
    round_choice_->hide();
}

void ExcelPage::export_standings()
{
    // Standings do not depend on the choice of rounds, so a panel left open by a list is put away.
    round_choice_->hide();
    if (const auto auftrag = request())
        Excel_aktivieren(this, "Platzierung", excel_platzierung(ordner_, *auftrag));
}

void ExcelPage::export_games()
{
    const auto auftrag = request();
    if (const auto wahl = auftrag ? rounds_for(games_button_) : std::nullopt) {
        // `wahl` already holds the answer, so the option can be cleared before Excel is started.
        forget_round_option();
        Excel_aktivieren(this, "Spieleliste", excel_spieleliste1(ordner_, *auftrag, *wahl));
    }
}

void ExcelPage::export_single_sets()
{
    const auto auftrag = request();
    if (const auto wahl = auftrag ? rounds_for(sets_button_) : std::nullopt)
        Excel_aktivieren(this, "Einzelsätze", excel_spieleliste2(ordner_, *auftrag, *wahl));
}

std::optional<Blattauftrag> ExcelPage::request()
{
    if (!classes_->chosen().empty())
        return Blattauftrag{classes_->Turnier_name(), classes_->chosen_classes()};
    message::show(this, {.text = "keine Disziplin ausgewählt !", .title = "ACHTUNG:"});
    classes_->setFocus();
    return std::nullopt;
}

std::optional<Rundenwahl> ExcelPage::rounds_for(Button* pressed)
{
    show_round_choice_beside(pressed);
    if (round_options_->checkedButton())
        return static_cast<Rundenwahl>(round_options_->checkedId());
    // A second button pressed before an option is chosen replaces the first, so only the last one
    // is clicked later.
    waiting_button_ = pressed;
    round_options_->buttons().first()->setFocus();
    return std::nullopt;
}

void ExcelPage::show_round_choice_beside(Button* button)
{
    exports_->removeWidget(round_choice_);
    // The games button is in row 1 and the sets button in row 2, so the panel lands directly to
    // the right of the pressed one.
    exports_->addWidget(round_choice_, button == games_button_ ? 1 : 2, 1);
    round_choice_->show();
}

void ExcelPage::round_option_chosen()
{
    // Emptied before the click, which runs the export from its beginning. With no button waiting,
    // a click on an option only changes the choice.
    if (Button* button = std::exchange(waiting_button_, nullptr)) {
        button->setFocus();
        button->click();
    }
}

void ExcelPage::forget_round_option()
{
    // An exclusive group won't let go of its checked button.
    round_options_->setExclusive(false);
    // Relies on a checked button: `export_games` calls this only after `rounds_for` has found one.
    round_options_->checkedButton()->setChecked(false);
    round_options_->setExclusive(true);
    round_choice_->hide();
}
