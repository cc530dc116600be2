/*
 * Lets the user pick a class and a round and has its games created. `choose_class` loads the
 * class, lists its rounds and offers the next one where that is allowed; `choose_round` offers the
 * latest round once more. `class_` and `round_` hold what OK will create, and `offer` is the one
 * place that enables the button, so `create_round` takes both without checking them again. After a
 * change of the maximum, the class is chosen anew so that the page shows the stored state.
 */
#include "swiss_rounds/ui/round_page.h"

#include "data_store/desk.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/list_view.h"
#include "platform_adapters/ui/widgets.h"
#include "swiss_rounds/runde_erstellen.h"
#include "swiss_rounds/ui/max_rounds_panel.h"
#include "swiss_rounds/ui/round_messages.h"
#include "swiss_rounds/ui/winning_sets_panel.h"

RoundPage::RoundPage(Desk& desk) : TaskPage("Page2"), desk_(desk)
{
    blocked_notice_ = make_paragraph(
        "Lbl_erlaubt_Info",
        "Runden >1  können erst erstellt werden, wenn alle Ergebn. vorhanden. ( Anzeige durch  ^ )",
        Role::notice);
    keep_room_when_hidden(blocked_notice_);
    set_content(this,
                column({{row({{make_lists(), 4}, {make_choice(), 3}}), 1}, blocked_notice_, make_footer()}));
    // `class_list_` is created by `make_lists`, so this cannot stand above the layout.
    setFocusProxy(class_list_);
}

QWidget* RoundPage::make_lists()
{
    class_list_ = new ListView("List1", {{}, {.characters = 4, .alignment = Qt::AlignRight}});
    class_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    on(class_list_, &ListView::row_chosen, this, &RoundPage::choose_class);
    on(class_list_, &ListView::row_activated, this, [this](int row) {
        // Chosen first, because `go_to_ok` tests whether this class has a round on offer.
        choose_class(row);
        go_to_ok();
    });

    round_list_ = with_tooltip(
        new ListView("List2", {{}, {.characters = 2, .alignment = Qt::AlignHCenter}}),
        "Auswählen nur wenn Runde nochmals erstellt werden soll.  Ergebnisse dieser Runde müssen dann erneut "
        "eigegeben werden !");
    on(round_list_, &ListView::row_chosen, this, &RoundPage::choose_round);
    on(round_list_, &ListView::row_activated, this, &RoundPage::go_to_ok);

    auto* classes = with_tooltip(make_label("Label2", "Auswahl", Role::heading),
                                 "Gruppe ,  Anzahl Tln ,  \"/\"=Spieleliste erstellt.");
    auto* rounds = make_label("Label1", "vorhandene Runden", Role::heading);
    return make_panel("Container3",
                      row({{column({classes, class_list_}), 5}, {column({rounds, round_list_}), 4}}));
}

QWidget* RoundPage::make_choice()
{
    auto* heading =
        with_tooltip(make_label("Label4", "Spielfolge erstellen", Role::heading),
                     "Sobald Spielfolge erstellt ist, kann die Gruppenzuordnung neu vergeben werden. "
                     "(z.B: Spieler ist in 2 Gruppen vertreten !)");
    class_label_ = make_label("Lbl_Disziplin", {}, Role::title);
    round_label_ = make_label("Lbl_Runde_neu", {}, Role::title);
    max_label_ = make_label("Lbl_max_Runden");
    for (QLabel* label : {class_label_, round_label_, max_label_})
        label->setAlignment(Qt::AlignCenter);

    winning_sets_ = new WinningSetsPanel;
    ok_ = new Button("Cmd_ok", "OK",
                     {.tooltip = "Jede Runde ist dann eine eigene Datei.", .role = Role::primary});
    ok_->setMinimumHeight(44);
    on_click(ok_, this, &RoundPage::create_round);

    return make_panel(
        "Container1",
        column({heading, make_panel("Cont_Runde_Neu", column({class_label_, round_label_, max_label_})),
                Stretch(), winning_sets_, ok_, Stretch(), make_done_panel()}));
}

QWidget* RoundPage::make_done_panel()
{
    auto* done = make_label("Lbl_erledigt", "erledigt !", Role::heading);
    set_ink(done, Ink::green);
    done_label_ = make_label("Lbl_ru_erledigt", {}, Role::heading);
    auto* ok = new Button("Cmd_erledigt_ok", "ok");
    on_click(ok, this, [this] {
        // The focus leaves the panel before it is hidden, as the button pressed here is part of
        // it.
        class_list_->setFocus();
        done_panel_->hide();
    });

    done_panel_ = make_panel("Cont_erledigt", row({done_label_, done, Stretch(), ok}));
    keep_room_when_hidden(done_panel_);
    return done_panel_;
}

QLayout* RoundPage::make_footer()
{
    max_rounds_panel_ = new MaxRoundsPanel;
    keep_room_when_hidden(max_rounds_panel_);
    on(max_rounds_panel_, &MaxRoundsPanel::confirmed, this, &RoundPage::change_max_rounds);
    on(max_rounds_panel_, &MaxRoundsPanel::cancelled, this, &RoundPage::close_max_rounds_panel);

    auto* change = new Button(
        "Cmd_Max_Runden", "max Rundenzahl ändern !",
        {.tooltip =
             "Die normale maximale Rundenzahl errechnet sich aus: 16 Teiln = 4 KO-Runden +2=6, 32 Tln = 5 "
             "KO +2=7, 64 Tln = 6 KO+2=8 , 128 Tln = 7 KO +2 = 9, 256 Teiln = 8 KO +2 = 10 Runden"});
    connect(change, &Button::clicked, max_rounds_panel_, &MaxRoundsPanel::open);
    return row(
        {change, max_rounds_panel_, Stretch(), make_back_button("CmdEndGroup", "zurück zum Startprogramm.")});
}

// Clears what an earlier visit left behind: rounds, offer, maximum and notices. OK stays disabled
// until a round is offered.
void RoundPage::enter()
{
    classes_ = klassenstaerken(desk_.ordner.ch_Teiln());
    std::vector<QStringList> rows;
    for (const auto& [ak, anwesende] : classes_)
        rows.push_back({ak, right_aligned(anwesende, 3)});
    class_list_->set_rows(std::move(rows));

    round_list_->clear();
    offer_nothing();
    max_label_->clear();
    blocked_notice_->hide();
    done_panel_->hide();
    max_rounds_panel_->hide();
}

void RoundPage::choose_class(int row)
{
    done_panel_->hide();
    const auto klasse = desk_.ordner.klasse(classes_[row].ak);
    if (!klasse)
        return;

    // Set before `offer`, which writes it into the label.
    class_ = klasse->ak;
    winning_sets_->show_stored(klasse->t2_5satz, klasse->click_ball);
    // The winning sets are open to change only while the class has no round yet.
    winning_sets_->set_locked(klasse->akt_runde > 0);
    max_rounds_panel_->preset(klasse->letzte_runde());
    max_label_->setText("( max Runden = " + zero_padded(klasse->letzte_runde(), 2) + " )");

    // The call does two things: it fills the list of rounds and tells whether the latest one is
    // complete. A class without rounds gives false, so its first round depends on
    // `neue_runde_erlaubt` looking at the class as well.
    const bool latest_is_complete = list_rounds(*klasse);
    const bool allowed = neue_runde_erlaubt(*klasse, latest_is_complete);
    blocked_notice_->setVisible(!allowed);
    if (allowed)
        offer(klasse->akt_runde + 1);
    else
        offer_nothing();
}

/// True when the latest round is complete.
bool RoundPage::list_rounds(const Altersklasse& klasse)
{
    // `complete` starts afresh for each round, so the result speaks for the last one alone:
    // complete, open, complete returns true. Without rounds it is false.
    std::vector<QStringList> rows;
    bool complete = false;
    for (int round = 1; round <= klasse.akt_runde; ++round) {
        // A damaged round is reported and still listed, so that it can be created again.
        complete = false;
        // An exception skips the assignment, and `complete` stays false, so a damaged round counts
        // as incomplete.
        guarded(this, [&] { complete = desk_.ordner.runde_vollstaendig(klasse.ak, round); });
        rows.push_back({runden_titel(round), complete ? "^" : " "});
    }
    round_list_->set_rows(std::move(rows));
    return complete;
}

void RoundPage::choose_round(int row)
{
    // Not simply the last row: the list lacks a round that was created just now.
    const int round = row + 1;
    const auto klasse = desk_.ordner.klasse(class_);
    // With three rounds stored, row 2 offers round 3 again, while rows 0 and 1 offer nothing,
    // since only the latest round can be created anew.
    if (klasse && round == klasse->akt_runde) {
        offer(round);
    } else {
        offer_nothing();
        max_label_->clear();
        blocked_notice_->hide();
    }
    // Creating round 1 again may use other winning sets; later rounds keep those of the class.
    winning_sets_->set_locked(round > 1);
}

void RoundPage::offer(int round)
{
    round_ = round;
    class_label_->setText(class_);
    round_label_->setText(runden_titel(round));
    ok_->setEnabled(true);
}

// `class_` and `round_` keep their old values here, and the disabled button is what stops them
// from being used.
void RoundPage::offer_nothing()
{
    class_label_->setText("_________");
    round_label_->setText("________");
    ok_->setEnabled(false);
}

// While nothing is on offer, the focus stays where it is.
void RoundPage::go_to_ok()
{
    if (ok_->isEnabled())
        ok_->setFocus();
}

// Works on the current row, which can exist without being marked. In that case the maximum is
// stored, but the panel stays open and the offer is left alone.
void RoundPage::change_max_rounds(int max_rounds)
{
    const int row = class_list_->current_row();
    if (row == ListView::no_row)
        return;
    max_runden_speichern(desk_.ordner, classes_[row].ak, max_rounds);
    if (class_list_->marked_rows().empty())
        return;
    // Closing puts the focus on the class list, so it comes before `go_to_ok`; the other way
    // round, OK would lose the focus again.
    close_max_rounds_panel();
    // Reads the class again, so that the label and the permission for a next round follow the new
    // maximum.
    choose_class(row);
    go_to_ok();
}

void RoundPage::close_max_rounds_panel()
{
    class_list_->setFocus();
    max_rounds_panel_->hide();
}

void RoundPage::create_round()
{
    // Fixes class, round and sets in one order, which the creation and the messages below share.
    const Rundenauftrag order{class_, round_, winning_sets_->winning_sets(), winning_sets_->click_ball()};
    // The question goes in as a callback, so `runde_erstellen` decides whether and when it is
    // asked.
    const auto refusal = runde_erstellen(desk_, order, [this] { return ask_to_create_again(this); });

    // After a success, or a refusal that came after the pairing, OK is disabled so that the same
    // order is not sent twice. An earlier refusal leaves it enabled for another try.
    if (!refusal || refusal->nach_der_paarung()) {
        class_list_->setFocus();
        ok_->setEnabled(false);
    }
    if (refusal)
        return show_refusal(this, *refusal);

    show_round_created(this, order);
    // Reached on success only. The list of rounds is not refilled here; the new round appears in
    // it when the class is chosen again.
    done_label_->setText(runden_titel(order.runde));
    done_panel_->show();
}
