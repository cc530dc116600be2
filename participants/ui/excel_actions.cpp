/*
 * Carries out the two spreadsheet commands for participants. One picks the sheet that belongs to
 * an order and opens it; the other collects names for certificates, asks for consent and saves
 * them as a workbook in the main folder. Both end early when there is nothing to write.
 */
#include "participants/ui/excel_actions.h"

#include "data_store/desk.h"
#include "participants/excel_teilnehmer.h"
#include "participants/urkunden_namen.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/message.h"
#include "platform_adapters/ui/spreadsheet.h"

#include <QDir>

namespace {

std::optional<xlsx::Sheet> list_sheet(const Arbeitsordner& ordner, Ordnung ordnung)
{
    // Each order has its own sheet function; orders without a case of their own, such as the one
    // by start number, share the last.
    switch (ordnung) {
    case Ordnung::verein:
        return Excel_tln(ordner);
    case Ordnung::ak:
        return Excel_tln_3(ordner);
    case Ordnung::name:
        return Excel_tln_4(ordner);
    case Ordnung::ttr:
        return Excel_tln_5(ordner);
    default:
        return Excel_tln_6(ordner);
    }
}

bool confirm_long_names(QWidget* parent, const QDir& folder)
{
    // The file name is written out here and again in the closing message, so both must change
    // together with the name under which the workbook is saved.
    return message::ask(parent, {.text = "Übertragen der Namen aus 'Spieler_ttr.dbf' nach Excel\n"
                                         "(vollständiger Name und Verein für Urkunden.)\n" +
                                         on_one_line("nach:  " + QDir::toNativeSeparators(folder.filePath(
                                                                     "Langname_Spieler_fuer_Urkunden.xlsx"))),
                                 .icon = message::question});
}

} // namespace

void write_excel_list(QWidget* parent, const Arbeitsordner& ordner, Ordnung ordnung)
{
    // Without a sheet, nothing is opened.
    if (const auto sheet = list_sheet(ordner, ordnung))
        Excel_aktivieren(parent, "Teilnehmer", *sheet);
}

void write_certificate_names(QWidget* parent, const Desk& desk)
{
    const QStringList nummern = urkunden_nummern(desk.ordner);
    // Checked before the question, so that nobody is asked to confirm an export that has no
    // participants.
    if (nummern.isEmpty())
        return message::show(parent,
                             {.text = "Keine Teilnehmer mit Altersklasse und einer internen Click-tt Nr!",
                              .timeout_ms = 2000});
    const QString folder = desk.anzeige.hauptordner();
    if (!confirm_long_names(parent, folder))
        return;
    // The persons are looked up only after consent. Numbers may exist and still lead to no person,
    // hence the second check for emptiness before a file is written.
    const std::vector<Person> personen = urkunden_personen(desk.ordner, nummern);
    if (personen.empty())
        return;
    Excel_Urkunden_Namen(personen, folder);
    message::show(parent, {.text = "Datei in " + QDir::toNativeSeparators(folder) +
                                   "\n\nals   'Langname_Spieler_fuer_Urkunden.xlsx'   gespeichert !",
                           .timeout_ms = 4000});
}
