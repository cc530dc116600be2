/*
 * A toggle button decides whether `settings()` returns the barcode settings or nothing, and the
 * label and the frame colour follow it through `show_state`. A service gesture on the button
 * reveals the choice of resolution, and one on the label switches the bar width. Both change
 * `settings_` alone, so the values outlast switching the barcodes off and on again.
 */
#include "swiss_rounds/ui/barcode_switch.h"

#include "platform_adapters/ui/widgets.h"

#include <QGridLayout>
#include <QRadioButton>

namespace {

constexpr const char* barcode_tooltip =
    "Drucken eines Bar-Codes auf den Schiri-Zettel.  Zur schnelleren Ergebniseingabe mit einem Scanner.  "
    "(USB-Anschluß) (Code=39 Extended =Full ASCII enabled) (getestet mit Tao Tronics  TT-BS003 + Datalogic "
    "D130 von Heron.  Beide Scanner schon unter 40€ zu bekommen.";

} // namespace

// Members are initialised in the order of their declaration: `settings_` comes first because
// `make_resolutions` reads its dpi to mark the matching option, and `toggle_` and `on_label_` must
// exist before `frame_` takes them into its row.
BarcodeSwitch::BarcodeSwitch()
    : toggle_(new Button(
          "Check_BarCode", {},
          {.tooltip = barcode_tooltip, .picture = "barcode1", .role = Role::compact, .toggle = true})),
      on_label_(make_label("Lbl_BarCode", "EIN", Role::heading)),
      frame_(make_panel("Shape_BarCode", row({toggle_, on_label_}))), resolutions_(make_resolutions())
{
    setLayout(row({frame_, Stretch(), resolutions_}));
    keep_room_when_hidden(on_label_);
    keep_room_when_hidden(resolutions_);
    hide_resolutions();
    // Called once by hand, since `toggled` is emitted only when the state changes.
    show_state();

    connect(toggle_, &Button::toggled, this, &BarcodeSwitch::show_state);
    on_service_gesture(toggle_, [this] { resolutions_->show(); });
    on_service_gesture(on_label_, [this] { change_bar_width(); });
}

std::optional<report::BarcodeSettings> BarcodeSwitch::settings() const
{
    return toggle_->isChecked() ? std::optional(settings_) : std::nullopt;
}

QWidget* BarcodeSwitch::make_resolutions()
{
    auto* options = named<QWidget>("Cont_dpi");
    auto* grid = new QGridLayout(options);
    grid->setContentsMargins({});
    for (int place = 0; const char* caption : {" 300 dpi", " 600 dpi", " 900 dpi", "1200 dpi"}) {
        // Places 0 to 3 give 300, 600, 900 and 1200 dpi in a grid two wide; 900 dpi has place 2
        // and so stands in row 1, column 0.
        const int dpi = 300 * (place + 1);
        auto* option = named<QRadioButton>(QString("Option%1").arg(place + 1), caption);
        option->setToolTip("Geänderter Wert wird nicht fest gespeichert. ");
        option->setChecked(dpi == settings_.dpi);
        on_click(option, this, [this, dpi] {
            settings_.dpi = dpi;
            // The focus moves first, because Qt would hand it to some other widget once the
            // focused option is hidden.
            toggle_->setFocus();
            hide_resolutions();
        });
        grid->addWidget(option, place / 2, place % 2);
        ++place;
    }
    return options;
}

void BarcodeSwitch::show_state()
{
    on_label_->setVisible(toggle_->isChecked());
    set_fill(frame_, toggle_->isChecked() ? Fill::light_grey : Fill::dark_grey);
}

void BarcodeSwitch::change_bar_width()
{
    // Taken before the factor changes, as it also picks the message below.
    const bool wider = settings_.factor == 3;
    settings_.factor = wider ? 4 : 3;
    message::show(this, {.text = wider ? "BarCode-Strichbreite von 3 auf 4 umgeschaltet !  (=breiter)"
                                       : "BarCode-Strichbreite zurück von 4 auf 3 !  (=normal)",
                         .timeout_ms = 2000});
}
