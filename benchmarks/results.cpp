#include "benchmarks/measure.h"
#include "results_entry/ergebnis.h"
#include "results_entry/offene_runde.h"
#include "results_entry/ui/main_window.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct LargestHall : TemporaryDesk {
    LargestHall() { add_largest_tournament(ordner); }
};

void press_enter(QWidget* control)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
    QApplication::sendEvent(control, &enter);
}

/// The same writes as one result, with nothing read or worked out.
class BareWrites {
public:
    explicit BareWrites(const TemporaryDesk& hall)
    {
        for (const QString& name : {datei::ch_Teiln, Runden_Dateiname("Herren", 9)}) {
            const QString path = hall.ordner.path_of(name);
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
        runde.speichern(mit_stand(runde.spiele()[40], {3, ++turn % 3}));
    };
    store_next();
    const BareWrites bare(hall);

    double result_ns = 0;
    double bare_ns = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        store_next();
        result_ns += static_cast<double>(timer.nsecsElapsed());
        state.PauseTiming();
        timer.start();
        bare.run();
        bare_ns += static_cast<double>(timer.nsecsElapsed());
        state.ResumeTiming();
    }
    state.counters["times_bare_writes"] = result_ns / bare_ns;
}
MEASURE(store_one_result);

void show_standings(benchmark::State& state)
{
    LargestHall hall;
    MainWindow window(hall.desk, MainWindow::Mode::keyboard, {});
    window.resize(MainWindow::wanted_size);
    show_and_paint(window);
    window.open();
    window.findChild<QPushButton*>("Cmd_Auswertung")->click();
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
    qApp->installEventFilter(&closer);
    for (auto _ : state) {
        field->setText("#AFFF-J");
        press_enter(field);
    }
}
MEASURE(scan_to_open_popup);

} // namespace
