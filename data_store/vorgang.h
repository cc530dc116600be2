#pragma once

#include <QStringList>

#include <optional>

class Arbeitsordner;

// An action of many writes that leaves the tournament half done when it is cut off, so that the desk must
// repeat it. From before its first write until after its last, a mark in the working folder names it; a
// mark that is still there at a start tells that the action was cut off, by a crash or a failure. The mark
// stays until the action has been done again, so each start names it until then.
//
// An action is known by the first line of its name: a restore is done again from whichever folder.

/// Sets the mark. `name` says what the desk does to repeat the action, such as the button it pressed.
void vorgang_beginnen(const Arbeitsordner& ordner, const QString& name);

/// After the action's last write. Other actions that were cut off stay marked. A mark that can't be removed
/// fails nothing, since the action is done: the next start names it once more.
void vorgang_beenden(const Arbeitsordner& ordner, const QString& name);

/// After the last write of an action that replaces the whole tournament, which leaves nothing to repeat.
/// Fails nothing, as above.
void alle_vorgaenge_beenden(const Arbeitsordner& ordner);

/// The names of the actions that are still marked, as `vorgang_beginnen` was given them.
QStringList markierte_vorgaenge(const Arbeitsordner& ordner);

/// The box at the start that names the actions that are still marked. A mark that names no action can't be
/// repeated, so it is named once and removed.
std::optional<QString> unterbrochener_vorgang(const Arbeitsordner& ordner);
