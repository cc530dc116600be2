#pragma once

#include "tests/support/desk_test.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <deque>

/// A message box as the user saw it.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton preset = QMessageBox::NoButton;
    int timeout_ms = 0;
    int width = 0;
};

/// A test that works real windows with key and mouse events.
///
/// A modal window blocks the click that opened it, so the test says beforehand what the user does there.
/// Message boxes are noted and confirmed; a question or window that was not announced fails the test.
class WindowTest : public DeskTest, private QObject {
protected:
    WindowTest();
    ~WindowTest() override;

    /// The answers to the next questions.
    void will_answer(std::initializer_list<QMessageBox::StandardButton> answers);

    /// What is typed into the next file dialog; an empty path cancels it.
    void will_choose_file(const QString& path);

    /// What the user does in the next modal window, which must have this name and be closed by the steps.
    void will_work_in(const QString& name, std::function<void(QWidget& window)> steps);

    /// The boxes shown since the last call of either.
    std::vector<SeenBox> take_boxes();
    QStringList take_texts();

    /// The files that were handed to other programs, which take them as long as `other_programs_work`.
    QStringList opened_files;
    bool other_programs_work = true;

    /// Whether a closing window gives the focus back to the one behind it, as it does unless another
    /// program has taken the focus.
    bool focus_returns = true;

private:
    struct Visit {
        QString name;
        std::function<void(QWidget&)> steps;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void attend_to(QDialog& dialog);
    void note(const QMessageBox& box);
    void answer(QMessageBox& box);

    std::deque<QMessageBox::StandardButton> answers_;
    std::deque<Visit> visits_;
    std::vector<SeenBox> boxes_;
    std::vector<QPointer<QMessageBox>> aside_boxes_;
};

/// Shows a window without blocking and makes it the active one.
void show_window(QWidget& window);

QWidget* find_widget(const QWidget& parent, const QString& path);

/// The control of this name, a visible one first. "Page1/List1" looks inside another. Throws when missing.
template <class W = QWidget>
W& control(const QWidget& parent, const QString& path)
{
    auto* widget = dynamic_cast<W*>(find_widget(parent, path));
    if (!widget)
        throw std::logic_error("no such control: " + path.toStdString());
    return *widget;
}

/// The caption or content of a label, button or field.
QString text_of(const QWidget& parent, const QString& path);

/// A row of a list or grid, its cells trimmed and joined by "|".
QString row_of(const QWidget& parent, const QString& path, int row);
QStringList rows_of(const QWidget& parent, const QString& path);

/// The name of the control that has the focus.
QString focused();

/// The control must be visible and enabled.
void click(const QWidget& parent, const QString& path, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
void service_gesture(const QWidget& parent, const QString& path);
void click_cell(const QWidget& parent, const QString& path, int row, int column = 0,
                Qt::KeyboardModifiers modifiers = {});
void double_click_cell(const QWidget& parent, const QString& path, int row, int column = 0);

/// Keys go to whatever has the focus just then. In a text, "\n" is Enter and "\t" is Tab.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(const QString& text);

/// Keys as the window system sends them while the program is busy: queued, and addressed to no window in
/// particular. "\n" is Enter, "\x1b" is Esc.
void post_keys(const QString& text, Qt::KeyboardModifiers modifiers = {});
