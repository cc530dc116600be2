/*
 * Checks which window receives keys that were posted while dialogs and message boxes open, take
 * the focus and close. The fixture watches the events of the whole application, runs prepared
 * actions at chosen moments and hands the activation back to the window behind when a dialog
 * hides. The tests then compare the text that arrived in each field, so a lost, doubled or
 * misdirected key shows up as a wrong string. Display failure boxes are checked for number, place
 * and timer as well.
 */
#include "platform_adapters/ui/message.h"
#include "platform_adapters/ui/type_ahead.h"
#include "platform_adapters/ui/window.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

/// A desk that types on while windows come and go: keys are posted at the moments when a window shows,
/// has the focus and hides, and the test plays the window manager that gives the focus back.
class TypeAheadTest : public testing::Test, private QObject {
protected:
    // The layout hands behind_field to behind, which then owns and deletes it.
    TypeAheadTest()
    {
        behind.setObjectName("behind");
        auto* layout = new QVBoxLayout(&behind);
        layout->addWidget(behind_field);
        show_window(behind);
        behind_field->setFocus();
        // Installed on the application, the filter sees events before the widgets they are meant
        // for, including those of dialogs created later.
        qApp->installEventFilter(this);
    }

    // The filter has to go before the members do: moments_ is declared last and destroyed first,
    // while the destruction of behind can still send events.
    ~TypeAheadTest() override { qApp->removeEventFilter(this); }

    /// Posts the keys when the window of this class first meets the event.
    void at(const char* window_class, QEvent::Type event, const QString& keys)
    {
        // A moment is used up by the first event that matches it; a second Show of the same class
        // needs a second entry.
        moments_.push_back({window_class, event, [keys] { post_keys(keys); }});
    }

    void at(const char* window_class, QEvent::Type event, std::function<void()> action)
    {
        moments_.push_back({window_class, event, std::move(action)});
    }

    /// Waits until the keys have been passed on.
    void expect_behind(const QString& text)
    {
        // Posted keys arrive only while events are processed, so the text is polled with the event
        // loop running. On a timeout the failure prints what the field holds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return behind_field->text() == text; }))
            << behind_field->text().toStdString();
    }

    QWidget behind;
    QLineEdit* behind_field = new QLineEdit;
    // Set to false, nobody reactivates behind when a dialog hides.
    bool window_manager_keeps_up = true;

private:
    struct Moment {
        // Kept as a bare pointer, so the name must outlive the moment; the tests pass string
        // literals.
        const char* window_class;
        QEvent::Type event;
        std::function<void()> action;
    };

    // Returns false throughout, so the watched events still reach their receivers unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a hide made by the program counts, not a spontaneous one from the window system.
        // Message boxes match too, being QDialogs. The activation is requested before the moment
        // for this same event runs.
        if (watched->isWidgetType() && event->type() == QEvent::Hide && watched->inherits("QDialog") &&
            !event->spontaneous() && window_manager_keeps_up)
            behind.activateWindow(); // As a window manager does, a little later.
        for (auto moment = moments_.begin(); moment != moments_.end(); ++moment) {
            if (watched->isWidgetType() && watched->inherits(moment->window_class) &&
                event->type() == moment->event) {
                // The action is copied and its entry erased before it runs, because it may cause
                // further events that re-enter this filter and change moments_: a click on No
                // hides the box and sets off the Hide entry. After that the iterator is no longer
                // valid, hence the break, which also limits an event to one moment per pass.
                const std::function<void()> action = moment->action;
                moments_.erase(moment);
                action();
                break;
            }
        }
        return false;
    }

    std::vector<Moment> moments_;
};

// Enter in the field accepts the dialog although no button is declared the default: a push button
// inside a QDialog is an auto-default button, and OK is the sole one here.
class TypingDialog : public QDialog {
public:
    explicit TypingDialog(QWidget* parent) : QDialog(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        auto* ok = new QPushButton("OK");
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        field->setFocus();
    }

    QLineEdit* field = new QLineEdit;
};

TEST_F(TypeAheadTest, KeysTypedWhileAWindowComesAndGoesReachTheWindowThatHasTheFocusInOrder)
{
    TypingDialog dialog(&behind);
    // Both counters must end at 1, so the one Enter closes the dialog exactly once.
    int accepted = 0;
    int finished = 0;
    ::QObject::connect(&dialog, &QDialog::accepted, [&] { ++accepted; });
    ::QObject::connect(&dialog, &QDialog::finished, [&] { ++finished; });

    post_keys("0"); // After the key that opens the dialog.
    // The keys come in five portions: 0 before exec, 12 at Show, 3 and Enter at activation, 45 at
    // Hide, 6 after exec. The Enter is the dividing line: 0123 belongs to the dialog, 456 to the
    // window behind.
    at("QDialog", QEvent::Show, "12");
    at("QDialog", QEvent::WindowActivate, "3\n");
    at("QDialog", QEvent::Hide, "45");
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    post_keys("6");

    EXPECT_EQ(dialog.field->text(), "0123");
    expect_behind("456");
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TypeAheadTest, AQuestionAnsweredAheadOrByItsButtonLetsTheNextKeysThrough)
{
    struct Case {
        const char* what;
        QEvent::Type moment;
        std::function<void()> answer;
        bool yes;
    };
    // Used at WindowActivate, since the box is looked up as the active modal widget.
    const auto click_no = [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->button(QMessageBox::No)->click();
    };
    // Qt would press a button by its letter only a moment later, after the Enter behind it.
    for (const Case& c :
         {Case{"Enter typed ahead", QEvent::Show, [] { post_keys("\n"); }, true},
          Case{"its letter typed ahead, then Enter", QEvent::Show, [] { post_keys("n\n"); }, false},
          Case{"Alt and its letter", QEvent::Show, [] { post_keys("j", Qt::AltModifier); }, true},
          Case{"a click on No", QEvent::WindowActivate, click_no, false}}) {
        behind_field->clear();
        at("QMessageBox", c.moment, c.answer);
        // 78 is posted while the box hides and 9 after ask has returned, so 789 shows that the
        // order holds across the closing. Waiting for it also uses up the keys before the next
        // case clears the field.
        at("QMessageBox", QEvent::Hide, "78");
        EXPECT_EQ(message::ask(&behind, {.text = "Weiter ?", .icon = message::question}), c.yes) << c.what;
        post_keys("9");
        expect_behind("789");
    }
}

/// Esc closes a window, Enter in the window behind opens it again, and the next Enter is the new one's,
/// while the window manager gives none of them the focus.
TEST_F(TypeAheadTest, KeysFollowTheProgramFromWindowToWindowWhereverTheWindowManagerLeavesTheFocus)
{
    window_manager_keeps_up = false;
    auto* go_on = new QPushButton("&Weiter");
    behind.layout()->addWidget(go_on);
    ::QObject::connect(go_on, &QPushButton::clicked, [&] { behind_field->insert("W"); });

    int opened = 0;
    int enters_inside = 0;
    // The first window gets Esc, Enter, Enter: Esc closes it, the first Enter in behind_field
    // opens the second window, and the other Enter is counted in that window's field. Then Esc
    // closes the second window, 1 goes to behind_field, Alt+W clicks Weiter, which inserts W, and
    // 2 follows, giving 1W2.
    const auto open_window = [&] {
        Window window("Form_Runde", "Runde", Window::Frame::with_close_box, &behind);
        auto* field = new QLineEdit;
        auto* close = new QPushButton("Ende");
        press_on_escape(close);
        ::QObject::connect(close, &QPushButton::clicked, &window, &QDialog::reject);
        ::QObject::connect(field, &QLineEdit::returnPressed, [&] { ++enters_inside; });
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(close);
        field->setFocus();
        // Counting comes before exec, which blocks until the window closes. In the other branch
        // the literal is split after the escape because a hex escape swallows all hex digits that
        // follow: unsplit, the 1 would become part of it.
        if (++opened == 1) {
            post_keys("\x1b\n\n");
        } else {
            // Alt and a letter take their turn among the keys, in the window in front.
            post_keys("\x1b"
                      "1");
            post_keys("w", Qt::AltModifier);
            post_keys("2");
        }
        window.exec();
    };
    ::QObject::connect(behind_field, &QLineEdit::returnPressed, open_window);
    open_window();

    EXPECT_TRUE(QTest::qWaitFor([&] { return behind_field->text() == "1W2"; }))
        << behind_field->text().toStdString();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(enters_inside, 1);
}

/// A dialog of the system, such as the file dialog on Windows, takes the keys in a window of its own. The
/// stand-in that Qt shows for it never comes on the screen, and activated it would take the keys away.
TEST_F(TypeAheadTest, TheStandInOfASystemDialogIsNeverTheWindowThatTakesKeys)
{
    QDialog stand_in(&behind);
    stand_in.setAttribute(Qt::WA_DontShowOnScreen);
    // Both results start at the values that fail the test, so they pass only if the query really
    // replaced them.
    const QWidget* key_window = &stand_in;
    bool focus_moving = true;
    at("QDialog", QEvent::Show, [&] {
        // The zero timer puts the query off until the Show event has been dealt with and the
        // dialog's event loop runs. The reject at its end lets exec return.
        QTimer::singleShot(0, &stand_in, [&] {
            key_window = type_ahead::key_window();
            focus_moving = type_ahead::focus_is_moving();
            stand_in.reject();
        });
    });
    stand_in.exec();

    EXPECT_NE(key_window, &stand_in);
    EXPECT_FALSE(focus_moving);
    post_keys("1");
    expect_behind("1");
}

TEST_F(TypeAheadTest, EachFailingDisplayCopyHasOneBoxThatStandsItsTimeAgainWhenItFailsAgain)
{
    // Counts visible boxes only, so one that is closed but not yet deleted is left out.
    const auto boxes = [] {
        std::vector<QMessageBox*> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
                shown.push_back(box);
        return shown;
    };
    // Four failures with two different names must give two boxes; the repeated name reuses its
    // own.
    for (const char* name : {"Herren_ru01.dbf", "Ext_CH_Herren.dbf", "Herren_ru01.dbf", "Herren_ru01.dbf"})
        message::show_display_failure(name);

    const std::vector<QMessageBox*> shown = boxes();
    ASSERT_EQ(shown.size(), 2U);
    const QRect first = shown[0]->frameGeometry();
    const QRect second = shown[1]->frameGeometry();
    EXPECT_FALSE(first.intersects(second));
    for (QMessageBox* box : shown) {
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(box->windowTitle(), "Extern-Anzeige");
        // The search stays with direct children, so a timer deeper inside the box cannot be
        // mistaken for the one that closes it.
        const auto* timer = box->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(timer);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 3000);
        box->button(QMessageBox::Ok)->click();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes().empty(); }));
}

TEST_F(TypeAheadTest, ABoxThatClosesByItselfTakesNoKey)
{
    at("QMessageBox", QEvent::Show, "12");
    message::show_aside(&behind,
                        {.text = "Fehler beim speichern: x", .title = "Extern-Anzeige", .timeout_ms = 3000});
    // show_aside has returned with its box still open, so this key is typed beside a visible box
    // and must follow 12 into the field behind.
    post_keys("3");

    expect_behind("123");
    auto* box = behind.findChild<QMessageBox*>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &behind);
    box->button(QMessageBox::Ok)->click();
    // Waits for the box to be gone as a child of behind, not merely hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !behind.findChild<QMessageBox*>(); }));
}

TEST_F(TypeAheadTest, ABoxThatClosesByItselfOutsideEntryTakesTheEnterMeantForIt)
{
    int enters_behind = 0;
    ::QObject::connect(behind_field, &QLineEdit::returnPressed, [&] { ++enters_behind; });
    bool closed_before_its_time = false;
    at("QMessageBox", QEvent::Show, "\n");
    // At Hide the box can still be found below behind. A timer still running at that point shows
    // that the Enter closed the box and not the 60 seconds running out.
    at("QMessageBox", QEvent::Hide, [&] {
        const auto* box = behind.findChild<QMessageBox*>();
        const auto* timer = box ? box->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        closed_before_its_time = timer && timer->isActive();
        post_keys("7");
    });
    message::show(&behind, {.text = "Datei gespeichert !", .timeout_ms = 60000});

    expect_behind("7");
    EXPECT_TRUE(closed_before_its_time);
    // The Enter was used up by the box; only the 7 posted at Hide passes on.
    EXPECT_EQ(enters_behind, 0);
}

} // namespace
