#pragma once

#include "platform_adapters/ui/window.h"

class QStackedWidget;
struct Desk;

/// The window `ch_clicktt`. Its start page leads either to the page for a new tournament or to the upload
/// page; `accept` closes it.
class ClickttWindow : public Window {
public:
    ClickttWindow(Desk& desk, QWidget* parent);

    /// Brings the participants in step with a newer download, and comes back to the page in front.
    void update_participants();

private:
    QWidget* make_start_page();
    void enter_upload_page();

    Desk& desk_;
    QStackedWidget* pages_;
    QWidget* upload_page_;
};
