#pragma once

class QWidget;

// Their pictures are taken from the real windows, filled with invented games.

/// `info_input_erg`: what the red and blue boxes of the results grid do.
void show_mouse_entry_help(QWidget* parent);

/// `info_form`: how the set-entry pop-up is worked with the mouse.
void show_set_entry_help(QWidget* parent);
