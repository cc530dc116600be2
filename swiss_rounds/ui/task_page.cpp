/*
 * Gives task pages a shared way out: the button's click, which Esc triggers too, is passed on as
 * `left`.
 */
#include "swiss_rounds/ui/task_page.h"

#include "platform_adapters/ui/button.h"
#include "platform_adapters/ui/window.h"

Button* TaskPage::make_back_button(const QString& name, const QString& tooltip)
{
    auto* button = new Button(name, "Beenden und Zurück", {.tooltip = tooltip, .picture = "exit"});
    press_on_escape(button);
    connect(button, &Button::clicked, this, &TaskPage::left);
    return button;
}
