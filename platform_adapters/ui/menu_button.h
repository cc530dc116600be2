#pragma once

#include "platform_adapters/ui/button.h"

/// The large button with a picture that leads to a page or starts a whole task.
Button* make_menu_button(const QString& name, const QString& caption, const QString& picture,
                         const QString& tooltip = {}, int wrap_width = 0);

/// A page's only content: these buttons one below the other, in its middle.
QLayout* make_menu(std::initializer_list<Button*> buttons);
