#include "platform_adapters/ui/type_ahead.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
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

bool program_is_active()
{
    return QApplication::applicationState() == Qt::ApplicationActive;
}

/// The keys that wait for the focus to arrive.
class HeldKeys : public QObject {
public:
    static HeldKeys& instance()
    {
        static auto* keys = new HeldKeys;
        return *keys;
    }

    /// Holds every key from now on, until `release_at`.
    void hold()
    {
        holding_ = true;
        patience_.stop();
    }

    /// Also takes in the keys that Qt has already received.
    void collect()
    {
        hold();
        QApplication::processEvents();
    }

    /// Passes the held keys on as soon as the focus is in this window or another one of the program, or
    /// has gone to another program, or at the latest after a while.
    void release_at(QWindow* window)
    {
        awaited_ = window;
        if (!window || QGuiApplication::focusWindow() == window || !program_is_active())
            return release();
        patience_.start(focus_patience);
    }

    /// On X11 nobody has the focus for a moment after a window has gone, and keys typed then are lost.
    void bridge_focus_gap(QWindow* window)
    {
        end_grab();
        if (QApplication::platformName() == "xcb" && window && window->setKeyboardGrabEnabled(true)) {
            grabber_ = window;
            grab_timer_.start(grab_duration);
        }
    }

    /// Behind the keys that wait, if there are any.
    void pass_on(QEvent& key, QWindow* window)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (holding_ || !keys_.empty())
            keys_.emplace_back(key.clone());
        else if (QWindow* receiver = modal ? modal->windowHandle() : window)
            QApplication::sendEvent(receiver, &key);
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
        patience_.setSingleShot(true);
        grab_timer_.setSingleShot(true);
        connect(&patience_, &QTimer::timeout, this, &HeldKeys::release);
        connect(&grab_timer_, &QTimer::timeout, this, &HeldKeys::end_grab);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            if (holding_ && patience_.isActive() && window && window->isVisible())
                release();
        });
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
            if (holding_ && patience_.isActive() && !program_is_active())
                release();
        });
    }

    void release()
    {
        patience_.stop();
        holding_ = false;
        schedule_next();
    }

    void schedule_next()
    {
        if (!keys_.empty())
            QMetaObject::invokeMethod(this, &HeldKeys::pass_on_next, Qt::QueuedConnection);
    }

    /// One key at a time, since any of them may open the next modal window, which holds the rest.
    void pass_on_next()
    {
        if (holding_ || keys_.empty())
            return;
        const std::unique_ptr<QEvent> key = std::move(keys_.front());
        keys_.pop_front();
        schedule_next();
        send(*key, awaited_);
    }

    static void send(QEvent& key, QWindow* otherwise)
    {
        QWidget* modal = QApplication::activeModalWidget();
        QWindow* window = modal ? modal->windowHandle() : QGuiApplication::focusWindow();
        if (!window || !window->isVisible())
            window = otherwise;
        if (window)
            QApplication::sendEvent(window, &key);
    }

    void end_grab()
    {
        if (grabber_)
            grabber_->setKeyboardGrabEnabled(false);
        grabber_.clear();
    }

    std::deque<std::unique_ptr<QEvent>> keys_;
    bool holding_ = false;
    QPointer<QWindow> awaited_;
    QTimer patience_;
    QPointer<QWindow> grabber_;
    QTimer grab_timer_;
};

/// Leaves the user's input with the system meanwhile, so that it is addressed only afterwards.
void wait_for_focus(const QDialog& dialog)
{
    QWindow* window = dialog.windowHandle();
    if (!window || !program_is_active() || QGuiApplication::focusWindow() == window)
        return;
    QEventLoop waiting;
    QTimer::singleShot(focus_patience, &waiting, &QEventLoop::quit);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &waiting, [&](QWindow* focus) {
        if (focus == window)
            waiting.quit();
    });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &waiting, &QEventLoop::quit);
    QObject::connect(window, &QWindow::visibleChanged, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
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
    HeldKeys::instance().release_at(dialog.windowHandle());
    wait_for_focus(dialog);
}

void type_ahead::hide(QDialog& dialog)
{
    if (!dialog.isVisible())
        return;
    HeldKeys::instance().hold();
    const QWidget* behind = window_behind(dialog);
    if (behind && dialog.isActiveWindow())
        HeldKeys::instance().bridge_focus_gap(behind->windowHandle());
    HeldKeys::instance().release_at(behind ? behind->windowHandle() : nullptr);
}

void type_ahead::return_to_parent(QDialog& dialog)
{
    // The keys that are addressed to the dialog would die with it.
    HeldKeys::instance().hold();
    QGuiApplication::sync();
    const QWidget* behind = window_behind(dialog);
    HeldKeys::instance().release_at(behind ? behind->windowHandle() : nullptr);
}

void type_ahead::pass_on(QEvent& key, const QWidget& window)
{
    HeldKeys::instance().pass_on(key, window.windowHandle());
}
