#pragma once

class Button;
class QString;

/// The help picture of the click-TT pages. It opens `info_form_ctt`, which explains the click-TT side of
/// the exchange.
Button* make_clicktt_help_button(const QString& name);
