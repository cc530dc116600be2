#pragma once

#include <QAbstractButton>
#include <QMessageBox>

#include <functional>

/// The program's message boxes. Their text is always plain text, whatever a name in it holds.
namespace message {

constexpr auto stop = QMessageBox::Critical;
constexpr auto exclamation = QMessageBox::Warning;
constexpr auto information = QMessageBox::Information;
constexpr auto question = QMessageBox::Question;

struct Box {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int timeout_ms = 0; ///< Unless 0, the box closes by itself after this time.
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

void show(QWidget* parent, const Box& box);

/// A box that closes by itself, for a window where entry goes on meanwhile: it takes neither the focus nor
/// a key, and nobody waits for it, so that every key reaches the window as if the box were not there.
void show_aside(QWidget* parent, const Box& box);

enum class Default { yes, no };

/// A box with Yes and No; true for Yes.
[[nodiscard]] bool ask(QWidget* parent, const Box& box, Default preset = Default::yes);

/// A small note at the mouse pointer, or some rows below it. The next key or mouse button closes it and
/// still does its work.
void note_at_pointer(QWidget* parent, const QString& text, int timeout_ms = 0, int rows_below = 0);

void show_failure(QWidget* parent, const QString& text);

/// Tells that a copy for the results display was given up.
void show_display_failure(const QString& name);

} // namespace message

/// Runs an action of a window. When it throws, the user is told why and the result is false.
/// Every way from an event to a file leads through here, so no exception reaches the event loop.
bool guarded(QWidget* parent, const std::function<void()>& action);

/// Connects a signal to a guarded action: a member function of the window or any other callable,
/// which takes either all of the signal's arguments or none.
template <class Sender, class Emitter, class... Arguments, class Window, class Action>
void on(Sender* sender, void (Emitter::*signal)(Arguments...), Window* window, Action action)
{
    QObject::connect(sender, signal, window, [window, action]([[maybe_unused]] Arguments... arguments) {
        guarded(window, [&] {
            if constexpr (std::is_member_function_pointer_v<Action>) {
                if constexpr (std::is_invocable_v<Action, Window*>)
                    std::invoke(action, window);
                else
                    std::invoke(action, window, arguments...);
            } else if constexpr (std::is_invocable_v<Action>) {
                action();
            } else {
                action(arguments...);
            }
        });
    });
}

template <class Window, class Action>
void on_click(QAbstractButton* button, Window* window, Action action)
{
    on(button, &QAbstractButton::clicked, window, std::move(action));
}
