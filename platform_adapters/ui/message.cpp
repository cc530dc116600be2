#include "platform_adapters/ui/message.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/type_ahead.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <map>
#include <utility>

namespace message {
namespace {

/// Widens the box so that the window manager shows its whole title beside its buttons, which Qt doesn't
/// allow for: it measures the title in the box's own font.
void fit_title(QMessageBox& window)
{
    QFont title_font = window.font();
    title_font.setBold(true);
    if (title_font.pointSizeF() > 0)
        title_font.setPointSizeF(title_font.pointSizeF() * 1.2);
    else
        title_font.setPixelSize(qRound(title_font.pixelSize() * 1.2));
    // The icon, three buttons and the gaps between them.
    const int title_bar_buttons = 8 * QFontMetrics(title_font).height();
    const int wanted = QFontMetrics(title_font).horizontalAdvance(window.windowTitle()) + title_bar_buttons;
    const int room = window.screen()->availableGeometry().width() - 2 * spacing::margin;
    if (auto* grid = qobject_cast<QGridLayout*>(window.layout()))
        grid->addItem(new QSpacerItem(std::min(wanted, room), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

/// A box that waits for its answer. A key answers it at once, also the letter of a button, which Qt would
/// press only a moment later, when the next keys may already have answered otherwise.
class AnswerBox : public QMessageBox {
public:
    AnswerBox(const Box& box, QWidget* parent)
        : QMessageBox(box.icon, box.title.isEmpty() ? " " : box.title, box.text, box.buttons, parent)
    {
        setTextFormat(Qt::PlainText);
        fit_title(*this);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && button_of(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QMessageBox::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (QAbstractButton* button = button_of(*event); button && !event->isAutoRepeat())
            return button->click();
        QMessageBox::keyPressEvent(event);
    }

private:
    QAbstractButton* button_of(const QKeyEvent& key) const
    {
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier)
            return nullptr;
        const QKeySequence wanted(Qt::ALT | Qt::Key(key.key()));
        for (QAbstractButton* button : buttons())
            if (QKeySequence::mnemonic(button->text()) == wanted)
                return button;
        return nullptr;
    }
};

int run(QWidget* parent, const Box& box, QMessageBox::StandardButton preset)
{
    // Qt would put the program's file name in place of an empty title.
    AnswerBox window(box, parent);
    window.setDefaultButton(preset);

    QTimer timer(&window);
    QObject::connect(&timer, &QTimer::timeout, &window, &QDialog::accept);
    if (box.timeout_ms > 0)
        timer.start(box.timeout_ms);
    return window.exec();
}

/// A box that closes by itself stands aside: it takes neither the focus nor a key, and nobody waits for
/// it, so that entry goes on as if it were not there.
class AsideBox : public QMessageBox {
public:
    AsideBox(const Box& box, QWidget* owner)
        : QMessageBox(box.icon, box.title.isEmpty() ? " " : box.title, box.text, box.buttons, owner)
    {
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::NonModal);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        fit_title(*this);
        connect(this, &QDialog::finished, this, &QObject::deleteLater);
        timer_->setSingleShot(true);
        timer_->setInterval(box.timeout_ms);
        connect(timer_, &QTimer::timeout, this, &QDialog::accept);
    }

    /// It stands its whole time again.
    void renew() { timer_->start(); }

protected:
    /// Its time counts from when it can be seen, not while the work that failed goes on, nor while the window
    /// manager lags behind and hasn't put it on the screen yet.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (QWindow* window = windowHandle())
            window->installEventFilter(this);
        seen_ = false;
        renew();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
            !std::exchange(seen_, true))
            renew();
        return QMessageBox::eventFilter(watched, event);
    }

    /// Where the window system activates it all the same, the focus goes back to the window in front.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            if (QWidget* front = parentWidget() ? parentWidget()->window() : type_ahead::key_window();
                front && front != this)
                front->activateWindow();
        return QMessageBox::event(event);
    }

private:
    QTimer* timer_ = new QTimer(this);
    bool seen_ = false;
};

class Note : public QLabel {
public:
    Note(const QString& text, QWidget* parent) : QLabel(text, parent, Qt::ToolTip)
    {
        setObjectName("Note");
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        set_role(this, Role::notice);
        adjustSize();
        // Not at once: the key that caused the note may still be on its way through the parents.
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            close();
        return false;
    }
};

} // namespace

void show(QWidget* parent, const Box& box)
{
    run(parent, box, QMessageBox::Ok);
}

void show_aside(QWidget* parent, const Box& box)
{
    (new AsideBox(box, parent ? parent->window() : nullptr))->show();
}

bool ask(QWidget* parent, const Box& box, Default preset)
{
    Box with_choice = box;
    with_choice.buttons = QMessageBox::Yes | QMessageBox::No;
    return run(parent, with_choice, preset == Default::yes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

void note_at_pointer(QWidget* parent, const QString& text, int timeout_ms, int rows_below)
{
    for (QLabel* older : parent->window()->findChildren<QLabel*>("Note"))
        older->close();

    auto* note = new Note(text, parent);
    const QPoint wanted = QCursor::pos() + QPoint(12, 12 + rows_below * note->fontMetrics().height());
    const QRect screen = parent->screen()->availableGeometry();
    note->move(std::max(screen.left(), std::min(wanted.x(), screen.right() - note->width())),
               std::max(screen.top(), std::min(wanted.y(), screen.bottom() - note->height())));
    note->show();
    if (timeout_ms > 0)
        QTimer::singleShot(timeout_ms, note, &QWidget::close);
}

void show_failure(QWidget* parent, const QString& text)
{
    show(parent, {.text = text, .title = "FEHLER:", .icon = stop});
}

/// One box for each copy that fails, renewed while it stands; each above the one before, in the corner
/// where the set entry, which opens in the middle, leaves them to be read. They stand above every window,
/// also above the start menu that shows after them.
void show_display_failure(const QString& name)
{
    static std::map<QString, QPointer<AsideBox>> standing;
    std::erase_if(standing, [](const auto& entry) { return !entry.second || !entry.second->isVisible(); });
    if (const auto known = standing.find(name); known != standing.end()) {
        known->second->renew();
        return known->second->raise();
    }

    // Of no window, so that it outlives the one that is closing.
    auto* box = new AsideBox(
        {.text = "Fehler beim speichern: " + name, .title = "Extern-Anzeige", .timeout_ms = 3000}, nullptr);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // A message box takes its size only when it shows.
    box->show();
    const QWidget* front = type_ahead::key_window();
    const QRect screen = (front ? front->screen() : box->screen())->availableGeometry();
    constexpr QMargins frame(4, 30, 4, 4); // What the window manager puts around it.
    int bottom = screen.bottom() - spacing::margin;
    for (const auto& [other, shown] : standing)
        bottom = std::min(bottom, shown->geometry().top() - frame.top() - spacing::margin);
    box->move(screen.right() - spacing::margin - frame.right() - box->width(),
              std::max(screen.top() + frame.top(), bottom - frame.bottom() - box->height()));
    standing.emplace(name, box);
}

} // namespace message

bool guarded(QWidget* parent, const std::function<void()>& action)
{
    QString text;
    try {
        action();
        return true;
    } catch (const Failure& failure) {
        text = failure.text();
    } catch (const std::exception& error) {
        text = "Der Vorgang wurde wegen eines unerwarteten Fehlers abgebrochen !\n\n" + QString(error.what());
    }
    message::show_failure(parent, text);
    return false;
}
