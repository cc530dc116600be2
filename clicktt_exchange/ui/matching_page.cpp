/*
 * Pairs leftover persons with leftover participants, which the user picks from two lists side by
 * side, and hands each pair to a Handabgleich. A choice on one side makes the other suggest a row
 * of the same name. The button and a confirming Enter both lead to transfer, after which both
 * lists are filled afresh. init_austausch_hand has to run before transfer or finish, since both
 * use abgleich_, which is empty until then.
 */
#include "clicktt_exchange/ui/matching_page.h"

#include "clicktt_exchange/ui/matching_side.h"
#include "platform_adapters/ui/widgets.h"

#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int hint_ms = 1000;

// The lambda has to return its cells in the order of the columns above it; the last one, without a
// heading, takes the record number. It can't capture anything, because MatchingSide::Cells is a
// plain function pointer.
MatchingSide* make_persons_side()
{
    // The player id tells apart two persons whom nothing else does.
    auto* list = new ListView(
        "Lst_Spi_TTR",
        {{"Name"}, {"Verein", 15}, {"AK", 9}, {"geb.Jahr", 4}, {"Player-Nr", 10}, {{}, 3, Qt::AlignRight}});
    list->setToolTip("Spieler die von Click-TT importiert wurden und noch keine Zugehörigkeit haben. "
                     "(Links u. Rechts Identische Spieler markieren !)");
    return new MatchingSide(
        make_label("Lbl_Spi_TTR", "Importierte Click-TT Spieler", Role::heading), list,
        with_tooltip(named<QLineEdit>("Daten_TTR"), "Spieler mit den neuen Daten von Click-tt"),
        [](const Uebrig& p) -> QStringList {
            return {p.anzeigename(), p.verein, p.ak, p.geb_jahr, p.player, QString::number(p.x_recno)};
        });
}

// Here the number stands before the year of birth, the other way round than among the persons, so
// the two cell lambdas can't be exchanged.
MatchingSide* make_participants_side()
{
    auto* heading = make_label("Lbl_tt_Alle", "von Hand eingegebene Spieler", Role::heading);
    heading->setToolTip("Oder Spieler , die in der neuen Click-tt Liste nicht mehr enthalten sind. "
                        "(Solche Spieler können in der Eingabe gelöscht werden !)");
    auto* list = new ListView(
        "Lst_tt_Alle", {{"Name"}, {"Verein", 15}, {"AK", 9}, {"LfdNr", 3, Qt::AlignRight}, {"geb.J", 4}});
    list->setToolTip(
        "Spieler die nicht von tt-Click importiert wurden oder in Click-tt inzwischen gelöscht wurden, "
        "oder bei denen die Altersklasse geändert wurde. "
        "(Links u. Rechts Identische Spieler  markieren !)");
    auto* field = named<QLineEdit>("Daten_tt_Alle");
    field->setToolTip("Spieler mit den veralteten Daten.  "
                      "( Mit Maus-Click auf \"Daten übertragen\"  werden diese aktualisiert !! )");
    return new MatchingSide(heading, list, field, [](const Uebrig& t) -> QStringList {
        return {t.anzeigename(), t.verein, t.ak, QString::number(t.lfd_nr), t.geb_jahr};
    });
}

QLabel* make_arrows()
{
    QLabel* arrows = make_label("Lbl_Pfeile", ">>", Role::title);
    arrows->setAlignment(Qt::AlignBottom);
    return arrows;
}

} // namespace

MatchingPage::MatchingPage(const Arbeitsordner& ordner)
    : ordner_(ordner), persons_(make_persons_side()), participants_(make_participants_side()),
      frame_(make_transfer_button()),
      hint_(make_label("Cont_Feld_leer", "Feld noch leer !  bitte Teiln wählen.", Role::notice)),
      hint_timer_(new QTimer(this))
{
    setObjectName("Page3");
    set_content(
        this, column({make_paragraph("Lbl_Titel",
                                     "Welche Spieler sind die selben ?   ( von Hand eingegebene  oder Daten "
                                     "geänderte Spieler austauschen gegen  Click-TT  Spieler)",
                                     Role::heading),
                      {make_panel("Cont_Listen", row({{persons_, 1}, make_arrows(), {participants_, 1}})), 1},
                      row({Stretch(), frame_, {row({hint_, Stretch()}), 1}}),
                      make_footer()}));
    // Focus given to the page passes through persons_ on to its list, which is a focus proxy in
    // turn.
    setFocusProxy(persons_);

    // The hint keeps its place in the row while hidden, so the button beside it doesn't jump when
    // it appears.
    keep_room_when_hidden(hint_);
    hint_->hide();
    hint_timer_->setObjectName("Timer1");
    hint_timer_->setSingleShot(true);
    connect(hint_timer_, &QTimer::timeout, hint_, &QWidget::hide);

    // The sides are crossed on purpose: a choice among the persons is offered to the participants,
    // and the reverse.
    on(persons_, &MatchingSide::chosen, this, [this](const Uebrig& row) { row_chosen(participants_, row); });
    on(participants_, &MatchingSide::chosen, this, [this](const Uebrig& row) { row_chosen(persons_, row); });
    on(persons_, &MatchingSide::confirmed, this, &MatchingPage::transfer);
    on(participants_, &MatchingSide::confirmed, this, &MatchingPage::transfer);
}

QWidget* MatchingPage::make_transfer_button()
{
    auto* button =
        new Button("Cmd_TTR_Tausch", "Daten Übertragen >>",
                   {.tooltip = "Maus-Click um den Spieler mit den aktuellen Click-tt Daten zu ergänzen !!",
                    .role = Role::primary});
    // Without this a click would take the keyboard focus away from the list the user is working
    // in.
    button->setFocusPolicy(Qt::NoFocus);
    on_click(button, this, &MatchingPage::transfer);
    // The panel is returned, not the button, because the constructor keeps it as frame_, whose
    // colour shows whether a pair is ready.
    return make_panel("Shape_uebertragen", row({button}));
}

QLayout* MatchingPage::make_footer()
{
    auto* end = new Button("Cmd_Beenden", "BEENDEN", {.picture = "exit", .role = Role::primary});
    on_click(end, this, &MatchingPage::finish);
    return row(
        {{make_paragraph("Lbl_Hinweis",
                         "Es können nur Ergebnisse in Click-tt eingelesen werden, dessen Spieler auch dort "
                         "für dieses Turnier gemeldet sind."),
          1},
         end});
}

// Each call builds a new Handabgleich in place of the former one, so the lists start from what the
// folder holds now.
void MatchingPage::init_austausch_hand()
{
    abgleich_.emplace(ordner_);
    show_lists();
}

// show_rows drops the choice on both sides, so the frame has to go back to red with it.
void MatchingPage::show_lists()
{
    persons_->show_rows(abgleich_->personen());
    participants_->show_rows(abgleich_->teilnehmer());
    set_fill(frame_, Fill::red);
}

void MatchingPage::row_chosen(MatchingSide* other_side, const Uebrig& row)
{
    other_side->suggest(row);
    // The sending side has stored its choice before it emits, so testing the other side is enough
    // to know that both are chosen.
    if (other_side->choice())
        set_fill(frame_, Fill::green);
}

// person and participant are references into the two sides. The lists may therefore be refilled
// only after uebertragen is done with them.
void MatchingPage::transfer()
{
    const auto& person = persons_->choice();
    const auto& participant = participants_->choice();
    if (!person)
        return;
    if (!participant) {
        hint_->show();
        // Starting a running timer restarts it, so a second try at 800 ms keeps the hint up until
        // 1800 ms.
        return hint_timer_->start(hint_ms);
    }
    // Equal names skip the question. A refusal keeps both choices and turns the frame red; the
    // next choice on either side makes it green again.
    if (!gleicher_name(*person, *participant) &&
        !message::ask(this,
                      {"Die beiden Namen sind nicht identisch !\n\nIst das wirklich der selbe Spieler ??",
                       "ACHTUNG:  NAME NICHT IDENTISCH !", message::question}))
        return set_fill(frame_, Fill::red);

    // The lists show how far it got, also after a failure.
    guarded(this, [&] { abgleich_->uebertragen(*person, *participant); });
    show_lists();
    // The user can go on with the next pair from the keyboard.
    persons_->setFocus();
}

void MatchingPage::finish()
{
    // With no person left over, true goes out without a question. With three left, the user's
    // answer decides; leftover participants play no part.
    emit finished(abgleich_->personen().empty() ||
                  message::ask(this, {"Sollen die nicht zugeordneten importierten Click-TT Spieler\n\n"
                                      "als neue Teilnehmer ins CH-Programm übernommen werden ?",
                                      "Teilnehmer ins CH-Programm übernehmen ?", message::exclamation}));
}
