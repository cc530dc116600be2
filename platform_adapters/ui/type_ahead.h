#pragma once

#include <QWidget>

// The promise: every key that the desk types reaches, in the order typed, the window that the program has
// in front at that moment, however late the window manager moves its focus.
//
// A window system addresses each key to the window that has its focus, and Qt drops keys addressed to a
// window that a modal one blocks or that has gone. So no key is left to the window system: all of them pass
// through one queue, which gives each to the window that takes keys by what the program is doing: the
// window shown or chosen last that no modal one blocks, such as a question, the set entry, or the main window
// with its grid or scanner field. While a window closes, the keys wait until the code that opened it has
// taken in its result; then they go on one at a time, since any of them may open the next window. A fast
// typist and a barcode scanner need this.

namespace type_ahead {

/// Takes every key of the program from now on. Called once, after the application has been created.
void take_keys();

/// The window that takes keys now, or none.
QWidget* key_window();

/// Whether a key that a widget receives is handled now. One that a test or another part of the program sends
/// straight to a widget while others wait is taken out of its way and passed on once more in its turn.
bool in_turn(const QEvent& key);

/// Whether the focus is still on its way to a window that has just opened, or to the one behind a window
/// that has just closed. Meanwhile the program may seem inactive although the user is still at work in it.
bool focus_is_moving();

} // namespace type_ahead
