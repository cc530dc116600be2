/*
 * Builds checkable buttons for preview and printer choice and turns their states into an Output.
 * Each maker hands make_toggle() a function that draws the button for a given state, and output()
 * reads the states at the moment it is called.
 */
#include "platform_adapters/ui/report/print_toggles.h"

namespace report {
namespace {

constexpr QSize toggle_size(42, 38);

Button* make_toggle(const QString& name, const ToggleTooltips& tooltips,
                    void (*show_state)(Button& toggle, bool pressed))
{
    auto* toggle =
        new Button(name, {}, {.tooltip = tooltips.at_first, .role = Role::compact, .toggle = true});
    toggle->setFixedSize(toggle_size);
    // The toggled signal comes only with a change, so the released look has to be drawn once here.
    show_state(*toggle, false);
    if (tooltips.pressed.isEmpty())
        return toggle;
    // Captures the tooltips by copy, as the reference may be bound to a default argument that is
    // gone after the call.
    QObject::connect(toggle, &Button::toggled, toggle, [toggle, tooltips, show_state](bool pressed) {
        toggle->setToolTip(pressed ? tooltips.pressed : tooltips.released);
        show_state(*toggle, pressed);
    });
    return toggle;
}

} // namespace

Button* make_preview_toggle(const QString& name, const ToggleTooltips& tooltips)
{
    return make_toggle(name, tooltips, [](Button& toggle, bool pressed) {
        toggle.setIcon(icon(pressed ? "preview" : "preview_off"));
        toggle.setIconSize({24, 24});
    });
}

Button* make_printer_dialog_toggle(const QString& name, const ToggleTooltips& tooltips)
{
    return make_toggle(name, tooltips,
                       [](Button& toggle, bool pressed) { toggle.setText(pressed ? "A" : "E"); });
}

Output PrintToggles::output() const
{
    Output output;
    if (no_preview && no_preview->isChecked())
        output.preview = std::nullopt;
    if (printer_dialog->isChecked())
        output.printer_dialog = dialog_moment;
    return output;
}

} // namespace report
