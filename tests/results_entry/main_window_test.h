#pragma once

#include "platform_adapters/ui/widgets.h"
#include "platform_adapters/ui/window.h"
#include "results_entry/ui/main_window.h"
#include "tests/support/paper_test.h"

/// The main window with the class "Herren" (#A) of seven in its first round: 1 - 4, 2 - 5, 3 - 6, and
/// the bye for 7.
class MainWindowTest : public PaperTest {
protected:
    MainWindowTest()
    {
        add_sample_class(ordner, "Herren", 7);
        add_sample_round(ordner, "Herren");
    }

    void open(MainWindow::Mode mode = MainWindow::Mode::keyboard)
    {
        auto* main_window = new MainWindow(desk, mode, {});
        window.setLayout(column({main_window}));
        window.resize(MainWindow::wanted_size);
        show_window(window);
        main_window->open();
    }

    void open_first_class()
    {
        open();
        type("\n");
    }

    template <class Change>
    void change_class(const QString& ak, Change change)
    {
        auto klassen = ordner.ch_Ak_ausw();
        change(*klassen.find(&Altersklasse::ak, ak));
        klassen.save();
    }

    Spiel game(int row, int runde = 1) const { return ordner.runde("Herren", runde)[row]; }

    /// "won lost sets balls" of a participant in a round.
    QString credited(int lfd_nr, int runde = 1) const
    {
        const Teilnehmer::Runde r = ordner.ch_Teiln()[lfd_nr - 1].runde(runde);
        return QString("%1 %2 %3 %4").arg(r.pp).arg(r.pm).arg(r.sd).arg(r.bd);
    }

    QString shown_score(int row) const { return row_of(window, "Grid1", row).section(u'|', 5, 5); }

    void in_popup(std::function<void(QWidget&)> steps)
    {
        will_work_in("Form_Ergebniseingabe", std::move(steps));
    }

    /// Opens the pop-up for the current game and types into it.
    void enter_sets(const QString& keys)
    {
        in_popup([keys](QWidget&) { type(keys); });
        press(Qt::Key_Right);
    }

    Window window{"Form_Start", {}, Window::Frame::with_close_box, nullptr};
};
