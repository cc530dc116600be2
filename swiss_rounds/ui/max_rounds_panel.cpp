#include "swiss_rounds/ui/max_rounds_panel.h"

#include "platform_adapters/ui/widgets.h"

#include <QKeyEvent>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int fewest_rounds = 4;
constexpr int most_rounds = 10;

} // namespace

MaxRoundsPanel::MaxRoundsPanel() : spinner_(named<QSpinBox>("Spinner1"))
{
    auto* ok = new Button("Cmd_MaxRu_OK", "OK");
    auto* cancel = new Button("Cmd_MaxRu_Abbruch", "Abbruch");
    on_click(ok, this, &MaxRoundsPanel::confirm);
    connect(cancel, &Button::clicked, this, &MaxRoundsPanel::cancelled);
    spinner_->setRange(fewest_rounds, most_rounds);

    setObjectName("Cont_MaxRu");
    set_role(this, Role::panel);
    setLayout(row({make_label("Lbl_MaxRu", "Max. Runde ändern"), spinner_, ok, cancel}));
    layout()->setContentsMargins(QMargins() + spacing::gap);
    hide();
}

void MaxRoundsPanel::preset(int max_rounds)
{
    // A very small class plans fewer rounds than can be chosen; the field then starts at its least.
    spinner_->setValue(max_rounds);
}

void MaxRoundsPanel::open()
{
    show();
    spinner_->setFocus();
    spinner_->selectAll();
}

void MaxRoundsPanel::keyPressEvent(QKeyEvent* event)
{
    // Only the spin field passes Enter on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        confirm();
    else
        QFrame::keyPressEvent(event);
}

void MaxRoundsPanel::confirm()
{
    emit confirmed(spinner_->value());
}
