#include "platform_adapters/ui/type_ahead.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <memory>

using namespace std::chrono_literals;

namespace {

/// How long the window manager of a busy machine may take to move the focus.
constexpr auto focus_patience = 1500ms;

/// Meanwhile no other program gets a key, so it is short.
constexpr auto grab_duration = 400ms;

/// The keys that wait for the focus to arrive.
class HeldKeys : public QObject {
public:
    static HeldKeys& instance()
    {
        static auto* keys = new HeldKeys;
        return *keys;
    }

    void hold() { holding_ = true; }

    /// Takes in the keys that Qt has already received.
    void collect()
    {
        hold();
        QApplication::processEvents();
    }

    void release(const QWidget* receiver)
    {
        receiver_ = receiver ? receiver->windowHandle() : nullptr;
        holding_ = false;
        schedule_next();
    }

    /// On X11 nobody has the focus for a moment after a window has gone.
    void bridge_focus_gap(QWindow* window)
    {
        end_grab();
        if (QApplication::platformName() == "xcb" && window && window->setKeyboardGrabEnabled(true)) {
            grabber_ = window;
            grab_timer_.start(grab_duration);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType() || !event->spontaneous())
            return false;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return holding_; // The rest of a double click must not start the action once more.
        const bool is_key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!is_key || (!holding_ && keys_.empty()))
            return false;
        keys_.emplace_back(event->clone());
        return true;
    }

private:
    HeldKeys() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        grab_timer_.setSingleShot(true);
        connect(&grab_timer_, &QTimer::timeout, this, &HeldKeys::end_grab);
    }

    void schedule_next()
    {
        if (!keys_.empty())
            QMetaObject::invokeMethod(this, &HeldKeys::pass_on_next, Qt::QueuedConnection);
    }

    /// One key at a time, since any of them may open the next modal window.
    void pass_on_next()
    {
        if (holding_ || keys_.empty())
            return;
        const std::unique_ptr<QEvent> key = std::move(keys_.front());
        keys_.pop_front();
        schedule_next();
        QWidget* modal = QApplication::activeModalWidget();
        if (QWindow* window = modal ? modal->windowHandle() : receiver_.data())
            QApplication::sendEvent(window, key.get());
    }

    void end_grab()
    {
        if (grabber_)
            grabber_->setKeyboardGrabEnabled(false);
        grabber_.clear();
    }

    std::deque<std::unique_ptr<QEvent>> keys_;
    bool holding_ = false;
    QPointer<QWindow> receiver_;
    QPointer<QWindow> grabber_;
    QTimer grab_timer_;
};

/// Leaves the user's input with the system meanwhile, so that it is addressed only afterwards.
void wait_for_focus(const QWidget& window)
{
    const QDeadlineTimer deadline(focus_patience);
    const auto waiting = [&] {
        return window.isVisible() && QApplication::focusWindow() != window.windowHandle() &&
               !deadline.hasExpired();
    };
    while (waiting()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (waiting())
            QThread::usleep(500);
    }
}

bool program_is_active()
{
    return QApplication::applicationState() == Qt::ApplicationActive;
}

QWidget* window_behind(const QDialog& dialog)
{
    return dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
}

} // namespace

void type_ahead::show(QDialog& dialog)
{
    HeldKeys::instance().collect();
    dialog.setModal(true);
    dialog.show();
    if (program_is_active())
        wait_for_focus(dialog);
    HeldKeys::instance().release(&dialog);
}

void type_ahead::hide(QDialog& dialog)
{
    if (!dialog.isVisible())
        return;
    HeldKeys::instance().hold();
    if (const QWidget* behind = window_behind(dialog); behind && dialog.isActiveWindow())
        HeldKeys::instance().bridge_focus_gap(behind->windowHandle());
    dialog.hide();
}

void type_ahead::return_to_parent(QDialog& dialog)
{
    const QWidget* behind = window_behind(dialog);
    if (behind && program_is_active())
        wait_for_focus(*behind);
    // Now all keys that were addressed to the dialog have come in, and they would die with it.
    HeldKeys::instance().collect();
    HeldKeys::instance().release(behind);
}
