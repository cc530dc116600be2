/*
 * Lets the user start a tournament from a download or by hand, ask for an update, reset rounds and
 * edit the tournament's name. Both ways to start go through confirm_deletion before they touch any
 * data. The update is merely passed on as a signal, while the round reset runs inside reset_list_.
 * Starting, updating and leaving all dismiss that list first, and the typed name is stored on
 * leaving.
 */
#include "clicktt_exchange/ui/tournament_page.h"

#include "clicktt_exchange/download_speichern.h"
#include "clicktt_exchange/neues_turnier.h"
#include "clicktt_exchange/ui/clicktt_help.h"
#include "clicktt_exchange/ui/download_dialogs.h"
#include "clicktt_exchange/ui/round_reset_list.h"
#include "data_store/desk.h"
#include "participants/lfd_nr.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/text_field.h"
#include "platform_adapters/ui/widgets.h"

namespace {

constexpr int name_length = 200;

void report_import(QWidget* parent, int ohne_ttr)
{
    // With ohne_ttr at 0 the text just suggests changing the name; with 3 it also says that 3
    // participants have no TTR value.
    const QString advice = ohne_ttr == 0 ? "Bitte, aus Click-tt  übernommener Turniername (oben) ev. ändern !"
                                         : "Der Turniername (siehe oben), wurde aus Click-tt übernommen,\n"
                                           "und kann jederzeit geändert werden!\n\nfür   " +
                                               QString::number(ohne_ttr) +
                                               "  Teilnehmer sind keine TTR-Werte vorhanden !";
    message::show(parent, {"Die Teilnehmer stehen fürs Turnier zur Verfügung !\n\n" + advice,
                           "XML-Datei-IMPORT aus Click-tt abgeschlossen !", message::question});
}

} // namespace

// name_ and reset_list_ are created ahead of the body because the panel makers called there put
// them into their layouts.
TournamentPage::TournamentPage(const Desk& desk)
    : desk_(desk), name_(new TextField("Turniername", name_length)), reset_list_(new RoundResetList(desk))
{
    setObjectName("Page1");
    name_->show_stored(turniername(desk_.ordner));
    set_content(this, column({make_name_panel(),
                              {row({{column({make_clicktt_panel(), make_by_hand_panel(), Stretch()}), 1},
                                    make_reset_panel()}),
                               1},
                              row({Stretch(), make_end_button()})}));
}

QWidget* TournamentPage::make_name_panel()
{
    return make_panel("Cont_Turniername",
                      row({make_label("Label2", "Turniername:", Role::heading), {name_, 1}}));
}

QWidget* TournamentPage::make_clicktt_panel()
{
    auto* download =
        make_menu_button("Cmd_Click_tt", neu_aus_download, "clear",
                         "Bei Click-tt Turnieren ist es wichtig, daß keine alten Daten mehr vorhanden sind.");
    Button* update = make_update_button();
    Button* help = make_clicktt_help_button("Image_Info_Click_tt");
    on_click(download, this, &TournamentPage::begin_from_download);
    // Goes through request_update instead of straight to the signal, so that the round list is
    // closed first.
    on_click(update, this, &TournamentPage::request_update);
    return make_panel("Cont_Click_tt",
                      column({row({make_label("Label8", "Click-tt Turnier", Role::title), Stretch(), help}),
                              download, update}));
}

QWidget* TournamentPage::make_by_hand_panel()
{
    auto* by_hand = make_menu_button("Cmd_ohne_Click_tt", neu_von_hand, "input");
    on_click(by_hand, this, &TournamentPage::begin_by_hand);
    return make_panel("Cont_ohne_Click_tt",
                      column({make_label("Label3", "ohne Click-tt", Role::title), by_hand}));
}

QWidget* TournamentPage::make_reset_panel()
{
    auto* open = make_menu_button("Cmd_Runden_löschen", "einzelne Disziplin-Runden zurück setzen.", "runden");
    // The list handles its opening by itself; the page steps in again just to dismiss it.
    on_click(open, reset_list_, &RoundResetList::open);
    auto* panel = named<QWidget>("Cont_Runden");
    panel->setLayout(column({open, {reset_list_, 1}}));
    return panel;
}

QWidget* TournamentPage::make_end_button()
{
    auto* end = new Button("Cmd_Beenden", "BEENDEN", {.picture = "exit", .role = Role::primary});
    on_click(end, this, &TournamentPage::finish);
    auto* group = named<QWidget>("Cmd_Group1");
    group->setLayout(row({end}));
    return group;
}

bool TournamentPage::confirm_deletion()
{
    // The list goes away before the answer is known, so after a refusal the user has to open it
    // again. Its rows describe the classes of the tournament about to be deleted.
    reset_list_->dismiss();
    return message::ask(this, {"Daten wirklich löschen ?", "LÖSCHEN:", message::question},
                        message::Default::no);
}

void TournamentPage::begin_from_download()
{
    // The order matters: the download is asked for after a yes to the deletion, and
    // turnier_aus_download runs only once the tables have been read in. A cancelled download thus
    // leaves the old tournament alone.
    if (!confirm_deletion() || !xml_Einlesen2(this, desk_.ordner, Einlesen::Neues_Turnier))
        return;

    const NeuesTurnier turnier = turnier_aus_download(desk_);
    // The field shows the name now stored in the folder, or becomes empty if there is none, so no
    // name of the former tournament stays behind.
    name_->show_stored(gespeicherter_turniername(desk_.ordner).value_or(QString()));
    name_->setFocus();
    // Participants left without a number are reported first; the closing report follows in either
    // case.
    if (!turnier.alle_nummeriert)
        message::show(this, {lfd_nr_max_erreicht});
    report_import(this, turnier.ohne_ttr);
}

void TournamentPage::begin_by_hand()
{
    if (!confirm_deletion())
        return;
    // No download is involved here, so the confirmation is the last step before the change.
    turnier_von_hand(desk_);
    name_->setFocus();
}

void TournamentPage::request_update()
{
    reset_list_->dismiss();
    emit update_requested();
}

// An edit of the name lasts only through this step: here the page hands the field's text to
// turniername_speichern.
void TournamentPage::finish()
{
    reset_list_->dismiss();
    // The window has no other way out, so it closes also when the name can't be stored.
    guarded(this, [this] { turniername_speichern(desk_.ordner, name_->text()); });
    emit finished();
}
