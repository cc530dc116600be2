// Types results as a fast desk does, 10 to 50 ms a key, through the X server into a whole run of the
// program: slips scanned and their sets typed straight on, refused slips, a second slip or a foreign one
// scanned into an open set entry, questions answered ahead, set entries in one stream, Alt keys among
// them, with the window manager stalled now and then and the results display's folder up, gone or held.
// It keeps a model of what each game must hold, and after every case compares the round table with it.
// Usage: typist [scanner|keyboard] [KEYS [SEED]]; scripts/typist builds and runs it.
#include "app_shell/ui/program.h"
#include "data_store/desk.h"
#include "data_store/structur_pruef.h"
#include "platform_adapters/files.h"
#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/other_programs.h"
#include "platform_adapters/ui/type_ahead.h"
#include "tests/support/sample_data.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig";
}

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int games_in_round = 32;

/// What the program shows, as the program's thread sees it every few milliseconds.
struct Seen {
    QString window; ///< The window that takes keys.
    QString focus;  ///< The control with the focus in it.
    QPoint button;  ///< Where the start menu's button to the main window is.
    int display_boxes = 0;
    int most_display_boxes = 0;
    double shortest_box_s = 1e9; ///< How long the display boxes that have closed stood, at the least.
    long looks = 0; ///< How often the program has looked; it stands still while the server is grabbed.
};

std::mutex seen_lock;
Seen seen;

Seen seen_now()
{
    const std::scoped_lock lock(seen_lock);
    return seen;
}

/// One key, or a stall of the window manager that begins now and lasts while the keys go on.
struct Step {
    KeySym key = NoSymbol;
    bool alt = false;
    int stall_ms = 0;
};

QString letters(int number)
{
    QString code;
    for (const QChar digit : QString::number(number))
        code += QChar(u'A' + (digit.unicode() - u'0'));
    return code;
}

QString slip(int spiel)
{
    return "#A" + letters(spiel) + "-B";
}

/// A result and the text that the desk types for it.
struct Result {
    std::vector<Satz> saetze;
    QString text;

    int saetze_score() const
    {
        int a = 0;
        int b = 0;
        for (const Satz& satz : saetze)
            (satz.a > satz.b ? a : b) += 1;
        return 10 * a + b;
    }
};

Result random_result(std::mt19937& random)
{
    const auto number = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const bool a_wins = number(0, 1) == 0;
    const int lost = number(0, 2);
    std::vector<bool> a_won_set;
    for (int i = 0; i < lost; ++i)
        a_won_set.push_back(!a_wins);
    for (int i = 0; i < 2; ++i)
        a_won_set.push_back(a_wins);
    std::shuffle(a_won_set.begin(), a_won_set.end(), random);
    a_won_set.push_back(a_wins);

    Result result;
    QStringList tokens;
    for (const bool a_won : a_won_set) {
        const int loser = number(0, 3) == 0 ? number(10, 14) : number(0, 9);
        const int winner = std::max(11, loser + 2);
        result.saetze.push_back(a_won ? Satz{winner, loser} : Satz{loser, winner});
        tokens += (a_won ? "" : "-") + QString::number(loser);
    }
    result.text = tokens.join(u',');
    return result;
}

/// What a game must hold.
struct Expected {
    int saetze = 0;
    std::vector<Satz> einzel;
};

class Model {
public:
    Model()
    {
        for (int spiel = 1; spiel <= games_in_round; ++spiel)
            games_[spiel] = {};
    }

    void stored(int spiel, const Result& result)
    {
        games_[spiel] = {result.saetze_score(), result.saetze};
        touched.insert(spiel);
    }
    void reset(int spiel) { games_[spiel].saetze = 0; } ///< The single sets stay.
    const Expected& of(int spiel) const { return games_.at(spiel); }
    bool has_sets(int spiel) const
    {
        return games_.at(spiel).saetze != 0 && !games_.at(spiel).einzel.empty();
    }

    std::set<int> touched; ///< The games typed since this was last emptied.

private:
    std::map<int, Expected> games_;
};

/// The keys of the cases, built on the hands' thread.
class Plan {
public:
    explicit Plan(unsigned seed) : random_(seed) {}

    int number(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    void type(const QString& text)
    {
        for (const QChar c : text)
            steps.push_back({.key = keysym_of(c)});
    }
    void alt(char letter) { steps.push_back({.key = static_cast<KeySym>(letter), .alt = true}); }
    void stall(int ms) { steps.push_back({.stall_ms = ms}); }

    Result entry(int spiel, Model& model)
    {
        Result result = random_result(random_);
        type(slip(spiel) + "\n" + result.text + "\n");
        model.stored(spiel, result);
        return result;
    }

    std::vector<Step> steps;
    std::mt19937 random_;

private:
    static KeySym keysym_of(QChar c)
    {
        switch (c.unicode()) {
        case u'\n':
            return XK_Return;
        case u'\t':
            return XK_Tab;
        case u'>':
            return XK_Right;
        case u'~':
            return XK_Delete;
        case u',':
            return XK_comma;
        case u'-':
            return XK_minus;
        case u'#':
            return XK_numbersign;
        case u'/':
            return XK_slash;
        default:
            return static_cast<KeySym>(c.unicode());
        }
    }
};

/// Types through the X server, as a person would; stalls the window manager by its process.
class Hands {
public:
    Hands(unsigned seed) : display_(XOpenDisplay(nullptr)), random_(seed)
    {
        if (!display_)
            throw std::runtime_error("no X display");
        if (const char* pid = std::getenv("WINDOW_MANAGER_PID"))
            window_manager_ = std::stoi(pid);
    }
    ~Hands() { XCloseDisplay(display_); }
    Q_DISABLE_COPY_MOVE(Hands)

    /// Whether there is a window manager, and it still runs.
    bool can_stall() const { return window_manager_ > 0 && kill(window_manager_, 0) == 0; }

    void click(QPoint at)
    {
        XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    /// Returns the number of keys typed.
    int perform(const std::vector<Step>& steps)
    {
        int keys = 0;
        for (const Step& step : steps) {
            if (step.stall_ms > 0) {
                stall(step.stall_ms);
                continue;
            }
            const KeyCode code = XKeysymToKeycode(display_, step.key);
            const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != step.key;
            if (step.alt)
                press(XK_Alt_L, true);
            if (shifted)
                press(XK_Shift_L, true);
            // A keyboard gives each key the time it was typed. A fake key takes the time at which the server
            // makes it, and the keys that wait while the server is held would all share one. Qt takes the
            // press of a key that shares its time with the key's release for one that the key repeats.
            XTestFakeKeyEvent(display_, code, True, 1);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
            if (shifted)
                press(XK_Shift_L, false);
            if (step.alt)
                press(XK_Alt_L, false);
            XFlush(display_);
            ++keys;
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution(10, 50)(random_)));
        }
        // The server has made every key once it answers.
        XSync(display_, False);
        return keys;
    }

private:
    void press(KeySym key, bool down)
    {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), down ? True : False, CurrentTime);
    }

    void stall(int ms)
    {
        if (window_manager_ <= 0)
            return;
        kill(window_manager_, SIGSTOP);
        std::thread([pid = window_manager_, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            kill(pid, SIGCONT);
        }).detach();
    }

    Display* display_;
    std::mt19937 random_;
    pid_t window_manager_ = 0;
};

/// Ends the run, and never with the window manager stalled.
[[noreturn]] void finish(int status)
{
    if (const char* pid = std::getenv("WINDOW_MANAGER_PID"))
        kill(std::stoi(pid), SIGCONT);
    std::_Exit(status);
}

enum class DisplayFolder { up, gone, held };

const char* name_of(DisplayFolder display)
{
    return display == DisplayFolder::up ? "up" : display == DisplayFolder::gone ? "gone" : "held";
}

/// Puts the display folder in the state wanted: there, replaced by a file, or with a folder standing at the
/// round table's copy, as a display program that holds the file does.
void set_display(const QString& drive, DisplayFolder state)
{
    const QString folder = QDir(drive).filePath("EXTERNE_v_ERGEBNISANZEIGE/CH-TURNIER");
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    if (state == DisplayFolder::gone) {
        QFile file(folder);
        (void)file.open(QIODevice::WriteOnly);
        return;
    }
    QDir().mkpath(folder);
    if (state == DisplayFolder::held)
        QDir().mkpath(folder + "/Ext_Herren_ru01.dbf");
}

bool wait_until(const std::function<bool(const Seen&)>& condition, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (condition(seen_now()))
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

/// The program has taken in the keys: no set entry or question open, and the focus where the next slip or
/// score goes, for a while.
bool settled(bool scanner)
{
    // A window manager that is stalled while it holds the server grabbed holds the keys and the program
    // with it: what the program last saw must come after the server has taken every key typed.
    const long looked = seen_now().looks;
    const auto quiet = [scanner, looked](const Seen& now) {
        return now.looks > looked + 1 && now.window == "Form_Start" &&
               now.focus == (scanner ? "Txt_BarCode" : "Grid1");
    };
    const auto end = Clock::now() + 20s;
    while (Clock::now() < end) {
        if (wait_until(quiet, 1s)) {
            std::this_thread::sleep_for(700ms);
            if (quiet(seen_now()))
                return true;
        }
    }
    return false;
}

struct Tally {
    int keys = 0;
    int right = 0;
    int wrong = 0;
    int missing = 0;
};

/// Compares the round table with the model: the games typed, and all the others, which must be as they were.
void compare(const Arbeitsordner& ordner, const Model& model, Tally& tally, const QString& what, bool all)
{
    for (const Spiel& spiel : ordner.runde("Herren", 1)) {
        if (spiel.spiel == 0)
            continue;
        const Expected& expected = model.of(spiel.spiel);
        std::vector<Satz> stored;
        for (const auto& satz : spiel.satz)
            if (satz)
                stored.push_back(*satz);
        const bool sets_agree = expected.einzel.empty() || stored == expected.einzel;
        const bool typed = all || model.touched.contains(spiel.spiel);
        if (spiel.saetze == expected.saetze && sets_agree) {
            tally.right += typed ? 1 : 0;
        } else if (spiel.saetze == 0 && expected.saetze != 0) {
            ++tally.missing;
            std::cerr << what.toStdString() << ": game " << spiel.spiel << " missing, wanted "
                      << expected.saetze << '\n';
        } else {
            ++tally.wrong;
            const auto sets = [](const std::vector<Satz>& saetze) {
                std::string text;
                for (const Satz& satz : saetze)
                    text += ' ' + std::to_string(satz.a) + ':' + std::to_string(satz.b);
                return text;
            };
            std::cerr << what.toStdString() << ": game " << spiel.spiel << " holds " << spiel.saetze << " ("
                      << sets(stored) << " ), wanted " << expected.saetze << " (" << sets(expected.einzel)
                      << " )\n";
        }
    }
}

/// The cases of the issue, each at its moments.
void plan_case(Plan& plan, Model& model, const QString& name, bool scanner, int& next_game)
{
    // A slip names its game; Enter in the grid moves on to the next one, and stays on the last.
    const auto game = [&] {
        return next_game = scanner ? next_game % games_in_round + 1 : std::min(next_game + 1, games_in_round);
    };
    if (!scanner) {
        // Two set entries in one stream: the pop-up, its sets, Enter; Enter confirms and moves on.
        for (int i = 0; i < 2; ++i) {
            Result result = random_result(plan.random_);
            plan.type(">" + result.text + "\n");
            model.stored(game(), result);
            if (name == "stream" && i == 0)
                plan.stall(plan.number(400, 1400));
            plan.type("\n");
        }
        if (name == "alt") {
            // Alt+A behind a set entry, back with Alt+E, and the class opened again with Enter.
            Result result = random_result(plan.random_);
            plan.type(">" + result.text + "\n");
            model.stored(game(), result);
            plan.alt('a');
            plan.alt('e');
            plan.type("\n");
            // The class opens at its first open game, or at the first game when none is open.
            next_game = 0;
            for (int spiel = 1; spiel <= games_in_round && model.of(spiel).saetze != 0; ++spiel)
                next_game = spiel;
            if (next_game == games_in_round)
                next_game = 0;
        }
        return;
    }
    if (name == "plain") {
        plan.entry(game(), model);
        plan.entry(game(), model);
    } else if (name == "refused") {
        // A slip whose game the round lacks, its sets typed at once, then the next slip.
        plan.type(slip(99) + "\n" + random_result(plan.random_).text + "\n");
        plan.entry(game(), model);
    } else if (name == "second slip") {
        const int first = game();
        plan.type(slip(first) + "\n" + random_result(plan.random_).text.left(3));
        plan.entry(game(), model);
    } else if (name == "foreign slip") {
        // A slip of another format scanned into an open set entry is refused beside it, the sets go on, and
        // the pop-up closes while the refusal still stands: the next slip must find the scanner field.
        const int spiel = game();
        Result result = random_result(plan.random_);
        const qsizetype cut = result.text.indexOf(u',') + 1;
        plan.type(slip(spiel) + "\n" + result.text.left(cut) + "KABCDEFG\n" + result.text.mid(cut) + "\n");
        model.stored(spiel, result);
        plan.entry(game(), model);
    } else if (name == "question") {
        // A game with its sets: the entry emptied, Enter asks for the reset, No typed ahead twice.
        int spiel = game();
        if (!model.has_sets(spiel))
            plan.entry(spiel, model);
        Result result = random_result(plan.random_);
        plan.type(slip(spiel) + "\n~\n");
        if (plan.number(0, 1) == 0)
            plan.stall(800);
        plan.type("n\nn" + result.text + "\n");
        model.stored(spiel, result);
    } else if (name == "stream") {
        plan.entry(game(), model);
        plan.stall(plan.number(400, 1400));
        plan.entry(game(), model);
    } else if (name == "long stall") {
        const int spiel = game();
        Result result = random_result(plan.random_);
        plan.type(slip(spiel) + "\n");
        plan.stall(plan.number(1600, 2000));
        plan.type(result.text + "\n");
        model.stored(spiel, result);
    } else if (name == "alt") {
        plan.entry(game(), model);
        plan.alt('a');
        plan.alt('e');
        plan.entry(game(), model);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const bool scanner = argc <= 1 || std::string(argv[1]) != "keyboard";
    const long wanted_keys = argc > 2 ? std::stol(argv[2]) : 0;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1;

    const QTemporaryDir drive;
    qputenv("HOME", QFile::encodeName(drive.path()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    apply_look(application);
    type_ahead::take_keys();

    const QString folder = drive.filePath("turnier");
    files::make_folder(folder);
    {
        Desk desk(folder, drive.path(), [](const QString&) {});
        for (const Failure& failure : arbeitsordner_vorbereiten(desk.ordner))
            throw failure;
        add_sample_class(desk.ordner, "Herren", 2 * games_in_round);
        add_sample_round(desk.ordner, "Herren");
    }
    replace_system_opener([](const QString&) { return true; });
    const Arbeitsordner ordner(folder);

    std::map<const QMessageBox*, Clock::time_point> boxes;
    QTimer watching;
    QObject::connect(&watching, &QTimer::timeout, [&] {
        Seen now;
        {
            const std::scoped_lock lock(seen_lock);
            now = seen;
        }
        const QWidget* window = type_ahead::key_window();
        now.window = window ? window->objectName() : QString();
        const QWidget* focus = window ? window->focusWidget() : nullptr;
        now.focus = focus ? focus->objectName() : QString();
        now.display_boxes = 0;
        std::map<const QMessageBox*, Clock::time_point> standing;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (const auto* box = qobject_cast<QMessageBox*>(top);
                box && box->isVisible() && box->windowTitle() == "Extern-Anzeige") {
                ++now.display_boxes;
                standing[box] = boxes.contains(box) ? boxes[box] : Clock::now();
            }
            if (top->objectName() == "Form_Start" && top->isVisible())
                if (const auto* button = top->findChild<QWidget*>(scanner ? "Cmd_Hpt_BarCode" : "Cmd_Hpt"))
                    now.button = button->mapToGlobal(button->rect().center());
        }
        for (const auto& [box, since] : boxes)
            if (!standing.contains(box))
                now.shortest_box_s =
                    std::min(now.shortest_box_s, std::chrono::duration<double>(Clock::now() - since).count());
        boxes = std::move(standing);
        now.most_display_boxes = std::max(now.most_display_boxes, now.display_boxes);
        ++now.looks;
        const std::scoped_lock lock(seen_lock);
        seen = now;
    });
    watching.start(5);

    std::atomic<int> failures{0};
    std::thread desk_at_work([&] {
        Hands hands(seed);
        Plan plan(seed);
        Model model;
        int next_game = 0;
        if (!wait_until([](const Seen& now) { return !now.button.isNull(); }, 20s)) {
            std::cerr << "no start menu\n";
            finish(EXIT_FAILURE);
        }
        std::this_thread::sleep_for(500ms);
        hands.click(seen_now().button);
        if (!wait_until([](const Seen& now) { return now.window == "Form_Start" && now.focus == "List1"; },
                        20s)) {
            std::cerr << "no main window\n";
            finish(EXIT_FAILURE);
        }
        if (!scanner) {
            hands.perform({{.key = XK_Return}});
            settled(false);
        } else {
            settled(true);
        }

        int cases_run = 0;
        bool window_manager_gone = false;
        const auto run = [&](const QString& name, DisplayFolder display, bool report) {
            if (!window_manager_gone && std::getenv("WINDOW_MANAGER_PID") && !hands.can_stall()) {
                window_manager_gone = true;
                std::cout << "the window manager ended before case " << cases_run + 1 << std::endl;
            }
            ++cases_run;
            set_display(drive.path(), display);
            plan.steps.clear();
            plan_case(plan, model, name, scanner, next_game);
            const bool held_stall =
                std::ranges::any_of(plan.steps, [](const Step& s) { return s.stall_ms > 0; });
            if (held_stall && !hands.can_stall())
                std::cerr << "no window manager to stall\n";
            {
                const std::scoped_lock lock(seen_lock);
                seen.most_display_boxes = 0;
                seen.shortest_box_s = 1e9;
            }
            Tally tally;
            tally.keys = hands.perform(plan.steps);
            if (!settled(scanner))
                std::cerr << name.toStdString() << ": the program did not settle, window "
                          << seen_now().window.toStdString() << " focus " << seen_now().focus.toStdString()
                          << '\n';
            // The boxes of the last copies stand their time.
            std::this_thread::sleep_for(display == DisplayFolder::up ? 0ms : 3500ms);
            compare(ordner, model, tally, name, false);
            model.touched.clear();
            failures += tally.wrong + tally.missing;
            const Seen now = seen_now();
            if (report)
                std::cout << (scanner ? "scanner  " : "keyboard ") << name.leftJustified(12).toStdString()
                          << " display " << std::string(name_of(display)) << ": " << tally.keys
                          << " keys, games " << tally.right << " right, " << tally.wrong << " wrong, "
                          << tally.missing << " missing; display boxes at once at most "
                          << now.most_display_boxes << ", shortest stood "
                          << (now.shortest_box_s < 1e8 ? QString::number(now.shortest_box_s, 'f', 2) + " s"
                                                       : QString("-"))
                                 .toStdString()
                          << std::endl;
            return tally;
        };

        QStringList cases = scanner ? QStringList{"plain",    "refused", "second slip", "foreign slip",
                                                  "question", "stream",  "long stall",  "alt"}
                                    : QStringList{"stream", "alt"};
        if (const char* only = std::getenv("TYPIST_CASES"))
            cases = QString(only).split(u';');
        for (const QString& name : cases)
            for (const DisplayFolder display : {DisplayFolder::up, DisplayFolder::gone, DisplayFolder::held})
                run(name, display, true);

        // The random run: the cases in any order, now and then with the display changed.
        DisplayFolder display = DisplayFolder::up;
        int rounds = 0;
        Tally random_cases;
        std::map<QString, Tally> by_case;
        while (random_cases.keys < wanted_keys) {
            if (plan.number(0, 9) == 0)
                display = static_cast<DisplayFolder>(plan.number(0, 2));
            const QString name = cases[plan.number(0, static_cast<int>(cases.size()) - 1)];
            const Tally tally = run(name, display, false);
            for (Tally* sum : {&random_cases, &by_case[name]}) {
                sum->keys += tally.keys;
                sum->right += tally.right;
                sum->wrong += tally.wrong;
                sum->missing += tally.missing;
            }
            ++rounds;
        }
        if (wanted_keys > 0) {
            Tally overall;
            compare(ordner, model, overall, "random run", true);
            std::cout << "random run: " << random_cases.keys << " keys in " << rounds
                      << " cases, games typed " << random_cases.right << " right, " << random_cases.wrong
                      << " wrong, " << random_cases.missing << " missing; at its end the round holds "
                      << overall.right << " games right, " << overall.wrong << " wrong, " << overall.missing
                      << " missing" << std::endl;
            failures += overall.wrong + overall.missing;
            for (const auto& [name, sum] : by_case)
                std::cout << "  of them " << name.leftJustified(12).toStdString() << ": " << sum.keys
                          << " keys, games " << sum.right << " right, " << sum.wrong << " wrong, "
                          << sum.missing << " missing" << std::endl;
        }
        std::cout << (failures == 0 ? "no fault" : "FAULTS FOUND") << std::endl;
        finish(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    });
    desk_at_work.detach();

    run_program(folder, drive.path());
    std::cerr << "the program ended before the desk was done\n";
    return EXIT_FAILURE;
}
