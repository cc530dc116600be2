#pragma once

#include "platform_adapters/ui/button.h"
#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/message.h"

#include <QBoxLayout>
#include <QLabel>

#include <variant>

// The small parts from which windows are put together.

/// A new widget with its object name. It gets its parent from the layout that it is put into.
template <class W, class... Arguments>
W* named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new W(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

template <class W>
W* with_tooltip(W* widget, const QString& tooltip)
{
    widget->setToolTip(tooltip);
    return widget;
}

/// Shows its text as it is, never as markup.
QLabel* make_label(const QString& name, const QString& text = {}, Role role = Role::plain);

/// A label that breaks its text into lines.
QLabel* make_paragraph(const QString& name, const QString& text, Role role = Role::plain);

QLabel* make_picture(const QString& name, const QString& picture_name);

/// A label that reads from the bottom up.
class VerticalLabel : public QLabel {
public:
    VerticalLabel(const QString& name, const QString& text);

    QSize sizeHint() const override { return QLabel::sizeHint().transposed(); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Empty room in a row or column that takes up what is left.
struct Stretch {};

/// One place in a row or column; with a stretch above 0 it takes that share of the spare room.
struct LayoutItem {
    LayoutItem(QWidget* widget, int stretch = 0) : content(widget), stretch(stretch) {}
    LayoutItem(QLayout* layout, int stretch = 0) : content(layout), stretch(stretch) {}
    LayoutItem(Stretch room) : content(room), stretch(1) {}

    std::variant<QWidget*, QLayout*, Stretch> content;
    int stretch;
};

/// `column({title, {list, 1}, row({Stretch(), ok, cancel})})`. Neither has a margin.
QBoxLayout* row(std::initializer_list<LayoutItem> items);
QBoxLayout* column(std::initializer_list<LayoutItem> items);

/// Makes the layout that of a window or page, with the common margin.
void set_content(QWidget* widget, QLayout* layout);

/// A white, framed box around controls that belong together.
QFrame* make_panel(const QString& name, QLayout* layout);

/// A frame that can't be seen, around a control and the room given beside it. Its tooltip shows there,
/// and over every part of the control that has no tooltip of its own.
QFrame* make_tooltip_frame(const QString& name, const QString& tooltip, QWidget* content, QMargins room = {});

/// A hidden widget normally gives up its room, and its neighbours jump.
void keep_room_when_hidden(QWidget* widget);

void set_tab_order(std::initializer_list<QWidget*> widgets);

/// Runs a guarded action on a left click into a label or picture.
void on_left_click(QWidget* widget, std::function<void()> action);

/// Runs a guarded action on the hidden gesture: the right mouse button with Ctrl and Alt and no other key.
void on_service_gesture(QWidget* widget, std::function<void()> action);
