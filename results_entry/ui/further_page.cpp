/*
 * Ties a button's click and Esc to the signal that asks for the way back.
 */
#include "results_entry/ui/further_page.h"

#include "platform_adapters/ui/window.h"

#include <QAbstractButton>

void FurtherPage::go_back_on(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, &FurtherPage::back_requested);
    press_on_escape(button);
}
