/*
 * Plays the user in window tests. A modal dialog holds up the code that opened it, so a test
 * announces beforehand which buttons to click and what to do in which window. An event filter on
 * the application notices dialogs as they appear and queues the work, which then runs inside the
 * dialog's own event loop. An announcement that is never used fails the test, and so does a window
 * or question that nobody announced. The free functions find widgets, read them and send them
 * mouse and key events.
 */
#include "tests/support/window_test.h"

#include "platform_adapters/ui/other_programs.h"
#include "platform_adapters/ui/type_ahead.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <qpa/qwindowsysteminterface.h>

namespace {

void settle()
{
    QApplication::processEvents();
    // `processEvents` can leave deferred deletions waiting. Without this line, closed windows
    // might still be found or take keys.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget& usable(const QWidget& parent, const QString& path)
{
    settle();
    QWidget& widget = control(parent, path);
    // Only notes the failure; the widget is given back all the same and the test goes on.
    EXPECT_TRUE(widget.isVisible() && widget.isEnabled()) << path.toStdString() << " can't be used";
    return widget;
}

std::pair<QWidget*, QPoint> place_of_cell(const QWidget& parent, const QString& path, int row, int column)
{
    auto& view = dynamic_cast<QAbstractItemView&>(usable(parent, path));
    const QModelIndex index = view.model()->index(row, column);
    EXPECT_TRUE(index.isValid()) << path.toStdString() << " has no row " << row;
    // Scrolling comes first, because the rectangle asked for next depends on the scroll position.
    // It is in the viewport's coordinates, so mouse events have to go to the viewport.
    view.scrollTo(index);
    return {view.viewport(), view.visualRect(index).center()};
}

/// Where the program's key queue sends a key now.
QWidget* key_receiver()
{
    settle();
    // An open popup, such as a menu or the list of a combo box, takes the keys before any window
    // does.
    for (QWidget* widget : {QApplication::activePopupWidget(), type_ahead::key_window()}) {
        if (widget)
            return widget->focusWidget() ? widget->focusWidget() : widget;
    }
    throw std::logic_error("no window takes keys");
}

} // namespace

WindowTest::WindowTest()
{
    // A filter on the application sees the events of all its objects, so no dialog has to be
    // registered.
    qApp->installEventFilter(this);
    replace_system_opener([this](const QString& path) {
        opened_files += path;
        return other_programs_work;
    });
}

WindowTest::~WindowTest()
{
    // A box that was deleted in the meantime has left a null pointer here, and deleting that does
    // nothing.
    for (const QPointer<QMessageBox>& box : aside_boxes_)
        delete box.data();
    // The opener holds `this`, so it must not outlive the test.
    replace_system_opener({});
    EXPECT_TRUE(answers_.empty()) << "an expected question was not asked";
    for (const Visit& visit : visits_)
        ADD_FAILURE() << visit.name.toStdString() << " was never opened";
}

void WindowTest::will_answer(std::initializer_list<QMessageBox::StandardButton> answers)
{
    answers_.insert(answers_.end(), answers);
}

void WindowTest::will_choose_file(const QString& path)
{
    // These object names belong to Qt's own file dialog, so native dialogs must be switched off,
    // as `main` does.
    will_work_in("QFileDialog", [path](QWidget& window) {
        auto& dialog = dynamic_cast<QDialog&>(window);
        // An empty path stands for a user who cancels.
        if (path.isEmpty())
            return dialog.reject();
        control<QLineEdit>(dialog, "fileNameEdit").setText(path);
        dialog.accept();
    });
}

void WindowTest::will_work_in(const QString& name, std::function<void(QWidget&)> steps)
{
    visits_.push_back({name, std::move(steps)});
}

std::vector<SeenBox> WindowTest::take_boxes()
{
    return std::exchange(boxes_, {});
}

QStringList WindowTest::take_texts()
{
    QStringList texts;
    for (const SeenBox& box : take_boxes())
        texts += box.text;
    return texts;
}

bool WindowTest::eventFilter(QObject* watched, QEvent* event)
{
    // The type is checked first, so the many other events pass without a cast.
    auto* dialog = event->type() == QEvent::Show || event->type() == QEvent::Hide
                       ? qobject_cast<QDialog*>(watched)
                       : nullptr;
    // Spontaneous events come from the window system; only what the program itself shows or hides
    // counts.
    if (!dialog || event->spontaneous())
        return false;
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (event->type() == QEvent::Show && box && !dialog->testAttribute(Qt::WA_ShowModal)) {
        // A timed box stands aside and closes by itself.
        note(*box);
        aside_boxes_.emplace_back(box);
    } else if (event->type() == QEvent::Show && dialog->testAttribute(Qt::WA_ShowModal)) {
        // The dialog is still being shown at this point. The queued call waits until its event
        // loop runs, and is dropped if the dialog is deleted before that.
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { attend_to(*dialog); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Hide && dialog->parentWidget() && focus_returns) {
        // There is no window manager to do this.
        dialog->parentWidget()->activateWindow();
    }
    // The filter only watches, so the event still reaches its receiver.
    return false;
}

void WindowTest::attend_to(QDialog& dialog)
{
    settle();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        return answer(*box);
    // Windows must open in the order announced. Any other is rejected at once, because the code
    // that opened it would otherwise wait without end.
    if (visits_.empty() || visits_.front().name != dialog.objectName()) {
        ADD_FAILURE() << "unexpected window " << dialog.objectName().toStdString();
        return dialog.done(QDialog::Rejected);
    }

    // Windows that the steps announce come before those announced earlier.
    const Visit visit = visits_.front();
    visits_.pop_front();
    // With A and B announced, B waits here while the steps of A run. A window that opens during
    // these steps finds only what they announced themselves, and what they leave over stands
    // before B afterwards.
    const std::deque<Visit> later = std::exchange(visits_, {});
    // The steps may close the dialog and so delete it; the pointer then becomes null.
    const QPointer<QDialog> alive(&dialog);
    try {
        visit.steps(dialog);
    } catch (const std::exception& error) {
        // An exception must not travel on through Qt's event loop, so it ends here as a failed
        // test.
        ADD_FAILURE() << error.what();
    }
    visits_.insert(visits_.end(), later.begin(), later.end());
    if (alive && dialog.isVisible()) {
        ADD_FAILURE() << visit.name.toStdString() << " was left open";
        dialog.done(QDialog::Rejected);
    }
}

void WindowTest::note(const QMessageBox& box)
{
    // A timer that is a direct child tells how long the box stays; without one the time is noted
    // as 0.
    const auto* timer = box.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    boxes_.push_back({box.text(), box.windowTitle().trimmed(), box.icon(),
                      box.standardButton(box.defaultButton()), timer ? timer->interval() : 0, box.width()});
}

void WindowTest::answer(QMessageBox& box)
{
    note(box);

    // A box with an OK button is a mere notice and uses up no answer. Any other takes the next one
    // in the queue, which must be among its buttons.
    QMessageBox::StandardButton button = QMessageBox::Ok;
    if (!box.button(QMessageBox::Ok)) {
        EXPECT_FALSE(answers_.empty()) << "unexpected question: " << box.text().toStdString();
        // An unexpected question gets a No after the failure is noted, so that the box closes and
        // the test can end.
        button = answers_.empty() ? QMessageBox::No : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
    }
    box.button(button)->click();
}

void show_window(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.window()));
}

QWidget* find_widget(const QWidget& parent, const QString& path)
{
    const QString rest = path.section(u'/', 1);
    QWidget* hidden = nullptr;
    // Each part of the path is an object name below the one before: "a/b" is a "b" anywhere inside
    // an "a". Several widgets may share a name, so all candidates are tried until a visible one
    // turns up.
    for (QWidget* child : parent.findChildren<QWidget*>(path.section(u'/', 0, 0))) {
        QWidget* found = rest.isEmpty() ? child : find_widget(*child, rest);
        if (found && found->isVisible())
            return found;
        // Remembers the first hidden match, which is given back if none is visible; without any
        // match the result is null.
        hidden = hidden ? hidden : found;
    }
    return hidden;
}

QString text_of(const QWidget& parent, const QString& path)
{
    const QWidget& widget = control(parent, path);
    const QVariant text = widget.property("text");
    // A combo box has no "text" property, which shows as an invalid value; its "currentText" is
    // read instead.
    return (text.isValid() ? text : widget.property("currentText")).toString();
}

QString row_of(const QWidget& parent, const QString& path, int row)
{
    const QAbstractItemModel& model = *control<QAbstractItemView>(parent, path).model();
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells += model.index(row, column).data().toString().trimmed();
    return cells.join(u'|');
}

QStringList rows_of(const QWidget& parent, const QString& path)
{
    QStringList rows;
    for (int row = 0; row < control<QAbstractItemView>(parent, path).model()->rowCount(); ++row)
        rows += row_of(parent, path, row);
    return rows;
}

QString focused()
{
    settle();
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void click(const QWidget& parent, const QString& path, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers)
{
    QWidget& widget = usable(parent, path);
    // A check box or radio button takes clicks on its mark and caption only.
    const bool has_mark = widget.inherits("QCheckBox") || widget.inherits("QRadioButton");
    // The mark is at the left edge, halfway down; the centre of a wide box could lie beyond its
    // caption.
    QTest::mouseClick(&widget, button, modifiers,
                      has_mark ? QPoint(6, widget.height() / 2) : widget.rect().center());
}

void service_gesture(const QWidget& parent, const QString& path)
{
    click(parent, path, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
}

void click_cell(const QWidget& parent, const QString& path, int row, int column,
                Qt::KeyboardModifiers modifiers)
{
    const auto [viewport, point] = place_of_cell(parent, path, row, column);
    QTest::mouseClick(viewport, Qt::LeftButton, modifiers, point);
}

void double_click_cell(const QWidget& parent, const QString& path, int row, int column)
{
    const auto [viewport, point] = place_of_cell(parent, path, row, column);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(key_receiver(), key, modifiers);
    // An access key presses its button only after showing it pressed for a moment.
    if (modifiers.testFlag(Qt::AltModifier)) {
        // A widget without this property gives an invalid value, which counts as not down.
        const auto is_down = [](const QWidget* widget) { return widget->property("down").toBool(); };
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return std::ranges::none_of(QApplication::allWidgets(), is_down); }));
    }
}

void type(const QString& text)
{
    // The receiver is looked up again for each character, since the one before may have moved the
    // focus or opened a window.
    for (const QChar character : text) {
        if (character == u'\n' || character == u'\t')
            press(character == u'\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            QTest::sendKeyEvent(QTest::Click, key_receiver(), Qt::Key(character.toUpper().unicode()),
                                QString(character), {});
    }
}

// Puts the keys into the window system's queue and returns without waiting, so they can pile up
// while the program is busy. `press` instead sends its key straight to a widget.
void post_keys(const QString& text, Qt::KeyboardModifiers modifiers)
{
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    for (const QChar character : text) {
        // Qt's codes for letters are those of the capitals, so "a" and "A" are the same key and
        // differ only in the text sent along.
        const int key = character == u'\n'     ? int(Qt::Key_Return)
                        : character == u'\x1b' ? int(Qt::Key_Escape)
                                               : character.toUpper().unicode();
        // The Return key carries a carriage return as its text, not a line feed.
        const QString typed = character == u'\n' ? QString("\r") : QString(character);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<Queued>(nullptr, type, key, modifiers, typed);
    }
}
