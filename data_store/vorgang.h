#pragma once

#include <QString>

#include <optional>

class Arbeitsordner;

// An action of many writes that leaves the tournament half done when it is cut off, so that the desk must
// repeat it. From before its first write until after its last, a mark in the working folder names it; a
// mark that is still there at the next start tells that the action was cut off, by a crash or a failure.

/// Sets the mark. `name` says what the desk does to repeat the action, such as the button it pressed.
void vorgang_beginnen(const Arbeitsordner& ordner, const QString& name);

/// After the action's last write.
void vorgang_beenden(const Arbeitsordner& ordner);

/// The box at the start that names the action a run left unfinished. The mark is removed once read; one
/// that can't be removed is named again at the next start.
std::optional<QString> unterbrochener_vorgang(const Arbeitsordner& ordner);
