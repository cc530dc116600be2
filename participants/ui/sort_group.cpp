/*
 * Offers one radio button per order and keeps them in a map under that order. A click sends
 * order_chosen but doesn't uncheck the other buttons, since automatic exclusion is off. The owner
 * therefore has to call show_order after a choice, so that just the button of the current order is
 * checked.
 */
#include "participants/ui/sort_group.h"

#include "platform_adapters/ui/widgets.h"

#include <QRadioButton>

SortGroup::SortGroup()
{
    setObjectName("SortGroup");
    set_role(this, Role::panel);
    setLayout(column({make_label("Lbl_Sortieren", "SORTIEREN", Role::heading),
                      make_option("Option1_Lfd_Nr", "Lfd_Nr", Ordnung::lfd_nr),
                      make_option("Option2_Name", "Name", Ordnung::name),
                      make_option("Option3_Verein", "Verein", Ordnung::verein),
                      make_option("Option4_Geb_Jahr", "Geburts-Jahr", Ordnung::geb_jahr),
                      make_option("Option7_unsort", "unsortiert", Ordnung::unsortiert),
                      make_option("Option5_Ak", "Altersklasse", Ordnung::ak),
                      make_option("Option6_TTR", "TTR-Wert", Ordnung::ttr)}));
    layout()->setContentsMargins(QMargins() + spacing::gap);
    layout()->setSpacing(0);
}

void SortGroup::show_order(Ordnung ordnung)
{
    // setChecked doesn't emit clicked, so showing an order isn't reported as a choice. An order
    // without an option here unchecks them all.
    for (const auto& [its_order, option] : options_)
        option->setChecked(its_order == ordnung);
}

QRadioButton* SortGroup::make_option(const QString& name, const QString& caption, Ordnung ordnung)
{
    auto* option = options_[ordnung] = named<QRadioButton>(name, caption);
    // A choice sends the focus to the list, so the arrow keys must be able to pass an option without choosing
    // it.
    option->setAutoExclusive(false);
    connect(option, &QRadioButton::clicked, this, [this, ordnung] { emit order_chosen(ordnung); });
    return option;
}
