#include "platform_adapters/ui/message.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/type_ahead.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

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

int run(QWidget* parent, const Box& box, QMessageBox::StandardButton preset)
{
    // Qt would put the program's file name in place of an empty title.
    WithTypeAhead<QMessageBox> window(box.icon, box.title.isEmpty() ? " " : box.title, box.text, box.buttons,
                                      parent);
    window.setTextFormat(Qt::PlainText);
    window.setDefaultButton(preset);
    fit_title(window);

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
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &QDialog::accept);
        timer->start(box.timeout_ms);
    }

    void show_aside()
    {
        show();
        if (windowHandle())
            windowHandle()->installEventFilter(this);
    }

protected:
    /// Where the window system activates it all the same, the focus and every key go back to the owner.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && parentWidget())
            parentWidget()->activateWindow();
        return QMessageBox::event(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool is_key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!is_key || !parentWidget())
            return QMessageBox::eventFilter(watched, event);
        type_ahead::pass_on(*event, *parentWidget());
        return true;
    }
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
    // It outlives a dialog that is just closing.
    QWidget* owner = parent ? parent->window() : nullptr;
    while (owner && !owner->isVisible() && owner->parentWidget())
        owner = owner->parentWidget()->window();
    (new AsideBox(box, owner))->show_aside();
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

void show_display_failure(const QString& name)
{
    show_aside(QApplication::activeWindow(),
               {.text = "Fehler beim speichern: " + name, .title = "Extern-Anzeige", .timeout_ms = 3000});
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
