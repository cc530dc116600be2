#include "platform_adapters/ui/type_ahead.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>

#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface_p.h>

// The native filter below differs by window system.
#ifdef Q_OS_LINUX
#include <xcb/xcb.h>
#define WITH_XCB 1
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#include <cstdlib>
#include <deque>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;

namespace {

/// How long the window manager of a busy machine may take to move the focus.
constexpr auto focus_patience = 3000ms;

/// Marks a window whose closing the queue watches.
constexpr const char* watched_property = "type_ahead_watched";

using SystemEvent = QWindowSystemInterfacePrivate::WindowSystemEvent;
using SystemKey = QWindowSystemInterfacePrivate::KeyEvent;

bool is_key(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

/// A window that the window manager places, unlike a note or a menu.
bool is_managed(const QWidget& widget)
{
    constexpr Qt::WindowType aside[] = {Qt::ToolTip, Qt::Popup, Qt::SplashScreen, Qt::Desktop};
    return widget.isWindow() && std::ranges::find(aside, widget.windowType()) == std::end(aside);
}

/// A box that stands aside: it shows, but takes no focus.
bool stands_aside(const QWidget& widget)
{
    return widget.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) ||
           widget.testAttribute(Qt::WA_ShowWithoutActivating);
}

/// Whether the window comes on the screen. Qt shows a stand-in that never does for a dialog of the system,
/// such as the file dialog on Windows: that dialog takes the keys in its own window, and activating the
/// stand-in would take them away from it.
bool is_on_screen(const QWidget& window)
{
    return !window.testAttribute(Qt::WA_DontShowOnScreen);
}

/// A window that the desk works in, unlike a note or a box that stands aside.
bool takes_keys(const QWidget& widget)
{
    return is_managed(widget) && !stands_aside(widget) && is_on_screen(widget);
}

bool is_blocked(const QWidget& window)
{
    QWindow* handle = window.windowHandle();
    return handle && QGuiApplicationPrivate::instance()->isWindowBlocked(handle);
}

/// A key as the program passes it on: not spontaneous, so that Qt first tries it as a shortcut.
std::unique_ptr<QKeyEvent> copy_of(const QKeyEvent& key)
{
    auto copy = std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                            key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                            key.isAutoRepeat(), key.count(), key.device());
    copy->setTimestamp(key.timestamp());
    return copy;
}

/// The keys, in the order typed, and where each one goes.
class KeyQueue : public QObject, public QWindowSystemEventHandler, public QAbstractNativeEventFilter {
public:
    static KeyQueue& instance()
    {
        static auto* queue = new KeyQueue;
        return *queue;
    }

    /// The window shown or chosen last that no modal one blocks.
    QWidget* key_window() const
    {
        for (const QPointer<QWidget>& window : windows_)
            if (window && window->isVisible() && !is_blocked(*window))
                return window;
        if (QWidget* modal = QApplication::activeModalWidget())
            return is_on_screen(*modal) ? modal : nullptr;
        QWidget* active = QApplication::activeWindow();
        return active && active->isVisible() ? active : nullptr;
    }

    bool focus_is_moving() const { return moving_.isActive(); }

    bool in_turn(const QEvent& key) const { return !key.spontaneous() || idle(); }

    /// Every key of the window system comes here instead of to the window it was addressed to.
    bool sendEvent(SystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Key) {
            const auto& key = *static_cast<SystemKey*>(event);
            if (is_key(key.keyType)) {
                const bool fresh = (key.keyType == QEvent::KeyPress || key.repeat) &&
                                   is_fresh_press(key.keyType, key.nativeVirtualKey);
                const bool repeat = key.repeat && !fresh;
                QKeyEvent typed(key.keyType, key.key, key.modifiers, key.nativeScanCode, key.nativeVirtualKey,
                                key.nativeModifiers, key.unicode, repeat, key.repeatCount, key.device);
                typed.setTimestamp(key.timestamp);
                note_input_time(key.timestamp);
                take(typed);
                return true;
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // One that is sent straight to a widget, as a test does, goes in line behind those that wait.
            if (in_turn(*event) || !watched->isWidgetType())
                return false;
            take(*static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::ShortcutOverride:
            // Every key of the window system is taken here as a key, and tried as a shortcut when its turn
            // comes. Else a shortcut would act ahead of the keys before it, or in a window not in front.
            if (!event->spontaneous())
                return false;
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (event->spontaneous())
                note_input_time(static_cast<QInputEvent*>(event)->timestamp());
            // The rest of a double click must not start the action once more.
            return event->spontaneous() && holds_ > 0;
        case QEvent::Show:
            if (watched->isWidgetType() && takes_keys(*static_cast<QWidget*>(watched)))
                shown(static_cast<QWidget*>(watched));
            else if (watched->isWidgetType() && is_managed(*static_cast<QWidget*>(watched)) &&
                     stands_aside(*static_cast<QWidget*>(watched)))
                refuse_focus_offers(*static_cast<QWidget*>(watched));
            return false;
        case QEvent::Hide:
            if (watched->isWidgetType() && !event->spontaneous() &&
                takes_keys(*static_cast<QWidget*>(watched)))
                hidden(static_cast<QWidget*>(watched));
            return false;
        case QEvent::WindowActivate:
            if (watched->isWidgetType() && takes_keys(*static_cast<QWidget*>(watched)))
                bring_forward(static_cast<QWidget*>(watched));
            return false;
        default:
            return false;
        }
    }

    /// On X11 a key that was on its way to a window that has gone would be dropped before it reaches us.
    /// On Windows such a key is dropped too. When that is the release of a key that closed a window, Qt takes
    /// the key's next press for one that the key repeats as it is held, and the program ignores a repeated
    /// Enter. So every press is noted with whether the key was up before it, as Windows tells.
    bool nativeEventFilter(const QByteArray& type, [[maybe_unused]] void* message, qintptr*) override
    {
#ifdef Q_OS_WIN
        if (type != "windows_generic_MSG")
            return false;
        const auto& msg = *static_cast<const MSG*>(message);
        // Qt reports the keys of its own windows only.
        if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) &&
            is_own_window(reinterpret_cast<WId>(msg.hwnd))) {
            constexpr LPARAM was_down = LPARAM(1) << 30;
            native_presses_.push_back({static_cast<quint32>(msg.wParam), (msg.lParam & was_down) == 0});
            if (native_presses_.size() > 256)
                native_presses_.pop_front();
        }
#elif defined(WITH_XCB)
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const auto kind = event->response_type & ~0x80;
        if (kind == XCB_CLIENT_MESSAGE) {
            // The window manager offers a window the focus; the window takes it with this time.
            const auto* offer = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (offer->type == protocols_ && offer->format == 32 && offer->data.data32[0] == take_focus_ &&
                take_focus_ != XCB_ATOM_NONE)
                note_input_time(offer->data.data32[1]);
            return false;
        }
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (!is_own_window(key->event))
            if (const std::optional<xcb_window_t> live = mapped_window())
                key->event = *live;
#else
        Q_UNUSED(type)
#endif
        return false;
    }

private:
    KeyQueue() : QObject(qApp)
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
        qApp->installEventFilter(this);
        const QString platform = QApplication::platformName();
#ifdef WITH_XCB
        if (platform == "xcb") {
            protocols_ = atom("WM_PROTOCOLS");
            take_focus_ = atom("WM_TAKE_FOCUS");
        }
#endif
        if (platform == "xcb" || platform == "windows")
            qApp->installNativeEventFilter(this);
        moving_.setSingleShot(true);
        connect(&moving_, &QTimer::timeout, this, [this] {
            focus_arrived();
            if (QWidget* window = key_window(); window && !QGuiApplication::focusWindow())
                window->activateWindow();
        });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            if (window)
                focus_arrived();
        });
    }

    ~KeyQueue() override
    {
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this);
    }

    /// Whether a press, or the release that Qt reports before a press it takes for a repeated one, comes from
    /// a key that was up before. The keys come here in the order that their presses were noted.
    bool is_fresh_press(QEvent::Type type, quint32 virtual_key)
    {
        const auto press = std::ranges::find(native_presses_, virtual_key, &NativePress::virtual_key);
        if (press == native_presses_.end())
            return false;
        const bool fresh = press->fresh;
        // Those before it gave no key event.
        native_presses_.erase(native_presses_.begin(), type == QEvent::KeyPress ? press + 1 : press);
        return fresh;
    }

    bool idle() const
    {
        return holds_ == 0 && keys_.empty();
    }

    void take(const QKeyEvent& key)
    {
        keys_.push_back(copy_of(key));
        pass_on();
    }

    /// The keys in order, unless a window is closing. Any of them may open a modal window: then the rest
    /// go on from within it.
    void pass_on()
    {
        scheduled_ = false;
        while (holds_ == 0 && !keys_.empty()) {
            const std::unique_ptr<QKeyEvent> key = std::move(keys_.front());
            keys_.pop_front();
            if (!keys_.empty() && !std::exchange(scheduled_, true))
                QMetaObject::invokeMethod(this, &KeyQueue::pass_on, Qt::QueuedConnection);
            deliver(*key);
        }
    }

    static QWidget* receiver()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        if (QWidget* grabber = QWidget::keyboardGrabber())
            return grabber;
        QWidget* window = KeyQueue::instance().key_window();
        if (!window)
            return nullptr;
        QWidget* focus = window->focusWidget();
        return focus && focus->isVisible() && focus->isEnabled() ? focus : window;
    }

    void deliver(QKeyEvent& key)
    {
        QWidget* to = receiver();
        if (!to)
            return;
        QGuiApplicationPrivate::modifier_buttons = key.modifiers();
        if (key.type() == QEvent::KeyPress && press_mnemonic(key, *to->window()))
            return;
        QApplication::sendEvent(to, &key);
    }

    /// Alt and a button's letter press it at once, in the window in front. Qt would take it only in the
    /// window that the window manager has activated, and press it a moment later, after the keys behind it.
    static bool press_mnemonic(const QKeyEvent& key, QWidget& window)
    {
        if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
            return false;
        const QKeySequence wanted(key.keyCombination());
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->window() == &window && button->isVisible() && button->isEnabled() &&
                QKeySequence::mnemonic(button->text()) == wanted) {
                button->click();
                return true;
            }
        }
        return false;
    }

    void bring_forward(QWidget* window)
    {
        std::erase_if(windows_, [&](const QPointer<QWidget>& known) { return !known || known == window; });
        windows_.insert(windows_.begin(), window);
    }

    void shown(QWidget* window)
    {
        bring_forward(window);
        moving_.start(focus_patience);
        watch_closing(*window);
    }

    /// The window system is told to take a window away only after Qt has said that it is no longer visible.
    void watch_closing(QWidget& window)
    {
        QWindow* handle = window.windowHandle();
        if (!handle || handle->property(watched_property).toBool())
            return;
        handle->setProperty(watched_property, true);
        connect(handle, &QWindow::visibleChanged, this,
                [this, widget = QPointer<QWidget>(&window)](bool visible) {
                    if (!visible && widget)
                        closing(widget);
                });
    }

    /// Before the window goes, the focus passes to the window behind it. A key that the window system
    /// addresses to either reaches us, but one typed while nobody has the focus would be lost.
    void closing(const QWidget* window)
    {
        if (!was_in_front(window))
            return;
        closing_in_front_ = window;
        bridge_focus_gap(window);
    }

    /// Whether the window that is closing took the keys. Qt's own idea of which window is active may lag
    /// behind the window system while the program catches up with the keys typed ahead.
    bool was_in_front(const QWidget* window) const
    {
        for (const QPointer<QWidget>& known : windows_) {
            if (known == window)
                return true;
            if (known && known->isVisible() && !is_blocked(*known))
                return false;
        }
        return false;
    }

    /// Until the code that opened the window has taken in its result.
    void hidden(QWidget* window)
    {
        const bool passed_on = std::exchange(closing_in_front_, nullptr) == window;
        const bool had_focus =
            QApplication::activeWindow() == window ||
            (window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle());
        ++holds_;
        QMetaObject::invokeMethod(this, &KeyQueue::release, Qt::QueuedConnection);
        if (!had_focus)
            return;
        moving_.start(focus_patience);
        if (!passed_on)
            bridge_focus_gap(window);
        // A window manager that is late may otherwise give the focus to nobody when it catches up.
        if (QWidget* next = key_window(); next && next != window)
            next->activateWindow();
    }

    void release()
    {
        --holds_;
        pass_on();
    }

    /// On X11 nobody has the focus while the window manager is late to give it to the next window, and the
    /// keys typed meanwhile would go to no program. So the focus passes on at once, as the window manager
    /// would pass it. Unlike holding the keyboard, this keeps no key from a program that the desk switches
    /// to meanwhile. While one of our windows has the focus, or nobody, it passes with the server's current
    /// time, for the window manager may have moved it later than the last input that we have seen. Else it
    /// bears the time of the last key, click or focus offer that came in, and the window system refuses it
    /// when the desk has switched already.
    void bridge_focus_gap([[maybe_unused]] const QWidget* gone)
    {
#ifdef WITH_XCB
        xcb_connection_t* connection = x11_connection();
        if (!connection)
            return;
        for (const QPointer<QWidget>& window : windows_) {
            QWindow* handle =
                window && window != gone && window->isVisible() ? window->windowHandle() : nullptr;
            if (handle && handle->isExposed() && handle->handle()) {
                const xcb_timestamp_t time = focus_is_ours(connection) || last_input_ == 0
                                                 ? xcb_timestamp_t{XCB_CURRENT_TIME}
                                                 : static_cast<xcb_timestamp_t>(last_input_);
                xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                                    static_cast<xcb_window_t>(handle->handle()->winId()), time);
                xcb_flush(connection);
                return;
            }
        }
#endif
    }

#ifdef WITH_XCB
    static bool focus_is_ours(xcb_connection_t* connection)
    {
        const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
        return reply && (reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
                         is_own_window(reply->focus));
    }
#endif

    /// The window system's clock runs in milliseconds and wraps around after 49 days.
    void note_input_time(quint64 time)
    {
        if (time != 0 &&
            (last_input_ == 0 || static_cast<qint32>(static_cast<quint32>(time - last_input_)) > 0))
            last_input_ = time;
    }

    void focus_arrived()
    {
        moving_.stop();
    }

    /// A box that stands aside takes no focus, so the window manager must not offer it one. Else, when a
    /// window closes, the window manager may pass the focus to the box, which gives it to nobody, and the
    /// keys typed meanwhile would go to no program. So it passes the focus to the window behind instead.
    void refuse_focus_offers([[maybe_unused]] QWidget& window) const
    {
#ifdef WITH_XCB
        xcb_connection_t* connection = x11_connection();
        QWindow* handle = window.windowHandle();
        if (!connection || !handle || !handle->handle() || take_focus_ == XCB_ATOM_NONE)
            return;
        const auto id = static_cast<xcb_window_t>(handle->handle()->winId());
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection, 0, id, protocols_, XCB_ATOM_ATOM, 0, 32);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32)
            return;
        const std::span atoms(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
                              static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) /
                                  sizeof(xcb_atom_t));
        std::vector<xcb_atom_t> kept;
        std::ranges::remove_copy(atoms, std::back_inserter(kept), take_focus_);
        if (kept.size() == atoms.size())
            return;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocols_, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(kept.size()), kept.data());
        xcb_flush(connection);
#endif
    }

#ifdef WITH_XCB
    static xcb_connection_t* x11_connection()
    {
        const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }

    static xcb_atom_t atom(std::string_view name)
    {
        xcb_connection_t* connection = x11_connection();
        if (!connection)
            return XCB_ATOM_NONE;
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
#endif

    static bool is_own_window(WId id)
    {
        const auto windows = QGuiApplication::allWindows();
        return std::ranges::any_of(windows, [&](const QWindow* window) {
            return window->handle() && window->handle()->winId() == id;
        });
    }

#ifdef WITH_XCB
    std::optional<xcb_window_t> mapped_window() const
    {
        for (const QPointer<QWidget>& window : windows_)
            if (window && window->isVisible() && window->windowHandle() && window->windowHandle()->handle())
                return static_cast<xcb_window_t>(window->windowHandle()->handle()->winId());
        return std::nullopt;
    }
#endif

    struct NativePress {
        quint32 virtual_key;
        bool fresh;
    };
    std::deque<NativePress> native_presses_; ///< On Windows, the presses that Qt has yet to report.
    std::deque<std::unique_ptr<QKeyEvent>> keys_;
    int holds_ = 0;
    bool scheduled_ = false;
    std::vector<QPointer<QWidget>> windows_; ///< The windows shown or activated, the last one first.
    QTimer moving_;
    /// The window system's time of the newest key, click or focus offer that came in.
    quint64 last_input_ = 0;
    QPointer<const QWidget> closing_in_front_; ///< The window that took the keys, while it closes.
#ifdef WITH_XCB
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t take_focus_ = XCB_ATOM_NONE;
#endif
};

} // namespace

void type_ahead::take_keys()
{
    KeyQueue::instance();
}

QWidget* type_ahead::key_window()
{
    return KeyQueue::instance().key_window();
}

bool type_ahead::in_turn(const QEvent& key)
{
    return KeyQueue::instance().in_turn(key);
}

bool type_ahead::focus_is_moving()
{
    return KeyQueue::instance().focus_is_moving();
}
