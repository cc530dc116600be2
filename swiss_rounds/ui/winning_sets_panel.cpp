/*
 * Keeps the heading, the red mark and the Click-Ball box in step with the checked button. Stored
 * settings come in through `show_stored`, a click through the group's signal, and both end in
 * `show_choice`. A button's id in the group is its number of sets, so the checked id is the choice
 * itself.
 */
#include "swiss_rounds/ui/winning_sets_panel.h"

#include "platform_adapters/ui/widgets.h"

#include <QButtonGroup>
#include <QCheckBox>

namespace {

constexpr int usual_winning_sets = 3;
constexpr int click_ball_winning_sets = 2;

} // namespace

WinningSetsPanel::WinningSetsPanel()
    : buttons_(new QButtonGroup(this)),
      click_ball_box_(with_tooltip(
          named<QCheckBox>("Check_Click_Ball", "Click-Ball Turnier ?"),
          "Spezial Sätze nicht bis 11 sondern bis 15 mit nur einem Punkt Abstand. ( z.B: 15:14 )")),
      summary_(make_label("Label_GSatz", {}, Role::heading))
{
    setObjectName("Cont_Gewinnsaetze");
    setLayout(column({row({make_label("Lbl_Gewinnsaetze", "Gewinnsätze"),
                           make_label("Lbl_Einstellung", "Einstellung:"), Stretch()}),
                      make_buttons(), click_ball_box_, summary_}));
    keep_room_when_hidden(click_ball_box_);
    summary_->setAlignment(Qt::AlignCenter);

    // Leaves one button checked from the start, so that `winning_sets` doesn't give the -1 of a
    // group without a choice.
    show_stored(usual_winning_sets, false);
    connect(buttons_, &QButtonGroup::idToggled, this, &WinningSetsPanel::show_choice);
}

QWidget* WinningSetsPanel::make_buttons()
{
    auto* group = named<QWidget>("Optiongroup2");
    group->setLayout(row({}));
    for (const int sets : {2, 3, 4, 5}) {
        auto* button = new Button(QString("Option%1").arg(sets), QString::number(sets),
                                  {.role = Role::primary, .toggle = true});
        buttons_->addButton(button, sets);
        group->layout()->addWidget(button);
    }
    return group;
}

void WinningSetsPanel::show_stored(int winning_sets, bool click_ball)
{
    stored_click_ball_ = click_ball;
    // A number without a button falls back to the usual one: 0 or 6 checks 3, while 2 checks 2.
    buttons_->button(buttons_->button(winning_sets) ? winning_sets : usual_winning_sets)->setChecked(true);
    // Checking the button that is already checked emits no signal, so a new Click-Ball value alone
    // would stay unseen without this call.
    show_choice();
}

void WinningSetsPanel::set_locked(bool locked)
{
    for (QAbstractButton* button : buttons_->buttons()) {
        button->setEnabled(!locked);
        button->setToolTip(locked ? "Änderung der Gewinnsätze nur in Runde 1 möglich !!" : "");
    }
}

int WinningSetsPanel::winning_sets() const
{
    return buttons_->checkedId();
}

bool WinningSetsPanel::click_ball() const
{
    return click_ball_box_->isChecked();
}

void WinningSetsPanel::show_choice()
{
    summary_->setText(QString::number(winning_sets()) + "-Gewinnsätze Einstellung");
    for (QAbstractButton* button : buttons_->buttons())
        set_ink(button, button->isChecked() ? Ink::red : Ink::plain);
    click_ball_box_->setVisible(winning_sets() == click_ball_winning_sets);
    // Runs at every change of the number, so a tick set by hand gives way to the stored value.
    click_ball_box_->setChecked(stored_click_ball_);
}
