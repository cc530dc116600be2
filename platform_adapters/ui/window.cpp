/*
 * Gives windows their frame, place, background and answer to Esc and the close box. While a frame
 * is held, `held_place_` is set and `own_flags_` keeps the real flags; the move and state handlers
 * look at `held_place_` and undo what the window manager did, once control is back in the event
 * loop. Without the close button flag, which a held frame lacks too, a visible window refuses to
 * close.
 */
#include "platform_adapters/ui/window.h"

#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/message.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr const char* escape_property = "pressed_by_escape";

/// What a held frame undoes.
constexpr Qt::WindowStates resized = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

Qt::WindowFlags flags_of(Window::Frame frame)
{
    const Qt::WindowFlags titled = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags closable = titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (frame) {
    case Window::Frame::with_close_box:
        return closable;
    case Window::Frame::without_close_box:
        return titled;
    case Window::Frame::resizable:
        return closable | Qt::WindowMaximizeButtonHint;
    case Window::Frame::none:
        break;
    }
    return Qt::Dialog | Qt::FramelessWindowHint;
}

} // namespace

Window::Window(const QString& name, const QString& caption, Frame frame, QWidget* parent)
    : QDialog(parent, flags_of(frame))
{
    setObjectName(name);
    setWindowTitle(caption.isEmpty() ? " " : caption);
}

void Window::set_background(const QString& picture_name)
{
    background_ = picture(picture_name);
    update();
}

// With 1920 by 1040 free at 0,0, the room is 1912 by 1006 from 4,30. A wanted 2000 by 900 becomes
// 1912 by 900 and moves to 0,53: `move` places the frame's corner, so the frame's share is taken
// off.
void Window::fit_to_screen(QSize wanted)
{
    constexpr QMargins frame_allowance(4, 30, 4, 4);
    const QRect room = screen()->availableGeometry() - frame_allowance;
    resize(wanted.boundedTo(room.size()));
    move(room.center() - rect().center() - QPoint(frame_allowance.left(), frame_allowance.top()));
    // Otherwise the next move event would send a held window back to its old place.
    if (held_place_)
        held_place_ = geometry().topLeft();
}

void Window::hold_frame(bool held)
{
    // A second hold must not store the frameless flags as the window's own.
    if (held == held_place_.has_value())
        return;
    if (held) {
        own_flags_ = windowFlags();
        set_flags((own_flags_ & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
        // The inside stays where it is when the frame goes.
        held_place_ = geometry().topLeft();
    } else {
        // Cleared first, so that a move caused by the returning frame isn't undone.
        held_place_.reset();
        set_flags(own_flags_);
    }
}

void Window::set_flags(Qt::WindowFlags flags)
{
    // Setting the widget's flags would hide the window, and a hidden dialog ends its loop. So the window
    // system is told directly.
    overrideWindowFlags(flags);
    if (QWindow* handle = windowHandle())
        handle->setFlags(flags);
}

void Window::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // Back once the window manager is done with its own move.
    if (held_place_ && geometry().topLeft() != *held_place_)
        QTimer::singleShot(0, this, [this] {
            // The hold may have ended before the timer fires.
            if (held_place_)
                setGeometry({*held_place_, size()});
        });
}

void Window::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && held_place_ && (windowState() & resized))
        QTimer::singleShot(0, this, [this] {
            if (held_place_)
                setWindowState(windowState() & ~resized);
        });
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    if (isActiveWindow())
        emit activated();
    else
        emit deactivated();
}

void Window::closeEvent(QCloseEvent* event)
{
    if (isVisible() && windowFlags().testFlag(Qt::WindowCloseButtonHint))
        guarded(this, [this] { close_box_pressed(); });
    // Accepted only if the window is hidden by now; an override that keeps it open thus refuses
    // the close.
    event->setAccepted(!isVisible());
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // A held key must not close one window after the other.
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat())
        return;
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        // The search also finds buttons on hidden pages and in child windows, which must be passed
        // over.
        if (button->property(escape_property).toBool() && button->isVisible() && button->window() == this)
            return button->click();
    }
}

void Window::paintEvent(QPaintEvent*)
{
    if (background_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), background_);
}

// The mark sits on the button itself, so this may be called before the button has a window.
void press_on_escape(QAbstractButton* button)
{
    button->setProperty(escape_property, true);
}
