/*
 * Lays out a keypad whose keys only emit signals, so that the owner decides what a press means. A
 * digit key reports as soon as the mouse goes down, and the button used tells a plain digit from a
 * negative one; minus, comma and enter wait for an ordinary click.
 */
#include "results_entry/ui/number_block.h"

#include "platform_adapters/ui/button.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace {

/// Acts as soon as either mouse button goes down.
class DigitKey : public Button {
public:
    DigitKey(const QString& digit, NumberBlock& block)
        : Button("Cmd_" + digit, digit, {.role = Role::primary}), block_(block)
    {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
            return;
        // The base class doesn't see the press, so the sunken look is set here and taken back on
        // release, and a mouse press on a digit emits no clicked signal.
        setDown(true);
        emit block_.digit_pressed(event->button() == Qt::RightButton ? '-' + text() : text());
    }

    void mouseReleaseEvent(QMouseEvent*) override { setDown(false); }

private:
    NumberBlock& block_;
};

} // namespace

NumberBlock::NumberBlock()
{
    setObjectName("Cmd10erBlock");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(spacing::gap / 2);
    const auto place = [grid](Button* key, int row, int column, int columns = 1) {
        key->setFocusPolicy(Qt::NoFocus);
        key->setFixedHeight(42);
        grid->addWidget(key, row, column, 1, columns);
        return key;
    };

    // Fills the grid column by column: i = 0, 1, 2 puts 7, 4 and 1 into column 0, and i = 3 begins
    // column 1 with 8.
    for (int i = 0; const QChar digit : QStringView(u"741852963")) {
        place(new DigitKey(digit, *this), i % 3, i / 3);
        ++i;
    }
    place(new DigitKey("0", *this), 3, 0);
    connect(place(new Button("Cmd_Minus", "-"), 3, 1), &Button::clicked, this, &NumberBlock::minus_pressed);
    connect(place(new Button("Cmd_Komma", ","), 3, 2), &Button::clicked, this, &NumberBlock::comma_pressed);
    connect(place(new Button("Cmd_Enter", "E N T E R"), 4, 0, 3), &Button::clicked, this,
            &NumberBlock::enter_pressed);
}
