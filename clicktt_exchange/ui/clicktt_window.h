#pragma once

#include "platform_adapters/ui/window.h"

#include <functional>

class MatchingPage;
class QStackedWidget;
class UploadPage;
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
    QWidget* make_tournament_page();
    void enter_upload_page();

    void work_on_empty_page(const std::function<void()>& work);
    void match_participants();
    void finish_matching(bool var_alles_ok);

    Desk& desk_;
    QStackedWidget* pages_;
    QWidget* tournament_page_;
    UploadPage* upload_page_;
    MatchingPage* matching_page_;
    QWidget* empty_page_;
    QWidget* page1_page2_ = nullptr; ///< The page on which the update began.
};
