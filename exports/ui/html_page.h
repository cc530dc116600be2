#pragma once

#include "exports/html_spieleliste.h"
#include "results_entry/ui/further_page.h"

class Button;
class ClassChoice;

/// `Page7` of the main window: writes the standings and the games of chosen classes as web pages.
class HtmlPage : public FurtherPage {
    Q_OBJECT

public:
    explicit HtmlPage(const Arbeitsordner& ordner);

    void enter() override;

private:
    /// What differs between the kinds of page, apart from their content.
    struct Wording {
        QString nothing_chosen;
        QString default_name;
        QString done;
    };

    QLayout* make_buttons();

    void write_standings();
    void write_games(HtmlListe art);
    void write(const Wording& wording, const std::function<QByteArray()>& content);
    void preview();

    const Arbeitsordner& ordner_;
    ClassChoice* classes_;
    Button* preview_;
    QString preview_path_;
};
