/*
 * Lets the user pick fields, an order and two print options, and passes them with the listed
 * participants to `excel_spez1`, whose result goes to Excel. The constructor builds and connects
 * the widgets, then fills the offered list through `offer_fields`. Choices stay in the widgets
 * until `export_fields` reads them at the click. That method doesn't close the window, so another
 * export can follow.
 */
#include "participants/ui/field_export_window.h"

#include "participants/excel_felder.h"
#include "platform_adapters/ui/spreadsheet.h"
#include "platform_adapters/ui/two_list_box.h"
#include "platform_adapters/ui/widgets.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

/// The entries follow the order of `ExcelSortierung`.
QComboBox* make_order_box()
{
    auto* box = named<QComboBox>("Combo1");
    box->addItems({"Lfd-Nr", "Name", "Verein", "Altersklasse", "TTR", "Geb_Jahr", "unsortiert"});
    // The enum's value serves as the position here, and `export_fields` casts the position back. A
    // new entry needs the same place in both.
    box->setCurrentIndex(static_cast<int>(ExcelSortierung::name));
    return box;
}

// `at_first` shows until the first toggle; from then on the tooltip follows the state of the box.
struct Tooltips {
    QString at_first;
    QString on;
    QString off;
};

QCheckBox* make_option(const QString& name, const QString& caption, const Tooltips& tooltips)
{
    auto* box = with_tooltip(named<QCheckBox>(name, caption), tooltips.at_first);
    // Captures the texts by value, since the caller's `Tooltips` is a temporary that is gone when
    // the user toggles the box.
    QObject::connect(box, &QCheckBox::toggled, box, [box, tooltips](bool checked) {
        box->setToolTip(checked ? tooltips.on : tooltips.off);
    });
    return box;
}

} // namespace

// Keeps a reference to `ordner`, which must outlive the window, but holds the participants itself.
// The three offered columns match the three cells that `offer_fields` puts in a row.
FieldExportWindow::FieldExportWindow(const Arbeitsordner& ordner, std::vector<Teilnehmer> listed,
                                     QWidget* parent)
    : Window("fld_list_1excel", "Daten nach EXCEL übernehmen.", Frame::without_close_box, parent),
      ordner_(ordner), listed_(std::move(listed)),
      fields_(new TwoListBox(
          "Container1",
          {.offered_columns = {{}, {.characters = 2}, {.characters = 3, .alignment = Qt::AlignRight}},
           .chosen_columns = {{}}})),
      order_(make_order_box()),
      centred_(make_option(
          "Check_Center", "zentriert",
          {"Drucker-Ausdruck zentriert", "Drucker-Ausdruck zentriert !", "Drucker-Ausdruck linksbündig !"})),
      grid_lines_(make_option(
          "Check_Gitter", "Gitterlinien",
          {"Drucker-Ausdruck mit Gitterlinien", "Gitter mit ausdrucken !", "kein Gitter ausdrucken !"}))
{
    auto* excel =
        new Button("Cmd_Excel", "Excel",
                   {.tooltip = "Übernahme der Daten ins EXCEL", .picture = "exce1l", .role = Role::primary});
    auto* end = new Button("Cmd_Beenden", "&Beenden",
                           {.tooltip = "Übernahme beenden und zurück.", .picture = "exit"});
    auto* settings = column({make_label("Lbl_Sortiert", "Sortiert nach:", Role::heading), order_,
                             make_label("Lbl_Druck", "Excel-Druck:", Role::heading), centred_, grid_lines_,
                             Stretch(), excel, end});
    settings->setContentsMargins(spacing::margin, 0, 0, 0);
    // Position 2 comes after the first heading and the order box, so the gap sets the print
    // options apart.
    settings->insertSpacing(2, spacing::margin);
    set_content(this, column({make_label("Lbl_Titel", "Auswahl der Felder für Excel", Role::title),
                              {row({{fields_, 1}, settings}), 1}}));
    fit_to_screen({720, 560});

    on_click(excel, this, &FieldExportWindow::export_fields);
    on_click(end, this, &QDialog::accept);
    press_on_escape(end);
    offer_fields();
}

void FieldExportWindow::offer_fields()
{
    std::vector<QStringList> rows;
    // The cast shows the type as a character instead of a number.
    for (const xbase::Field& field : waehlbare_felder(ordner_))
        rows.push_back({field.name, QChar(static_cast<char>(field.type)), QString::number(field.width)});
    fields_->offer(std::move(rows));
    // Needs the rows in place, so it follows `offer`.
    fields_->offered_list()->set_current_row(0);
    fields_->setFocus();
}

void FieldExportWindow::export_fields()
{
    Feldauswahl auswahl{.sortierung = static_cast<ExcelSortierung>(order_->currentIndex()),
                        .zentriert = centred_->isChecked(),
                        .gitterlinien = grid_lines_->isChecked()};
    // The first cell is the field's name. The names are appended in the sequence that `chosen`
    // returns, and the other cells are dropped.
    for (const QStringList& cells : fields_->chosen())
        auswahl.felder += cells.first();
    // Without a chosen field the click does nothing and the window stays as it is.
    if (!auswahl.felder.isEmpty())
        Excel_aktivieren(this, "Teilnehmerdaten", excel_spez1(ordner_, listed_, auswahl));
}
