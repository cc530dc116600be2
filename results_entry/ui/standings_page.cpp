/*
 * Evaluates the class activated in the list, shows the standings in the grid and prints them or
 * the class's games. build() fills tmp_Platz_, which the printouts then work from, and discard()
 * empties it together with the grid and the heading. Entering the page, returning to the class
 * list or proposing a class discards what is shown. The chosen printout lives in the button group
 * and is changed through druck_optionen1_4(), which keeps colours, Tab order and label in step
 * with it.
 */
#include "results_entry/ui/standings_page.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/ui/widgets.h"
#include "results_entry/platzierung_druck.h"
#include "results_entry/ui/class_list.h"
#include "swiss_rounds/bilanz.h"
#include "swiss_rounds/spielliste_druck.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

namespace {

// The print button's caption as long as no class has been evaluated since the start or the last
// propose().
const QString nothing_to_print = "DRUCKEN: ___";

// The order has to match the cells that zellen() delivers for a row, since build() passes them on
// unchanged.
std::vector<ListColumn> grid_columns()
{
    return {{"Platz", 5, Qt::AlignRight},
            {"Nr A", 5, Qt::AlignRight},
            {" Name"},
            {" Verein"},
            {"gebJahr", 7, Qt::AlignHCenter},
            {"Bilanz", 7, Qt::AlignHCenter},
            {"Bhz", 6, Qt::AlignRight},
            {"fBhz", 6, Qt::AlignRight},
            {"S-Diff", 6, Qt::AlignRight},
            {"B-Diff", 6, Qt::AlignRight},
            {" fehlt", 5, Qt::AlignHCenter}};
}

} // namespace

StandingsPage::StandingsPage(const Arbeitsordner& ordner, const Klassenliste& klassen)
    : ordner_(ordner), heading_(make_label("Label2", {}, Role::title)),
      class_list_(new ClassList("List2", "Auswertung der  Disziplin mit DblClick.", klassen)),
      grid_(new ListView("Grid2", grid_columns())), print_choice_(new QButtonGroup(this)),
      print_label_(make_label("Label_Druck", {}, Role::heading)),
      print_button_(new Button("Drucken", nothing_to_print, {.picture = "drucker", .role = Role::primary})),
      toggles_{report::make_preview_toggle("Check1"),
               report::make_printer_dialog_toggle("Check_E1", {"Einschalten Drucker-Einstellungen",
                                                               "Ausschalten Drucker-Einstellungen.",
                                                               "Einschalten Drucker-Einstellungen."})}
{
    setObjectName("Page2");
    print_button_->setEnabled(false);
    auto* printing = make_panel("CmdGroup1", row({make_print_choice(), Stretch(), print_label_, print_button_,
                                                  toggles_.no_preview, toggles_.printer_dialog}));
    set_content(this, column({row({make_label("Label1", "Disziplin:  ", Role::title), heading_, Stretch()}),
                              {row({class_list_->with_legend(), {column({{grid_, 1}, printing}), 1}}), 1}}));
    // The option buttons are looked up by id, so this can only follow make_print_choice().
    set_tab_order({class_list_, grid_, print_choice_->button(game_list),
                   print_choice_->button(game_list_with_sets), print_choice_->button(standings),
                   print_button_, toggles_.no_preview, toggles_.printer_dialog});
    // Gives the label its first text and marks the default choice before any signal is connected.
    druck_optionen1_4(standings);

    // Going back to the class list drops the standings shown, so the grid never stands beside a
    // list in which another class is being picked.
    on(class_list_, &ListView::focus_gained, this, &StandingsPage::discard);
    on(class_list_, &ListView::row_activated, this, &StandingsPage::build);
    // idClicked comes from clicks only, so setting the checked button inside the slot does not
    // call it again.
    on(print_choice_, &QButtonGroup::idClicked, this, &StandingsPage::druck_optionen1_4);
    on_click(print_button_, this, &StandingsPage::print);
    // The label reacts to clicks even while the button is disabled; print() does nothing then,
    // because there is no list.
    on_left_click(print_label_, [this] { print(); });
}

// The enumerators serve as ids in the button group and as the numbers in the object names, Option1
// to Option3. Changing their values changes both.
QWidget* StandingsPage::make_print_choice()
{
    const auto option = [this](PrintChoice choice, const QString& caption) {
        auto* button = named<QRadioButton>(QString("Option%1").arg(choice), caption);
        print_choice_->addButton(button, choice);
        button->installEventFilter(this);
        return button;
    };
    auto* group = named<QWidget>("Option_Dru_Group1");
    group->setLayout(column({option(game_list, "Spiele-Liste ohne Platzierung"),
                             option(game_list_with_sets, "Spiele-Liste m. Einzelsatz o.Platzierung"),
                             option(standings, "nur Platzierung")}));
    group->layout()->setSpacing(2);
    return group;
}

// An option is chosen as soon as it gets the focus. The filter is installed on the option buttons
// only, which is what the cast relies on. The event is passed on, so the button still handles its
// focus itself.
bool StandingsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        druck_optionen1_4(print_choice_->id(static_cast<QAbstractButton*>(watched)));
    return false;
}

// The choice must be the id of an existing option, since the button found for it is used
// unchecked. Checking one button unchecks the others through the group.
void StandingsPage::druck_optionen1_4(int choice)
{
    QAbstractButton* chosen = print_choice_->button(choice);
    chosen->setChecked(true);
    for (QAbstractButton* option : print_choice_->buttons()) {
        set_ink(option, option == chosen ? Ink::red : Ink::brown);
        // Tab leads to the chosen option only, so that passing through keeps the choice; the arrow keys
        // and the mouse still reach the others.
        option->setFocusPolicy(option == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    }
    print_label_->setText(chosen->text());
}

// The classes are listed before the proposed one is selected, as the selection needs its row. The
// print choice goes back to the standings on each visit.
void StandingsPage::enter()
{
    discard();
    class_list_->show_classes();
    class_list_->select(proposed_class_);
    class_list_->setFocus();
    druck_optionen1_4(standings);
}

// Remembers the class for the next enter(). Besides discarding, it also disables the print button
// and resets its caption, so the page is as it was before any evaluation.
void StandingsPage::propose(const QString& ak)
{
    proposed_class_ = ak;
    discard();
    print_button_->setEnabled(false);
    print_button_->setText(nothing_to_print);
}

// List, grid and heading are emptied together, so that tmp_Platz() is set only while a class is
// shown. The print button is left alone, which is why print() checks for the list itself.
void StandingsPage::discard()
{
    tmp_Platz_.reset();
    grid_->clear();
    heading_->clear();
}

// Runs when a row is activated and needs a current class in the list.
void StandingsPage::build()
{
    const Altersklasse& klasse = *class_list_->current_class();
    discard();
    proposed_class_.clear();
    // The button comes back on only at the end. If the calculation throws, the page stays empty
    // and the button disabled.
    print_button_->setEnabled(false);
    print_button_->setText("DRUCKEN:");

    const std::vector<Teilnehmer> teilnehmer = Bilanz_Berechnen(ordner_, klasse.ak, klasse.akt_runde);
    // Class and round are kept with the rows, so a later printout covers the round that was
    // evaluated.
    tmp_Platz_ = Platzliste{klasse.ak, klasse.akt_runde, platzieren(teilnehmer, Fehlende::mitzaehlen)};

    std::vector<QStringList> rows;
    for (const Platzierung& zeile : tmp_Platz_->zeilen)
        rows.push_back(zeile.zellen());
    heading_->setText(klasse.ak);
    grid_->set_rows(std::move(rows));
    grid_->set_current_row(0);
    // The focus leaves the class list here; its return there is what discards these standings.
    grid_->setFocus();
    print_button_->setEnabled(true);
}

// Needs a list in tmp_Platz_. The standings are printed from that list, whereas both game lists
// fetch the games from the folder when printing, from round 1 to the evaluated round.
report::Document StandingsPage::chosen_printout() const
{
    const int choice = print_choice_->checkedId();
    if (choice == standings)
        return platzieru(*tmp_Platz_);
    const auto layout = choice == game_list ? spiel_o_erg : spiel_u_saetze;
    return layout(tmp_Platz_->ak, ordner_.spiele(tmp_Platz_->ak, 1, tmp_Platz_->runde));
}

void StandingsPage::print()
{
    if (tmp_Platz_)
        report::put_out(this, chosen_printout(), toggles_.output());
}
