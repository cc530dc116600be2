#include "results_entry/ui/scanner_input.h"

#include "data_store/desk.h"
#include "platform_adapters/ui/text_field.h"
#include "platform_adapters/ui/type_ahead.h"
#include "platform_adapters/ui/widgets.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr int longest_scan = 40;

} // namespace

bool ends_code(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab;
}

bool may_begin_code(const QKeyEvent& key)
{
    const QString text = key.text();
    return !key.modifiers().testFlag(Qt::AltModifier) && text.size() == 1 && beginnt_zettel(text[0]);
}

ScannerInput::ScannerInput(const Desk& desk, std::function<bool()> user_is_typing)
    : desk_(desk), user_is_typing_(std::move(user_is_typing)),
      field_(new TextField("Txt_BarCode", longest_scan)), focus_timer_(this)
{
    QLabel* marker = with_tooltip(
        make_picture("Shape_BarCode", "barcode1"),
        "Wenn Bar-Code Laser angeschlossen, hier autom. Eingabe des gelesenen Bar-Code vom Schiri-Zettel ! "
        "(getestet mit: Tao Tronics TT-BS003 ca.35€ (Einstellung: German, Code 39 Full Ascii Enable ) und "
        "mit Heron D130 (keine Einstellung nötig, gebraucht ca.40€)");
    setLayout(row(
        {with_tooltip(make_label("Lbl_BarCode", "Bar-Code Eingabe"), "Bitte keine Handeingaben machen !!"),
         field_, marker}));
    field_->setFixedWidth(130);
    field_->setFocusPolicy(Qt::ClickFocus);
    focus_timer_.setObjectName("Timer_BarCode");
    focus_timer_.setSingleShot(true);
    hide();

    on_left_click(marker, [this] {
        field_->clear();
        field_->setFocus();
    });
    connect(&focus_timer_, &QTimer::timeout, this, &ScannerInput::take_focus);
    connect(field_, &TextField::focus_gained, &focus_timer_, &QTimer::stop);
    // Not from within the focus event, since decoding moves the focus. By then a new scan may have begun.
    const auto decode_if_left = [this] {
        if (window()->focusWidget() != field_)
            decode();
    };
    connect(field_, &TextField::focus_left, this, decode_if_left, Qt::QueuedConnection);
}

void ScannerInput::switch_on()
{
    show();
    qApp->installEventFilter(this);
    return_focus(after_opening);
}

void ScannerInput::return_focus(std::chrono::milliseconds delay)
{
    if (isVisible())
        focus_timer_.start(delay);
}

void ScannerInput::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        focus_timer_.stop();
}

/// An entry window arms the timer again when it has closed.
void ScannerInput::take_focus()
{
    if (desk_.Ergebnis_Eingabe_aktiv || !desk_.BCode_Orv)
        return;
    // A button that loses the focus while it is held down forgets its click.
    if (user_is_typing_() || QApplication::mouseButtons() != Qt::NoButton)
        return_focus();
    else
        field_->setFocus();
}

bool ScannerInput::eventFilter(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::KeyPress && type_ahead::in_turn(*event) && watched->isWidgetType() &&
           isVisible() && filter_key(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
}

bool ScannerInput::filter_key(QWidget& receiver, const QKeyEvent& key)
{
    if (&receiver == field_) {
        if (!ends_code(key) || (key.key() == Qt::Key_Tab && field_->text().isEmpty()))
            return false;
        decode();
        return true;
    }

    // A scanner doesn't wait for the timer.
    if (!may_begin_code(key) || receiver.window() != window())
        return false;
    field_->setFocus();
    field_->insert(key.text());
    return true;
}

void ScannerInput::decode()
{
    const QString code = field_->text().trimmed();
    field_->clear();
    if (!code.isEmpty() && isVisible()) {
        const auto gelesen = zettel_lesen(code);
        if (const auto* zettel = std::get_if<Zettel>(&gelesen))
            emit slip_scanned(*zettel);
        else
            refuse(std::get<Abweisung>(gelesen));
    }
    return_focus();
}

void ScannerInput::take_keys()
{
    if (!isVisible())
        return;
    field_->clear();
    field_->setFocus();
}

/// The keys that follow a refused slip are meant for its game, which isn't open: they go into the field
/// until the next slip opens its game, and so change no result.
void ScannerInput::refuse(const Abweisung& abweisung)
{
    take_keys();
    message::show_aside(this, {.text = abweisung.text, .timeout_ms = abweisung.dauer_ms});
}
