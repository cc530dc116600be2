#pragma once

#include "platform_adapters/ui/window.h"

class Button;
struct Desk;
class QStackedWidget;
class TaskPage;

/// `tab_erstellen`: a menu page, and behind it the pages that create, print and export a round.
class RoundCreationWindow : public Window {
    Q_OBJECT

public:
    RoundCreationWindow(Desk& desk, QWidget* parent);

signals:
    void moved(QPoint position);

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    QWidget* make_menu_page();
    void add_page(Button* opener, TaskPage* page);

    QStackedWidget* pages_;
    Button* create_button_;
    Button* print_button_;
    Button* excel_button_;
};
