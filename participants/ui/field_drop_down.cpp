/*
 * Fills a combo box afresh whenever it opens and reports the pick through `chosen`. Keys arrive in
 * three places: the event filter opens the list from the home widget and turns a printable key in
 * the open list into typed text, while `keyPressEvent` takes or drops that text. Focus drives the
 * width: gaining it stretches the box over its parent, losing it shrinks the box to the arrow. The
 * box therefore needs a parent with a layout, such as `with_field` makes, before it can take the
 * focus.
 */
#include "participants/ui/field_drop_down.h"

#include "platform_adapters/ui/widgets.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int arrow_width = 22;

bool opens_a_list(const QKeyEvent& key)
{
    // F4 must come without modifiers, so Alt+F4 keeps its usual meaning. Down needs Alt but may
    // carry further modifiers.
    return key.keyCombination() == QKeyCombination(Qt::Key_F4) ||
           (key.key() == Qt::Key_Down && key.modifiers().testFlag(Qt::AltModifier));
}

bool types_a_character(const QKeyEvent& key)
{
    // Arrow keys carry no text and Return a control character, so both stay with the list.
    return !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

FieldDropDown::FieldDropDown(const QString& name, Options options) : options_(std::move(options))
{
    if (!options_.home)
        options_.home = options_.field;
    setObjectName(name);
    setToolTip(options_.tooltip);
    setMaxVisibleItems(options_.visible_entries);
    setEditable(options_.takes_typed_text);
    setFocusPolicy(Qt::ClickFocus);
    setFixedWidth(arrow_width);
    // An editable combo box completes typed text from its entries by default, which would alter
    // what the user enters.
    if (isEditable())
        setCompleter(nullptr);

    options_.home->installEventFilter(this);
    view()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int entry) { emit chosen(itemText(entry).trimmed()); });
}

QWidget* FieldDropDown::with_field(const QString& name)
{
    auto* pair = named<QWidget>(name);
    auto* grid = new QGridLayout(pair);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(options_.field, 0, 0);
    // Spans both columns while the field has just the first. At rest the arrow fills column 1;
    // once widened, the box covers the field too.
    grid->addWidget(this, 0, 0, 1, 2, Qt::AlignRight);
    grid->setColumnMinimumWidth(1, arrow_width);
    grid->setColumnStretch(0, 1);
    return pair;
}

void FieldDropDown::showPopup()
{
    clear();
    if (!guarded(this, [this] { addItems(options_.entries()); }) || count() == 0)
        return options_.home->setFocus();
    setCurrentIndex(position_of(options_.field->text()));
    // Before the popup opens, since the focus gives the box its full width.
    setFocus();
    QComboBox::showPopup();
}

void FieldDropDown::hidePopup()
{
    // Asked before the base class closes the list. A call with no open list must not move the
    // focus.
    const bool was_open = view()->isVisible();
    QComboBox::hidePopup();
    if (was_open)
        options_.home->setFocus();
}

bool FieldDropDown::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == options_.home && isVisible() && opens_a_list(*key)) {
        showPopup();
        return true;
    }
    if (watched == view() && isEditable() && types_a_character(*key)) {
        // The base version, as the override would send the focus home and `focusOutEvent` would
        // clear the text.
        QComboBox::hidePopup();
        setEditText(key->text());
        return true;
    }
    return false;
}

void FieldDropDown::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    setFixedWidth(parentWidget()->width());
    parentWidget()->layout()->activate();
}

void FieldDropDown::focusOutEvent(QFocusEvent* event)
{
    // The box also loses the focus to its own popup, and then has to keep its width and entry.
    if (!view()->isVisible() && event->reason() != Qt::PopupFocusReason) {
        setCurrentIndex(-1);
        clearEditText();
        setFixedWidth(arrow_width);
    }
    QComboBox::focusOutEvent(event);
}

void FieldDropDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        take_typed_text();
    else if (event->key() == Qt::Key_Escape)
        options_.home->setFocus();
    else
        QComboBox::keyPressEvent(event);
}

/// The focus has just widened the box, so the event's position within it is out of date.
void FieldDropDown::mousePressEvent(QMouseEvent* event)
{
    QMouseEvent moved(event->type(), mapFromGlobal(event->globalPosition()), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers());
    QComboBox::mousePressEvent(&moved);
}

/// A turn of the wheel in passing must not change the field.
void FieldDropDown::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

int FieldDropDown::position_of(const QString& text) const
{
    for (int entry = 0; entry < count(); ++entry) {
        if (itemText(entry).trimmed() == text.trimmed())
            return entry;
    }
    return -1;
}

void FieldDropDown::take_typed_text()
{
    // Read before the focus moves, because `focusOutEvent` clears the text.
    const QString typed = currentText().trimmed();
    options_.home->setFocus();
    if (isEditable())
        emit chosen(typed);
}
