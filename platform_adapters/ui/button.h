#pragma once

#include "platform_adapters/ui/look.h"

#include <QPushButton>

/// The program's push button. Enter presses it while it has the focus, and only then.
class Button : public QPushButton {
    Q_OBJECT

public:
    struct Options {
        QString tooltip;
        QString picture;
        int wrap_width = 0; ///< Breaks the caption into lines of at most this many pixels.
        Role role = Role::plain;
        bool toggle = false;
    };

    Button(const QString& name, const QString& caption, const Options& options);
    Button(const QString& name, const QString& caption) : Button(name, caption, Options()) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString shown_caption() const;

    int wrap_width_ = 0;
};
