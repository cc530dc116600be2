#pragma once

#include "platform_adapters/ui/button.h"

/// The large button that starts an export on the Excel and HTML pages.
inline Button* make_export_button(const QString& name, const QString& caption, const QString& picture)
{
    auto* button = new Button(name, caption, {.picture = picture, .role = Role::primary});
    button->setIconSize({32, 32});
    button->setMinimumHeight(76);
    return button;
}
