/*
 * Lays out a caption, five pairs of buttons and the printer toggle in one row. Both buttons of a
 * pair share one order, and a click only emits a signal with that order. Printing and exporting
 * are up to the receiver, which can ask output() for the state of the toggles.
 */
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
    // The title is a button only in its looks: disabled, it takes neither clicks nor the focus.
    title->setEnabled(false);
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    Button* by_club =
        make_print_button("Cmd2_Druck", "Verein sortiert",
                          "Die Gruppenzuteilung erfolgt  normalerweise nicht hier bei der Dateneingabe !");
    Button* by_club_excel = make_excel_button("cmd2_Excel");
    Button* by_class = make_print_button("Cmd3_Druck", "Altersklasse sortiert");
    Button* by_class_excel = make_excel_button("Cmd3_Excel");
    Button* by_name = make_print_button("Cmd4_Druck", "Name sortiert");
    Button* by_name_excel = make_excel_button("Cmd4_Excel");
    Button* by_rating = make_print_button("Cmd5_Druck", "TTR sortiert");
    Button* by_rating_excel = make_excel_button("Cmd5_Excel");
    Button* unsorted = make_print_button("Cmd6_Druck", "unsortiert");
    Button* unsorted_excel = make_excel_button("Cmd6_Excel", "Übernahme ins Excel.  (ZEzO)");

    // The buttons are created without a parent and get this frame as theirs through setLayout().
    // That has to come before the tab order, which Qt accepts only for widgets in the same window,
    // and before layout() is used below.
    setLayout(row({
        title,
        make_pair(Ordnung::verein, by_club, by_club_excel),
        make_pair(Ordnung::ak, by_class, by_class_excel),
        make_pair(Ordnung::name, by_name, by_name_excel),
        make_pair(Ordnung::ttr, by_rating, by_rating_excel),
        make_pair(Ordnung::unsortiert, unsorted, unsorted_excel),
        column({toggles_.printer_dialog, Stretch()}),
    }));
    // Tab goes along the printouts first and then along the other workbooks.
    set_tab_order({by_club, by_club_excel, by_class, by_name, by_rating, unsorted, by_class_excel,
                   by_name_excel, by_rating_excel, unsorted_excel, toggles_.printer_dialog});
    layout()->setContentsMargins(QMargins() + spacing::gap);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The Excel button of the unsorted list has a second use: the service gesture on it asks for
    // the certificate names.
    on_service_gesture(unsorted_excel, [this] { emit certificate_names_requested(); });
}

// Binds both buttons to one order, captured by value since the parameter is gone by the time of a
// click. In the pair for Ordnung::ttr, Cmd5_Druck emits print_requested(ttr) and Cmd5_Excel emits
// excel_requested(ttr).
QLayout* PrintGroup::make_pair(Ordnung ordnung, Button* print, Button* excel)
{
    connect(print, &Button::clicked, this, [this, ordnung] { emit print_requested(ordnung); });
    connect(excel, &Button::clicked, this, [this, ordnung] { emit excel_requested(ordnung); });
    auto* pair = column({print, excel});
    pair->setSpacing(spacing::gap / 2);
    return pair;
}
