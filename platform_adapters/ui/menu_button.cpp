/*
 * Makes large picture buttons and stacks them in a column, with stretches on every side that keep
 * it in the middle of the page.
 */
#include "platform_adapters/ui/menu_button.h"

#include "platform_adapters/ui/widgets.h"

Button* make_menu_button(const QString& name, const QString& caption, const QString& picture,
                         const QString& tooltip, int wrap_width)
{
    auto* button =
        new Button(name, caption,
                   {.tooltip = tooltip, .picture = picture, .wrap_width = wrap_width, .role = Role::menu});
    button->setIconSize({32, 32});
    button->setMinimumHeight(68);
    return button;
}

QLayout* make_menu(std::initializer_list<Button*> buttons)
{
    constexpr int least_width = 360;
    QBoxLayout* menu = column({Stretch()});
    menu->setSpacing(spacing::margin);
    // An invisible bar across the column: short captions can't make it narrower than this.
    menu->addStrut(least_width);
    for (Button* button : buttons)
        menu->addWidget(button);
    menu->addStretch(1);
    return row({Stretch(), menu, Stretch()});
}
