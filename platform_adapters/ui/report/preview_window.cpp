/*
 * Shows a document in a window of fixed size, with a tool bar above a PageView. Buttons and keys
 * run the same actions on the view, whose changed signal leads back to show_position() to rewrite
 * the page and zoom displays. Printing is left to the callback, which gets this window as the
 * parent for its dialogs.
 */
#include "platform_adapters/ui/report/preview_window.h"

#include "platform_adapters/ui/report/page_view.h"
#include "platform_adapters/ui/widgets.h"

#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

namespace report {
namespace {

QLabel* make_display(const QString& name, const QString& widest_text)
{
    QLabel* label = make_label(name);
    label->setAlignment(Qt::AlignCenter);
    // Room for the widest expected text, so that the tools beside it don't shift as the numbers
    // change.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest_text));
    return label;
}

} // namespace

// For PreviewForm, a screen 800 wide gives 790 and any from 850 up gives 850. The other form takes
// 1022 of 1024, and at most 1160.
QSize preview_size(Preview form, QSize screen)
{
    constexpr int narrow = 850;
    constexpr int wide = 1160;
    const int height = screen.height() - 85;
    if (screen.width() < narrow)
        return {screen.width() - 10, height};
    if (form == Preview::PreviewForm)
        return {narrow, height};
    return {screen.width() < wide ? screen.width() - 2 : wide, height};
}

PreviewWindow::PreviewWindow(Preview form, const Document& document, Print print, QWidget* parent)
    : Window(form == Preview::PreviewForm ? "PreviewForm" : "Preview2_Form", "Vorschau Fenster", Frame::none,
             parent),
      document_(document), print_(std::move(print)), pages_(new PageView(document)),
      page_label_(make_display("Lbl_Seite", "Seite 00 von 00")),
      zoom_label_(make_display("Lbl_Zoom", "Ganze Seite "))
{
    // The tool bar uses the page count and both labels, so these are already made in the
    // initialiser list.
    QLayout* content = column({make_tool_bar(), {pages_, 1}});
    content->setSpacing(0);
    setLayout(content);
    setFixedSize(preview_size(form, screen()->size()));
    // On a second screen this corner isn't (0, 0).
    move(screen()->geometry().topLeft());

    scroll_with_arrows();
    connect(pages_, &PageView::changed, this, &PreviewWindow::show_position);
    // Nothing has changed yet, so the displays are filled once by hand.
    show_position();
}

QLayout* PreviewWindow::make_tool_bar()
{
    auto* print = new Button("Cmd_Drucken", "&Drucken", {.picture = "drucker", .role = Role::primary});
    // Runs inside guarded(): when printing throws, the failure is shown, accept() is skipped and
    // the window stays open.
    on_click(print, this, [this] {
        if (print_(this))
            accept();
    });
    auto* close = new Button("Cmd_Schliessen", "&Schließen", {.picture = "exit"});
    on_click(close, this, &QDialog::reject);
    press_on_escape(close);

    // The current page is looked up at each press, not when the tool is made.
    const auto turn = [this](int pages) {
        return [this, pages] { pages_->show_page(pages_->current_page() + pages); };
    };
    const auto zoom = [this](int steps) { return [this, steps] { pages_->zoom_by(steps); }; };
    // Enough to reach either end from anywhere, because show_page() clamps: of 5 pages, from page
    // 2, -5 leads to 0 and +5 to 4.
    const int all = pages_->page_count();
    QLayout* bar =
        row({print, Stretch(), make_tool("Cmd_Erste", "«", "Erste Seite  (Pos1)", Qt::Key_Home, turn(-all)),
             make_tool("Cmd_Zurueck", "‹", "Vorige Seite  (Bild auf)", Qt::Key_PageUp, turn(-1)), page_label_,
             make_tool("Cmd_Vor", "›", "Nächste Seite  (Bild ab)", Qt::Key_PageDown, turn(1)),
             make_tool("Cmd_Letzte", "»", "Letzte Seite  (Ende)", Qt::Key_End, turn(all)), Stretch(),
             make_tool("Cmd_Kleiner", "–", "Verkleinern  (-)", Qt::Key_Minus, zoom(-1)), zoom_label_,
             make_tool("Cmd_Groesser", "+", "Vergrößern  (+)", Qt::Key_Plus, zoom(1)), Stretch(), close});
    bar->setContentsMargins(QMargins() + spacing::gap);
    return bar;
}

/// A tool has its key and never takes the focus, so Enter goes on meaning "print".
QWidget* PreviewWindow::make_tool(const QString& name, const QString& caption, const QString& tooltip,
                                  Qt::Key key, const std::function<void()>& action)
{
    auto* button = new Button(name, caption, {.tooltip = tooltip, .role = Role::primary});
    button->setFocusPolicy(Qt::NoFocus);
    on_click(button, this, action);
    on_key(key, action);
    return button;
}

void PreviewWindow::on_key(Qt::Key key, const std::function<void()>& action)
{
    // As a child of the window, the shortcut works wherever in it the focus is, and is deleted
    // with it.
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, action);
}

// The view takes no focus and so gets no keys itself; the arrows drive its scroll bars by their
// single steps, which stop at the ends of the range.
void PreviewWindow::scroll_with_arrows()
{
    const auto step = [](QScrollBar* bar, QScrollBar::SliderAction action) {
        return [bar, action] { bar->triggerAction(action); };
    };
    on_key(Qt::Key_Up, step(pages_->verticalScrollBar(), QScrollBar::SliderSingleStepSub));
    on_key(Qt::Key_Down, step(pages_->verticalScrollBar(), QScrollBar::SliderSingleStepAdd));
    on_key(Qt::Key_Left, step(pages_->horizontalScrollBar(), QScrollBar::SliderSingleStepSub));
    on_key(Qt::Key_Right, step(pages_->horizontalScrollBar(), QScrollBar::SliderSingleStepAdd));
}

void PreviewWindow::show_position()
{
    // Indexed by PageView::Zoom, so both must keep the same order and length.
    static const QStringList zoom_names{"Ganze Seite", "Seitenbreite", "150 %", "200 %"};
    // Pages count from 0 inside and from 1 for the user.
    page_label_->setText(
        QString("Seite %1 von %2").arg(pages_->current_page() + 1).arg(pages_->page_count()));
    zoom_label_->setText(zoom_names[pages_->zoom()]);
}

/// There is no close box, but Alt+F4 shall work.
void PreviewWindow::closeEvent(QCloseEvent* event)
{
    // Named directly, so that any handling in Window is passed over; QDialog then rejects, just as
    // the close button does.
    QDialog::closeEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace report
