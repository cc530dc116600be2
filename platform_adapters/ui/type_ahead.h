#pragma once

#include <QDialog>
#include <QPointer>

// The promise: keys typed between a window's show and the focus reaching it, or between its hide and the
// focus returning, reach the window that has the focus afterwards, in order.
//
// A window system addresses each key to the window that has its focus at that moment, and Qt drops keys
// addressed to a window that a modal one blocks or that has gone. So while the focus moves, keys are held
// back and passed on, one at a time, once it has arrived, or after a bounded time. A fast typist and a
// barcode scanner need this.

namespace type_ahead {

/// Shows the dialog modally and waits, without taking user input, until it has the focus.
void show(QDialog& dialog);

/// Before the dialog hides: holds every key from now on, until the focus has come back to the window
/// behind it.
void hide(QDialog& dialog);

/// After the dialog has hidden and before it is destroyed: takes in the keys that are still addressed to it.
void return_to_parent(QDialog& dialog);

/// Gives a key that a window which takes none has received to the window that has the focus, or else to
/// this one, in order with the keys that are held.
void pass_on(QEvent& key, const QWidget& window);

} // namespace type_ahead

/// A kind of dialog whose `exec` loses no key, however it is closed.
template <class Dialog>
class WithTypeAhead : public Dialog {
public:
    using Dialog::Dialog;

    int exec() override
    {
        type_ahead::show(*this);
        if (this->isVisible())
            Dialog::exec();
        type_ahead::return_to_parent(*this);
        return this->result();
    }

    /// What `QDialog::done` does, but it only hides: closing would destroy the system's window with the
    /// keys that are on their way to it.
    void done(int result) override
    {
        const QPointer<QDialog> alive(this);
        this->setResult(result);
        this->hide();
        if (!alive)
            return;
        if (result == QDialog::Accepted)
            emit this->accepted();
        else if (result == QDialog::Rejected)
            emit this->rejected();
        if (alive)
            emit this->finished(result);
    }

    /// Every way of closing passes here, also the buttons of a message box.
    void setVisible(bool visible) override
    {
        if (!visible)
            type_ahead::hide(*this);
        Dialog::setVisible(visible);
    }
};
