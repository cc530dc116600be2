#pragma once

#include <QDialog>

// Keys that are typed while a modal window opens or closes are still addressed to the window that had the
// focus, and Qt drops them. Here they are held back instead, and passed on in order once the focus has
// arrived. A fast typist and a barcode scanner need this.

namespace type_ahead {

/// Shows the dialog modally, and lets the keys typed meanwhile reach it.
void show(QDialog& dialog);

/// Hides it, and holds back all keys until `return_to_parent`.
void hide(QDialog& dialog);

void return_to_parent(QDialog& dialog);

} // namespace type_ahead

/// A kind of dialog whose `exec` loses no key.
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

    /// Only hides: closing would destroy the system's window with the keys that are on their way to it.
    void done(int result) override
    {
        this->setResult(result);
        type_ahead::hide(*this);
    }
};
