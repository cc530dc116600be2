/*
 * Builds the labels, rows, columns and frames of a window and gives mouse actions to widgets that
 * have none. `row` and `column` collect widgets into layouts, which `set_content`, `make_panel` or
 * `make_tooltip_frame` then hang on a widget; from then on Qt's parent links own the parts. Mouse
 * actions go through an event filter, and a predicate tells it which presses to take.
 */
#include "platform_adapters/ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QBoxLayout* box(QBoxLayout::Direction direction, std::initializer_list<LayoutItem> items)
{
    auto* layout = new QBoxLayout(direction);
    layout->setContentsMargins({});
    layout->setSpacing(spacing::gap);
    for (const auto& [content, stretch] : items) {
        if (const auto* widget = std::get_if<QWidget*>(&content))
            layout->addWidget(*widget, stretch);
        else if (const auto* inner = std::get_if<QLayout*>(&content))
            layout->addLayout(*inner, stretch);
        else
            layout->addStretch(stretch);
    }
    return layout;
}

class MouseTrigger : public QObject {
public:
    using Matches = bool (*)(const QMouseEvent&);

    // The watched widget is the parent, so the trigger lives as long as it does and nobody has to
    // keep or delete it.
    MouseTrigger(QWidget* widget, Matches matches, std::function<void()> action)
        : QObject(widget), matches_(matches), action_(std::move(action))
    {
        widget->installEventFilter(this);
    }

    // The cast holds only because the type is tested first. A press that matches runs the action
    // and goes no further; any other event goes on to the widget. Qt reports the second press of a
    // double click as another type, so the action runs once.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !matches_(*static_cast<QMouseEvent*>(event)))
            return false;
        guarded(static_cast<QWidget*>(watched), action_);
        return true;
    }

private:
    Matches matches_;
    std::function<void()> action_;
};

} // namespace

QLabel* make_label(const QString& name, const QString& text, Role role)
{
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    set_role(label, role);
    return label;
}

QLabel* make_paragraph(const QString& name, const QString& text, Role role)
{
    QLabel* label = make_label(name, text, role);
    label->setWordWrap(true);
    return label;
}

QLabel* make_picture(const QString& name, const QString& picture_name)
{
    auto* label = named<QLabel>(name);
    label->setPixmap(picture(picture_name));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

VerticalLabel::VerticalLabel(const QString& name, const QString& text) : QLabel(text)
{
    setObjectName(name);
}

// The origin moves to the bottom left corner and the x axis turns upwards. A label 20 wide and 100
// high thus draws into a rectangle 100 wide and 20 high, which is why the size hints are
// transposed too.
void VerticalLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(rect().transposed(), Qt::AlignCenter, text());
}

QBoxLayout* row(std::initializer_list<LayoutItem> items)
{
    return box(QBoxLayout::LeftToRight, items);
}

QBoxLayout* column(std::initializer_list<LayoutItem> items)
{
    return box(QBoxLayout::TopToBottom, items);
}

void set_content(QWidget* widget, QLayout* layout)
{
    layout->setContentsMargins(QMargins() + spacing::margin);
    widget->setLayout(layout);
}

QFrame* make_panel(const QString& name, QLayout* layout)
{
    auto* panel = named<QFrame>(name);
    set_role(panel, Role::panel);
    layout->setContentsMargins(QMargins() + spacing::gap);
    panel->setLayout(layout);
    return panel;
}

QFrame* make_tooltip_frame(const QString& name, const QString& tooltip, QWidget* content, QMargins room)
{
    auto* frame = with_tooltip(named<QFrame>(name), tooltip);
    QBoxLayout* layout = column({{content, 1}});
    layout->setContentsMargins(room);
    frame->setLayout(layout);
    return frame;
}

void keep_room_when_hidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Each pair continues the chain of the one before: a, b, c link a to b, then b to c. The widgets
// must already be in the same window.
void set_tab_order(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void on_left_click(QWidget* widget, std::function<void()> action)
{
    widget->setCursor(Qt::PointingHandCursor);
    const auto matches = [](const QMouseEvent& event) { return event.button() == Qt::LeftButton; };
    new MouseTrigger(widget, matches, std::move(action));
}

void on_service_gesture(QWidget* widget, std::function<void()> action)
{
    // The modifiers are compared for equality, so a press with Shift held as well doesn't match.
    const auto matches = [](const QMouseEvent& event) {
        return event.button() == Qt::RightButton &&
               event.modifiers() == (Qt::ControlModifier | Qt::AltModifier);
    };
    new MouseTrigger(widget, matches, std::move(action));
}
