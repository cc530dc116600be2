// Sends random keys and clicks through the real windows of a whole run, and checks after every few hundred
// that the program still answers and that every game's row agrees with its two participants.
// Usage: monkey [EVENTS [SEED]]; scripts/monkey builds and runs it.
#include "app_shell/ui/program.h"
#include "data_store/arbeitsordner.h"
#include "data_store/desk.h"
#include "data_store/structur_pruef.h"
#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/other_programs.h"
#include "platform_adapters/ui/report/print_job.h"
#include "platform_adapters/ui/type_ahead.h"
#include "swiss_rounds/runde_erstellen.h"
#include "tests/support/sample_data.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <thread>

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig";
}

namespace {

std::atomic<long> events_sent{0};
std::atomic<bool> finished{false};

/// What the last event was, for the report of a hang.
std::mutex last_event_lock;
std::string last_event;

void note(const QWidget* widget, const QString& what)
{
    const std::scoped_lock lock(last_event_lock);
    last_event = (what + " on " + widget->window()->objectName() + "/" + widget->objectName() + " (" +
                  widget->metaObject()->className() + ")")
                     .toStdString();
}

void prepare_tournament(const QString& folder, const QString& drive)
{
    Desk desk(folder, drive, [](const QString&) {});
    for (const Failure& failure : arbeitsordner_vorbereiten(desk.ordner))
        throw failure;
    add_sample_class(desk.ordner, "Herren", 11);
    add_sample_class(desk.ordner, "Damen", 8, 2);
    for (const char* ak : {"Herren", "Damen"})
        if (const auto refusal = runde_erstellen(desk, {.ak = ak, .runde = 1}, [] { return true; }))
            throw std::runtime_error(refusal->text.toStdString());
}

/// How far the tournament got: "Herren round 3, 7 results; …".
QString progress(const Arbeitsordner& ordner)
{
    QStringList classes;
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
        int results = 0;
        for (int runde = 1; runde <= std::min(klasse.akt_runde, hoechste_runde); ++runde)
            if (ordner.hat_runde(klasse.ak, runde))
                for (const Spiel& spiel : ordner.runde(klasse.ak, runde))
                    results += spiel.wird_gespielt() && spiel.saetze != 0 ? 1 : 0;
        classes += QString("%1 round %2, %3 results").arg(klasse.ak).arg(klasse.akt_runde).arg(results);
    }
    return classes.join("; ");
}

/// The games whose row and participants disagree, one line each.
QStringList disagreements(const Arbeitsordner& ordner)
{
    QStringList found;
    const auto teilnehmer = ordner.ch_Teiln();
    const auto of = [&](int nr) -> const Teilnehmer* {
        const auto it = std::ranges::find(teilnehmer, nr, &Teilnehmer::lfd_nr);
        return it == teilnehmer.end() ? nullptr : &*it;
    };
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw())
        for (int runde = 1; runde <= std::min(klasse.akt_runde, hoechste_runde); ++runde) {
            if (!ordner.hat_runde(klasse.ak, runde))
                continue;
            for (const Spiel& spiel : ordner.runde(klasse.ak, runde)) {
                if (!spiel.wird_gespielt())
                    continue;
                const Teilnehmer* a = of(spiel.a.nr);
                const Teilnehmer* b = of(spiel.b.nr);
                if (!a || !b || a->ak != klasse.ak || b->ak != klasse.ak)
                    continue; // Moved to another class or deleted at the desk: the row names nobody here.
                const auto ra = a->runde(runde);
                const auto rb = b->runde(runde);
                const int sd = spiel.saetze_a() - spiel.saetze_b();
                const bool played = spiel.saetze != 0;
                if (ra.ru != b->lfd_nr || rb.ru != a->lfd_nr || ra.sd != sd || rb.sd != -sd ||
                    ra.pp != (played && sd > 0) || rb.pp != (played && sd < 0) || ra.pm != rb.pp ||
                    rb.pm != ra.pp || ra.bd != -rb.bd)
                    found += QString("%1 round %2 game %3 (%4-%5, %6)")
                                 .arg(klasse.ak)
                                 .arg(runde)
                                 .arg(spiel.spiel)
                                 .arg(spiel.a.nr)
                                 .arg(spiel.b.nr)
                                 .arg(satzstand(spiel.saetze));
            }
        }
    return found;
}

/// One step of the user: a key, or a click at a point of the screen.
struct Step {
    KeySym key = NoSymbol;
    bool with_alt = false;
    bool with_shift = false;
    QPoint at;
    unsigned button = 1;
    bool twice = false;
};

/// Plans the steps on the program's thread, where the windows can be looked at, and checks the tables.
class Planner {
public:
    Planner(unsigned seed, const Arbeitsordner& ordner) : random_(seed), ordner_(ordner) {}

    bool failed() const { return failed_; }

    /// How often each window was the one to act in.
    const std::map<QString, int>& seen() const { return seen_; }

    /// The next steps, or none while no window of the program is active.
    std::vector<Step> plan()
    {
        QWidget* window = target();
        if (!window) {
            if (++without_window_ % 2000 == 0) {
                std::cerr << "no active window:";
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible())
                        std::cerr << ' ' << top->metaObject()->className() << '/'
                                  << top->objectName().toStdString();
                std::cerr << '\n';
            }
            return {};
        }
        without_window_ = 0;
        ++seen_[window->objectName()];
        if (auto* dialog = qobject_cast<QFileDialog*>(window))
            return choose_in(*dialog);
        if (++planned_ % 250 == 0)
            check();
        if (entering_results() && chance(40))
            return a_result();
        // Ending the program from the start menu ends the run too soon to reach the results; now and then.
        if (window->objectName() == "Form_Start") {
            // The main window is where the desk spends the day, so the keys go there more often.
            for (const char* main_window : {"Cmd_Hpt", "Cmd_Hpt_BarCode"}) {
                auto* button = window->findChild<QWidget*>(main_window);
                if (button && button->isVisible() && chance(25))
                    return {{.at = button->mapToGlobal(button->rect().center())}};
            }
            if (chance(90))
                return {click(window, "cmd_Beenden")};
        }
        return {chance(55) ? key() : click(window)};
    }

    void check()
    {
        try {
            const QStringList wrong = disagreements(ordner_);
            for (const QString& line : wrong)
                std::cerr << "after " << events_sent
                          << " events: row and participants disagree: " << line.toStdString() << '\n';
            failed_ = failed_ || !wrong.isEmpty();
        } catch (const Failure& failure) {
            std::cerr << "after " << events_sent << " events: " << failure.text().toStdString() << '\n';
        }
    }

private:
    bool chance(int percent) { return std::uniform_int_distribution(0, 99)(random_) < percent; }

    template <class T>
    const T& pick(const std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    }

    static QWidget* target()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return QApplication::activeWindow();
    }

    Step key()
    {
        static const std::vector<KeySym> keys{
            XK_0,     XK_1,         XK_2,      XK_3,     XK_4,        XK_5,      XK_0,    XK_1,
            XK_2,     XK_3,         XK_6,      XK_9,     XK_Return,   XK_Return, XK_Tab,  XK_Escape,
            XK_Up,    XK_Down,      XK_Left,   XK_Right, XK_Prior,    XK_Next,   XK_Home, XK_End,
            XK_space, XK_BackSpace, XK_Delete, XK_minus, XK_comma,    XK_a,      XK_e,    XK_n,
            XK_s,     XK_x,         XK_F1,     XK_F5,    XK_KP_Enter, XK_Insert};
        // Esc leaves a window, and from the start menu the program: now and then only, or nothing is reached.
        if (chance(2))
            return {.key = XK_Escape};
        if (chance(8))
            return {.key = static_cast<KeySym>(XK_a + std::uniform_int_distribution(0, 25)(random_)),
                    .with_alt = true};
        return {.key = pick(keys), .with_shift = chance(3)};
    }

    /// A file dialog takes a path in the temporary drive, or is cancelled: the keys would reach every folder.
    std::vector<Step> choose_in(QFileDialog& dialog)
    {
        if (chance(50)) {
            const QString drive = QDir::homePath();
            dialog.setDirectory(drive);
            dialog.selectFile(dialog.fileMode() == QFileDialog::Directory ? drive : drive + "/gewaehlt.xml");
            static_cast<QDialog&>(dialog).done(QDialog::Accepted);
        } else {
            static_cast<QDialog&>(dialog).done(QDialog::Rejected);
        }
        return {};
    }

    /// The focus is where the desk types results: the grid of a round, or the set-entry pop-up.
    static bool entering_results()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (QString(focus->metaObject()->className()) == "ResultsGrid" ||
                         focus->window()->objectName() == QString::fromUtf8("10er_sätze_inp"));
    }

    /// What the desk types for one game: a set score, or the sets one by one, then Enter.
    std::vector<Step> a_result()
    {
        static const std::vector<QByteArray> entries{"31",          "13",       "30",    "23",
                                                     "32",          "21",       "00",    "8,-7,12,9",
                                                     "-5,-9,11,-3", "11,-13,9", "7,7,7", "4,-4,4,-4,9"};
        std::vector<Step> steps;
        for (const char c : pick(entries))
            steps.push_back({.key = c == ',' ? KeySym{XK_comma} : c == '-' ? KeySym{XK_minus} : KeySym(c)});
        steps.push_back({.key = chance(85) ? KeySym{XK_Return} : KeySym{XK_Tab}});
        return steps;
    }

    /// A click on any control but the one named.
    Step click(QWidget* window, const QString& but = {})
    {
        // Buttons and lists are what a person aims at; the rest is hit now and then.
        const bool aimed = chance(60);
        std::vector<QWidget*> candidates;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() && child->isEnabled() && child->width() > 2 && child->height() > 2 &&
                child->objectName() != but &&
                (!aimed || qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractItemView*>(child)))
                candidates.push_back(child);
        QWidget* widget = candidates.empty() ? window : pick(candidates);
        const QPoint at(std::uniform_int_distribution(1, widget->width() - 2)(random_),
                        std::uniform_int_distribution(1, widget->height() - 2)(random_));
        note(widget, QString("click at %1,%2").arg(at.x()).arg(at.y()));
        return {.at = widget->mapToGlobal(at), .button = chance(10) ? 3u : 1u, .twice = chance(6)};
    }

    std::mt19937 random_;
    const Arbeitsordner& ordner_;
    long planned_ = 0;
    long without_window_ = 0;
    std::map<QString, int> seen_;
    bool failed_ = false;
};

/// Types and clicks through the X server, as a person would: the program gets them as its own input.
class Hands {
public:
    Hands() : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            throw std::runtime_error("no X display");
    }
    ~Hands() { XCloseDisplay(display_); }
    Q_DISABLE_COPY_MOVE(Hands)

    void perform(const Step& step)
    {
        if (step.key != NoSymbol) {
            if (step.with_alt)
                press(XK_Alt_L, true);
            if (step.with_shift)
                press(XK_Shift_L, true);
            press(step.key, true);
            press(step.key, false);
            if (step.with_shift)
                press(XK_Shift_L, false);
            if (step.with_alt)
                press(XK_Alt_L, false);
        } else {
            XTestFakeMotionEvent(display_, -1, step.at.x(), step.at.y(), CurrentTime);
            for (int i = 0; i < (step.twice ? 2 : 1); ++i) {
                XTestFakeButtonEvent(display_, step.button, True, CurrentTime);
                XTestFakeButtonEvent(display_, step.button, False, CurrentTime);
            }
        }
        XFlush(display_);
    }

private:
    void press(KeySym key, bool down)
    {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), down ? True : False, CurrentTime);
    }

    Display* display_;
};

} // namespace

int main(int argc, char* argv[])
{
    const long events = argc > 1 ? std::stol(argv[1]) : 10'000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : 1;

    const QTemporaryDir drive;
    qputenv("HOME", QFile::encodeName(drive.path()));
    qputenv("TMPDIR", QFile::encodeName(drive.path()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QDir::setCurrent(drive.path()); // Where a dialog begins.
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    apply_look(application);
    type_ahead::take_keys();

    const QString folder = drive.filePath("turnier");
    files::make_folder(folder);
    prepare_tournament(folder, drive.path());
    report::replace_printer([&] { return drive.filePath("printed.pdf"); });
    replace_system_opener([](const QString&) { return true; });

    const Arbeitsordner ordner(folder);
    Planner planner(seed, ordner);
    int runs = 1;

    // The program's thread plans a step whenever the last one is done; the hands carry it out.
    std::mutex lock;
    std::condition_variable planned;
    std::vector<Step> next;
    QTimer planning;
    QObject::connect(&planning, &QTimer::timeout, [&] {
        if (finished) {
            // Wherever the program stands now: the tables on disk are all there is to judge.
            planner.check();
            for (const auto& [name, count] : planner.seen())
                std::cout << "  " << count << " events in " << name.toStdString() << '\n';
            std::cout << progress(ordner).toStdString() << '\n'
                      << events_sent << " events in " << runs << " runs of the program, seed " << seed << ": "
                      << (planner.failed() ? "FAULTS FOUND" : "no fault") << std::endl;
            std::_Exit(planner.failed() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        const std::scoped_lock held(lock);
        if (next.empty() && !(next = planner.plan()).empty())
            planned.notify_one();
    });
    planning.start(5);

    std::thread hands_at_work([&] {
        Hands hands;
        while (events_sent < events) {
            std::unique_lock held(lock);
            if (!planned.wait_for(held, std::chrono::seconds(30), [&] { return !next.empty(); })) {
                const std::scoped_lock noted(last_event_lock);
                std::cerr << "HANG after " << events_sent << " events, the last: " << last_event << '\n';
                std::abort();
            }
            const std::vector<Step> steps = std::exchange(next, {});
            held.unlock();
            for (const Step& step : steps)
                hands.perform(step);
            events_sent += static_cast<long>(steps.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        finished = true;
    });
    hands_at_work.detach();

    for (;; ++runs) {
        // A tournament that was deleted at the desk gives the keys nothing to work on.
        if (ordner.ch_Ak_ausw().empty()) {
            for (const QString& name : files::names_in(folder))
                files::remove(ordner.path_of(name));
            prepare_tournament(folder, drive.path());
        }
        if (run_program(folder, drive.path()) != 0)
            std::cerr << "a run ended with a failure\n";
        QApplication::processEvents();
    }
}
