/*
 * Shows which side wins and how many sets each has won. The program sets it through show_stand(),
 * which stays silent; a click goes through switch_by_hand(), which adjusts the sets and emits
 * switched.
 */
#include "results_entry/ui/winner_switch.h"

#include "platform_adapters/ui/widgets.h"

#include <QRadioButton>
#include <QSpinBox>

WinnerSwitch::WinnerSwitch(const Spiel& spiel, int gewinnsaetze)
    : gewinnsaetze_(gewinnsaetze), a_(make_side("a", 1, spiel.a.name)), b_(make_side("b", 2, spiel.b.name))
{
    setObjectName("Op_Group_Gewinner");
    setLayout(column({row({a_.button, {a_.frame, 1}, a_.sets}), row({b_.button, {b_.frame, 1}, b_.sets})}));
    show_stand(stand_von(spiel));
    // The clicked signal is not emitted by setChecked(), so show_stand() never runs into
    // switch_by_hand().
    connect(a_.button, &QRadioButton::clicked, this, [this] { switch_by_hand(a_, b_); });
    connect(b_.button, &QRadioButton::clicked, this, [this] { switch_by_hand(b_, a_); });
}

WinnerSwitch::Side WinnerSwitch::make_side(const QString& letter, int number, const QString& name)
{
    Side side{.button = named<QRadioButton>("Gewinner_" + letter),
              .name = make_label("Spieler_" + letter, name, Role::heading),
              .sets = named<QSpinBox>(QString("Spi%1_Satz").arg(number))};
    side.frame = make_panel(QString("Shape%1_Spieler").arg(number), row({side.name}));
    side.sets->setRange(0, 9);
    side.sets->setButtonSymbols(QSpinBox::NoButtons);
    side.sets->setAlignment(Qt::AlignCenter);
    side.sets->setFixedSize(44, 34);
    return side;
}

Stand WinnerSwitch::stand() const
{
    return {a_.sets->value(), b_.sets->value()};
}

// With equal sets, such as 0:0, side A is checked.
void WinnerSwitch::show_stand(Stand stand)
{
    a_.sets->setValue(stand.a);
    b_.sets->setValue(stand.b);
    (stand.b > stand.a ? b_ : a_).button->setChecked(true);
    frame_winner();
}

// The loser takes over the winner's former sets before those are raised. With three sets to win, a
// click on B at 3:1 gives 1:3. A side that already has the full number keeps its sets, and no
// signal follows.
void WinnerSwitch::switch_by_hand(const Side& winner, const Side& loser)
{
    frame_winner();
    if (winner.sets->value() == gewinnsaetze_)
        return;
    loser.sets->setValue(winner.sets->value());
    winner.sets->setValue(gewinnsaetze_);
    // Compares addresses, so callers must pass a_ and b_ themselves, not copies.
    emit switched(&winner == &a_);
}

void WinnerSwitch::frame_winner()
{
    for (const Side& side : {a_, b_})
        set_ink(side.frame, side.button->isChecked() ? Ink::red : Ink::plain);
}
