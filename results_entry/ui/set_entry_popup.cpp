/*
 * Takes the sets of one game as text and hands the game with its new result to the store callback.
 * Typed keys go straight into the field, while the number block, the negation and the transfer set
 * its text through show_entry(). The winner switch runs alongside: a winner read from the text
 * reaches it through announce(), and a change made there by hand comes back through swap_sets().
 * transfer() shows what was understood, then either reports an objection and stays open, or stores
 * and closes. An event filter in front of the field takes slip codes and Enter before the field
 * sees them.
 */
#include "results_entry/ui/set_entry_popup.h"

#include "data_store/teilnehmer.h"
#include "platform_adapters/ui/text_field.h"
#include "platform_adapters/ui/type_ahead.h"
#include "platform_adapters/ui/widgets.h"
#include "results_entry/satzeingabe.h"
#include "results_entry/ui/help_windows.h"
#include "results_entry/ui/number_block.h"
#include "results_entry/ui/scanner_input.h"
#include "results_entry/ui/winner_switch.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>

namespace {

// The longest text the desk can enter, in characters. show_entry() lifts the field's own limit
// above it for longer text that the program sets.
constexpr int entry_length = 28;

} // namespace

// The parts are built from spiel_ because the parameter has already been moved from. This relies
// on spiel_ being declared before winner_ in the class.
SetEntryPopup::SetEntryPopup(Spiel spiel, Zaehlweise zaehlweise, Store store, QWidget* parent)
    : Window("Form_Ergebniseingabe", "genaue Satz Eingabe", Frame::with_close_box, parent),
      spiel_(std::move(spiel)), zaehlweise_(zaehlweise), store_(std::move(store)),
      winner_(new WinnerSwitch(spiel_, zaehlweise.gewinnsaetze)),
      swap_sets_(named<QCheckBox>("Chk_Tauschen_EA", "Sätze mit tauschen")),
      entry_(new TextField("Ergebnis", entry_length)), points_(make_label("Lbl_Punkte", {}, Role::hint))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    set_content(this, column({make_upper_part(), make_lower_part()}));
    setFixedSize(sizeHint());
    fit_to_screen(size());

    // The filter sees each key before the field does, which lets a slip's code be kept out of the
    // text.
    entry_->installEventFilter(this);
    // The points belong to the text they were worked out from, so a change of the text removes
    // them.
    connect(entry_, &TextField::textChanged, points_, &QLabel::clear);
    connect(qApp, &QApplication::applicationStateChanged, this, &SetEntryPopup::cancel_when_left);
    // The present result comes up selected, so that the first key typed replaces it. Selecting has
    // to come second, since setting the text drops a selection.
    show_entry(eingabetext(spiel_));
    entry_->selectAll();
}

QWidget* SetEntryPopup::make_upper_part()
{
    QLabel* help =
        with_tooltip(make_picture("Image1", "help0"), "Klicken für eine kurze Erklärung zur Eingabe.");
    on_left_click(help, [this] {
        // The help closes as soon as it loses the focus, and the window manager may then pass the focus
        // through the pop-up to the other program. Only when the desk works in the pop-up again does
        // leaving it cancel the entry.
        leaving_cancels_ = false;
        // The filter goes on the whole application because the next key or click may land on any
        // widget of the pop-up, not just on the entry field. eventFilter() removes it again.
        qApp->installEventFilter(this);
        show_set_entry_help(this);
    });
    swap_sets_->setChecked(true);
    swap_sets_->setToolTip("Wenn der Sieger gewechselt wird, soll dann auch das Einzelergebnis wechseln. "
                           "(Aus 8,7,9 wird -8,-7,-9)");
    // With Tab focus only, a click on the box leaves the focus in the entry field.
    swap_sets_->setFocusPolicy(Qt::TabFocus);
    connect(winner_, &WinnerSwitch::switched, this, &SetEntryPopup::swap_sets);

    auto* title = row({make_label("Label2", "Spiel:", Role::title),
                       make_label("Text1", QString::number(spiel_.spiel), Role::title), Stretch(), help});
    return make_panel("Cont_oben", column({title, winner_, row({Stretch(), swap_sets_})}));
}

QWidget* SetEntryPopup::make_lower_part()
{
    entry_->setToolTip("z.B:  Sätze 3:1  =  8,6,-5,9");
    QLabel* label = with_tooltip(make_label("TxtErgebnis", "Eingabe der Sätze"), "zB:  8,-7,12,-5,9");
    return make_panel("Cont_unten", column({row({label, {entry_, 1}}), points_,
                                            row({{make_number_block(), 1}, {make_buttons(), 1}})}));
}

QWidget* SetEntryPopup::make_number_block()
{
    auto* block = new NumberBlock;
    connect(block, &NumberBlock::digit_pressed, this, [this](const QString& value) {
        // A digit that would make the text longer than the limit is dropped whole, not cut off, so
        // the field keeps its last complete entry. The winner is looked for only after a digit was
        // accepted.
        if (const QString text = mit_ziffer(entry_->text(), value); text.size() <= entry_length) {
            show_entry(text);
            detect_winner();
        }
    });
    // In a full field the cut removes the comma just added: 28 characters plus a comma are 29, and
    // the first 28 stay.
    connect(block, &NumberBlock::comma_pressed, this,
            [this] { show_entry((entry_text() + ',').left(entry_->maxLength())); });
    // The minus key adds no sign, it only brings up the hint. The hint is found by its object
    // name, which must stay the one given in make_minus_hint().
    connect(block, &NumberBlock::minus_pressed, this, [this] { findChild<QWidget*>("Info_Minus")->show(); });
    // Enter on the number block only previews the points; Enter on the keyboard transfers the
    // entry.
    connect(block, &NumberBlock::enter_pressed, this, &SetEntryPopup::show_points);
    return block;
}

QLayout* SetEntryPopup::make_buttons()
{
    auto* transfer = new Button("Cmd_input", "in Tabelle übertragen",
                                {.tooltip = "Eingabe in Tabelle eintragen.", .role = Role::primary});
    auto* clear = new Button("Cmd_Clear", "Clear", {.tooltip = "Eingabe löschen."});
    auto* cancel = new Button("Cmd_Abbruch", "Abbr.");
    transfer->setMinimumHeight(42);
    on_click(transfer, this, &SetEntryPopup::transfer);
    on_click(clear, this, [this] {
        // The empty text also brings the field's limit back to entry_length. The winner switch
        // keeps its sets.
        show_entry({});
        show_swapped(false);
    });
    on_click(cancel, this, &QDialog::reject);
    return column({transfer, row({clear, cancel}), Stretch(), make_minus_hint()});
}

QWidget* SetEntryPopup::make_minus_hint()
{
    auto* close = new Button("Cmd_Schliessen", "Schiessen");
    QLabel* text = make_paragraph(
        "Lbl_Minus", "Minus-Taste nicht benötigt ! Bitte statt dessen Rechte-Maus-Taste benutzen.");
    QWidget* hint = make_panel("Info_Minus", column({text, close}));
    set_fill(hint, Fill::yellow);
    // The constructor fixes the window's size while the hint is hidden, so its room has to be
    // counted in by then.
    keep_room_when_hidden(hint);
    hint->hide();
    close->setFocusPolicy(Qt::TabFocus);
    on_click(close, hint, &QWidget::hide);
    return hint;
}

QString SetEntryPopup::entry_text() const
{
    return entry_->text().trimmed();
}

// The limit is set before the text, because the field would cut a longer text to its old limit. A
// text of 30 characters raises the limit to 30, and the next one of 28 or fewer brings it back to
// 28.
void SetEntryPopup::show_entry(const QString& text)
{
    // Signs and commas that we add must not push the last set's digits out of the field.
    entry_->setMaxLength(std::max(entry_length, static_cast<int>(text.size())));
    entry_->setText(text);
    entry_->setFocus();
}

// Pink marks an entry whose signs were turned by a change of winner. The flag is kept so that
// swap_sets() can turn the mark over again.
void SetEntryPopup::show_swapped(bool swapped)
{
    swapped_ = swapped;
    set_fill(entry_, swapped ? Fill::pink : Fill::plain);
}

// Runs the same conversion as transfer(), but with an empty stand in place of the switch's, and
// stores nothing. An objection is not reported here; the sets that come back are listed as they
// are.
void SetEntryPopup::show_points()
{
    QStringList points;
    for (const Satz& satz : uebertragen(entry_text(), {}, zaehlweise_).saetze)
        points += QString("%1:%2").arg(satz.a).arg(satz.b);
    points_->setText(points.join("   "));
}

// Answers a change of winner made by hand. The switch has already set the sets won on both sides,
// so only the signs in the text are turned and no winner is looked for.
void SetEntryPopup::swap_sets(bool to_a)
{
    // The click on the switch took the focus, so it goes back to the field even when the sets are
    // not to be swapped.
    entry_->setFocus();
    if (!swap_sets_->isChecked())
        return;
    if (to_a || !entry_text().isEmpty())
        show_swapped(!swapped_);
    show_entry(negiert(entry_text()));
}

// When the text yields no stand, announce() gets an empty value and the switch stays as it is.
void SetEntryPopup::detect_winner()
{
    announce(gew_wechsel(entry_text(), zaehlweise_.gewinnsaetze));
}

// Setting the switch from here does not emit its switched signal, which only a click does.
// Otherwise each detected winner would negate the entry through swap_sets().
void SetEntryPopup::announce(std::optional<Stand> stand)
{
    if (!stand)
        return;
    winner_->show_stand(*stand);
    QApplication::beep();
}

bool SetEntryPopup::eventFilter(QObject* watched, QEvent* event)
{
    const bool is_action = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    // The application-wide filter also receives events of objects that are not widgets, so the
    // type is checked before the cast. Keys and clicks in the help belong to another window and do
    // not count.
    if (!leaving_cancels_ && is_action && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        leaving_cancels_ = true;
        qApp->removeEventFilter(this);
    }
    if (watched != entry_ || event->type() != QEvent::KeyPress)
        return Window::eventFilter(watched, event);

    const auto& key = *static_cast<QKeyEvent*>(event);
    // The slip is asked first: while a code is being read, the key that ends it must not go on to
    // the Enter handling and transfer the entry.
    if (take_slip_key(key))
        return true;
    const bool is_enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // A held Enter key transfers once; its repeats are swallowed. The winner is detected first
    // because transfer() reads the stand from the switch.
    if (is_enter && !key.isAutoRepeat()) {
        detect_winner();
        guarded(this, [this] { transfer(); });
    }
    // Enter is reported as handled in either case, so the dialog does not react to it as well.
    return is_enter;
}

/// A slip's code is told by its first character and never becomes part of the entry. The slip of a game
/// closes the pop-up without storing, so that its own game opens; another one is refused as the scanner
/// field refuses it, and the entry stays as it was.
bool SetEntryPopup::take_slip_key(const QKeyEvent& key)
{
    // Only the first character decides. Once slip_ holds something, every key belongs to the code
    // until the ending key arrives.
    if (slip_.isEmpty() && !may_begin_code(key))
        return false;
    if (!ends_code(key)) {
        // Keys without a printable character, such as Shift, are swallowed but add nothing to the
        // code.
        if (!key.text().isEmpty() && key.text()[0].isPrint())
            slip_ += key.text();
        return true;
    }
    // slip_ is emptied before the code is judged, so the next key starts afresh whether or not
    // this code could be read.
    const auto gelesen = zettel_lesen(std::exchange(slip_, {}).trimmed());
    if (const auto* zettel = std::get_if<Zettel>(&gelesen)) {
        // Set before closing, so that whoever learns of the closing already finds the slip.
        next_slip_ = *zettel;
        reject();
    } else {
        // Beside the main window, so that the box outlives the pop-up.
        const auto& abweisung = std::get<Abweisung>(gelesen);
        message::show_aside(parentWidget(), {.text = abweisung.text, .timeout_ms = abweisung.dauer_ms});
    }
    return true;
}

void SetEntryPopup::transfer()
{
    // With click_ball an empty entry is converted like any other; in the other modes it means
    // closing or resetting the game.
    if (entry_text().isEmpty() && !zaehlweise_.click_ball)
        return transfer_nothing();

    const Uebertragung eingabe = uebertragen(entry_text(), winner_->stand(), zaehlweise_);
    // Text and winner are shown before the objections are looked at, so a message refers to what
    // the field then displays.
    show_entry(eingabe.text);
    announce(eingabe.erkannt);
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe.einwand))
        return show_error(*fehler);
    if (const auto* grenze = std::get_if<ClickBallGrenze>(&eingabe.einwand))
        return show_limit(*grenze);
    // Closing comes after storing: if store_ throws, accept() is not reached.
    store_(mit_saetzen(spiel_, eingabe.saetze));
    accept();
}

// A game that has no result yet closes as if cancelled, without a question. Otherwise the desk is
// asked: declining leaves the pop-up open, agreeing stores the game without sets.
void SetEntryPopup::transfer_nothing()
{
    if (spiel_.saetze == 0 || gespielte_saetze(spiel_).empty())
        return reject();
    entry_->setFocus();
    const QString question =
        "Ergebniseintrag von:  " + satzstand(spiel_.saetze) + "\n\n   auf  0:0  zurücksetzen ?";
    if (!message::ask(this, {.text = question, .icon = message::question}))
        return;
    store_(mit_saetzen(spiel_, {}));
    accept();
}

void SetEntryPopup::show_error(const Eingabefehler& fehler)
{
    const auto padded = [](const Seite& seite) { return seite.name.leftJustified(Teilnehmer::name_width); };
    message::show(this, {.text = "Spiel: " + QString::number(spiel_.spiel) + "   " + padded(spiel_.a) +
                                 " - " + padded(spiel_.b) + "\n\n Eingabe Einzelergebniss fehlerhaft !!\n\n" +
                                 fehler.erklaerung,
                         .title = "ACHTUNG"});
}

void SetEntryPopup::show_limit(ClickBallGrenze grenze)
{
    const QString limit = grenze.negativ
                              ? "Eingabe Satz max = -14  (wegen 14:15 , die 15 wird autom. zugefügt !"
                              : "Eingabe Satz max = 14  (wegen 15:14 , die 15 wird autom. zugefügt !";
    message::show(this, {.text = limit + "\n\nMit Button 'Clear' löschen und Eingabe wiederhohlen !",
                         .title = "Eingabe Fehlerhaft !",
                         .icon = message::question});
}

/// The pop-up is modal, so apart from its own boxes and help only another program can take the focus.
void SetEntryPopup::cancel_when_left(Qt::ApplicationState state)
{
    // While the focus is on its way, the program is inactive only until the window manager has caught up.
    if (state == Qt::ApplicationActive || !leaving_cancels_ || QApplication::activeModalWidget() != this ||
        type_ahead::focus_is_moving())
        return;
    // The pop-up closes first, so the message hangs on the parent window. Once closed it is no
    // longer the active modal widget, and a further change of state cannot cancel it twice.
    reject();
    message::show(parentWidget(),
                  {.text = "EINGABE  ABGEBROCHEN !", .title = "ACHTUNG:", .icon = message::stop});
}
