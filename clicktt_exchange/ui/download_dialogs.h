#pragma once

class Arbeitsordner;
class Button;
class QWidget;

enum class Einlesen { Neues_Turnier, Neu_Einlesen };

/// Asks for a participant download and replaces the three click-TT tables with it. False when the user
/// cancelled or was told why the file is refused; then nothing has changed.
bool xml_Einlesen2(QWidget* parent, const Arbeitsordner& ordner, Einlesen modus);

/// The button that starts an update, on the page for a new tournament and on the upload page.
Button* make_update_button(int wrap_width = 0);
