#pragma once

#include <QWidget>

class Button;

/// A page of the round-creation window to which a button of its menu page leads.
class TaskPage : public QWidget {
    Q_OBJECT

public:
    explicit TaskPage(const QString& name) { setObjectName(name); }

    /// Fills the page anew, each time before it comes to the front. When this throws, the menu page stays.
    /// The focus then goes to the page's focus proxy.
    virtual void enter() = 0;

signals:
    void left();

protected:
    /// "Beenden und Zurück", which Esc presses too and which leads back to the menu page.
    Button* make_back_button(const QString& name, const QString& tooltip = {});
};
