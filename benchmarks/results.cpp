/*
 * Times the work at the results desk, from storing a single result to opening the main window,
 * typing a score, showing the standings and scanning a slip. The benchmarks with windows work the
 * controls by object name, through clicks and key events sent straight to them. Steps that only
 * restore the starting point run while the timer is paused. Two event filters help: PaintedRows
 * counts what a grid repaints, and DialogCloser ends the dialogs that a scan opens.
 */
#include "app_shell/ui/start_menu.h"
#include "benchmarks/measure.h"
#include "results_entry/ergebnis.h"
#include "results_entry/offene_runde.h"
#include "results_entry/ui/main_window.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTableView>

namespace {

struct LargestHall : TemporaryDesk {
    LargestHall() { add_largest_tournament(ordner); }
};

void press(QWidget* control, int key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, {}, text);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(control, &event);
}

void press_enter(QWidget* control)
{
    press(control, Qt::Key_Return);
}

/// The one of these controls that can be seen: those of a main window that has ended may still be there.
template <class Control>
Control* shown(const QWidget& window, const QString& name)
{
    for (Control* control : window.findChildren<Control*>(name)) {
        if (control->isVisible())
            return control;
    }
    // The callers use the result without a check, so a missing control must end here and not as a
    // null pointer.
    throw std::runtime_error("no control " + name.toStdString());
}

/// The same writes as one result, with nothing read or worked out.
class BareWrites {
public:
    // Reads all contents in advance, so that run does nothing but write.
    explicit BareWrites(const TemporaryDesk& hall)
    {
        for (const QString& name : {datei::ch_Teiln, Runden_Dateiname("Herren", 9)}) {
            const QString path = hall.ordner.path_of(name);
            // Holds the bytes from 1000 to 1499 as they are now, fewer if the file is shorter.
            patched_[path] = {1000, files::read(path).mid(1000, 500)};
        }
        for (const QString& path :
             {hall.ordner.path_of("mSave.dbf"), hall.display_copy("Ext_Herren_ru09.dbf"),
              hall.display_copy("Ext_CH_Herren.dbf")})
            copied_[path] = files::read(path);
    }

    void run() const
    {
        for (const auto& [path, patch] : patched_)
            files::patch(path, {&patch, 1});
        for (const auto& [path, content] : copied_)
            files::replace(path, content, files::Flush::no);
    }

private:
    std::map<QString, files::Patch> patched_;
    std::map<QString, QByteArray> copied_;
};

void store_one_result(benchmark::State& state)
{
    LargestHall hall;
    OffeneRunde runde(hall.desk, *hall.ordner.klasse("Herren"), 9);
    auto store_next = [&, turn = 0]() mutable {
        // The scores go 3:1, 3:2, 3:0 and round again, so no result equals the one stored before
        // it.
        runde.speichern(mit_stand(runde.spiele()[40], {3, ++turn % 3}));
    };
    // BareWrites reads its files when it is built, so one result has to be stored before that.
    store_next();
    const BareWrites bare(hall);

    double result_ns = 0;
    double bare_ns = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        store_next();
        result_ns += static_cast<double>(timer.nsecsElapsed());
        // The bare writes stay out of the reported time; the separate timer still measures them
        // for the ratio.
        state.PauseTiming();
        timer.start();
        bare.run();
        bare_ns += static_cast<double>(timer.nsecsElapsed());
        state.ResumeTiming();
    }
    // A value of 2 means that storing a result takes twice as long as its writes alone.
    state.counters["times_bare_writes"] = result_ns / bare_ns;
}
MEASURE(store_one_result);

/// From the click on "Hauptprogramm" to the painted main window with its classes.
void main_window_opens(benchmark::State& state)
{
    LargestHall hall;
    StartMenu menu(hall.desk);
    show_and_paint(menu);
    for (auto _ : state) {
        shown<QPushButton>(menu, "Cmd_Hpt")->click();
        QApplication::processEvents();
        state.PauseTiming();
        // Ends the main window untimed, so that the next pass starts from the menu again.
        shown<QPushButton>(menu, "Cmd_ende")->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
MEASURE(main_window_opens);

/// Adds up the rows of the grid that are painted.
class PaintedRows : public QObject {
public:
    // The filter sits on the viewport because a table view receives its paint events there, not on
    // the view itself.
    explicit PaintedRows(QTableView& grid) : grid_(grid) { grid.viewport()->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // A region can consist of several rectangles, and the rows of each are added.
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                const int top = grid_.rowAt(rect.top());
                const int bottom = grid_.rowAt(rect.bottom());
                // rowAt gives -1 below the last row, and the last row is taken instead. In a grid
                // of 64 rows, a rectangle from row 10 to below the end counts 63 - 10 + 1 = 54.
                rows_ += (bottom < 0 ? grid_.model()->rowCount() - 1 : bottom) - std::max(top, 0) + 1;
            }
        }
        // False lets the event go on to the viewport, so the grid still paints.
        return false;
    }

    int rows() const { return rows_; }

private:
    QTableView& grid_;
    int rows_ = 0;
};

/// Two digits and Enter in the grid of the class of 128, up to the repainted grid, with the stored result.
void typed_score_to_repainted_grid(benchmark::State& state)
{
    LargestHall hall;
    MainWindow window(hall.desk, MainWindow::Mode::keyboard, {});
    window.resize(MainWindow::wanted_size);
    show_and_paint(window);
    window.open();
    auto* classes = shown<QTableView>(window, "List1");
    classes->setCurrentIndex(classes->model()->index(0, 0));
    press_enter(classes);
    QApplication::processEvents();
    auto* grid = shown<QTableView>(window, "Grid1");
    // Installed after the grid was first painted, so that painting is not counted. It is declared
    // after the window and so goes before it.
    const PaintedRows painted(*grid);
    int rows_while_paused = 0;
    int turn = 0;
    for (auto _ : state) {
        // The list is evaluated once per pass: first the digit 3, then 1, 2 or 0 in turn.
        for (const int digit : {3, ++turn % 3}) {
            press(grid, Qt::Key_0 + digit, QString::number(digit));
            QApplication::processEvents();
        }
        press_enter(grid);
        QApplication::processEvents();
        state.PauseTiming();
        const int before = painted.rows();
        // Moves the cursor up again untimed. The rows this repaints are counted apart and taken
        // off the total below.
        press(grid, Qt::Key_Up);
        QApplication::processEvents();
        rows_while_paused += painted.rows() - before;
        state.ResumeTiming();
    }
    // kAvgIterations divides the total by the number of passes, so the figure is rows per typed
    // score.
    state.counters["rows_painted"] =
        benchmark::Counter(painted.rows() - rows_while_paused, benchmark::Counter::kAvgIterations);
}
MEASURE(typed_score_to_repainted_grid);

void show_standings(benchmark::State& state)
{
    LargestHall hall;
    MainWindow window(hall.desk, MainWindow::Mode::keyboard, {});
    window.resize(MainWindow::wanted_size);
    show_and_paint(window);
    window.open();
    window.findChild<QPushButton*>("Cmd_Auswertung")->click();
    // The list is looked up inside its page, so a List2 elsewhere in the window cannot be taken
    // for it.
    auto* classes = window.findChild<QWidget*>("Page2")->findChild<QWidget*>("List2");
    for (auto _ : state) {
        press_enter(classes);
        QApplication::processEvents();
    }
}
MEASURE(show_standings);

/// Closes every dialog as soon as it has been painted.
class DialogCloser : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* dialog = event->type() == QEvent::Paint ? qobject_cast<QDialog*>(watched) : nullptr)
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        else if (event->type() == QEvent::Hide && watched->inherits("QDialog"))
            static_cast<QDialog*>(watched)->parentWidget()->activateWindow();
        return false;
    }
};

void scan_to_open_popup(benchmark::State& state)
{
    LargestHall hall;
    MainWindow window(hall.desk, MainWindow::Mode::scanner, {});
    window.resize(MainWindow::wanted_size);
    show_and_paint(window);
    window.open();
    auto* field = window.findChild<QLineEdit*>("Txt_BarCode");
    DialogCloser closer;
    // A filter on the application sees the events of dialogs that do not exist yet. It is removed
    // when closer is destroyed.
    qApp->installEventFilter(&closer);
    for (auto _ : state) {
        field->setText("#AFFF-J");
        press_enter(field);
    }
}
MEASURE(scan_to_open_popup);

} // namespace
