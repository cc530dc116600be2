#include "participants/ui/print_group.h"

#include "platform_adapters/ui/widgets.h"

namespace {

Button* make_print_button(const QString& name, const QString& caption, const QString& tooltip = {})
{
    return new Button(name, caption, {.tooltip = tooltip, .role = Role::compact});
}

Button* make_excel_button(const QString& name, const QString& tooltip = "Übernahme ins Excel. ")
{
    auto* button =
        new Button(name, "EXCEL", {.tooltip = tooltip, .picture = "exce1l", .role = Role::compact});
    button->setIconSize({16, 16});
    return button;
}

} // namespace

PrintGroup::PrintGroup()
    : toggles_{.printer_dialog = report::make_printer_dialog_toggle(
                   "Check_E1", {"Drucker  Auswahl einschalten.", "Ausschalten Drucker-Auswahl",
                                "Einschalten Drucker-Auswahl"})}
{
    setObjectName("CmdGroupDruck");
    set_role(this, Role::panel);

    auto* title =
        new Button("Cmd1_Druck", "AUSDRUCKE  Teilnehmer", {.wrap_width = 100, .role = Role::compact});
    title->setEnabled(false);
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    Button* by_club =
        make_print_button("Cmd2_Druck", "Verein sortiert",
                          "Die Gruppenzuteilung erfolgt  normalerweise nicht hier bei der Dateneingabe !");
    Button* unsorted_excel = make_excel_button("Cmd6_Excel", "Übernahme ins Excel.  (ZEzO)");

    setLayout(row({
        title,
        make_pair(Ordnung::verein, by_club, make_excel_button("cmd2_Excel")),
        make_pair(Ordnung::ak, make_print_button("Cmd3_Druck", "Altersklasse sortiert"),
                  make_excel_button("Cmd3_Excel")),
        make_pair(Ordnung::name, make_print_button("Cmd4_Druck", "Name sortiert"),
                  make_excel_button("Cmd4_Excel")),
        make_pair(Ordnung::ttr, make_print_button("Cmd5_Druck", "TTR sortiert"),
                  make_excel_button("Cmd5_Excel")),
        make_pair(Ordnung::unsortiert, make_print_button("Cmd6_Druck", "unsortiert"), unsorted_excel),
        column({toggles_.printer_dialog, Stretch()}),
    }));
    layout()->setContentsMargins(QMargins() + spacing::gap);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    on_service_gesture(unsorted_excel, [this] { emit certificate_names_requested(); });
}

QLayout* PrintGroup::make_pair(Ordnung ordnung, Button* print, Button* excel)
{
    connect(print, &Button::clicked, this, [this, ordnung] { emit print_requested(ordnung); });
    connect(excel, &Button::clicked, this, [this, ordnung] { emit excel_requested(ordnung); });
    auto* pair = column({print, excel});
    pair->setSpacing(spacing::gap / 2);
    return pair;
}
