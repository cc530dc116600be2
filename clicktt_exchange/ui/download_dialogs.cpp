/*
 * Takes a downloaded participants file from the file dialog into the working folder, either as a
 * new tournament or as an update. The file is read and checked first, then the user confirms if
 * its tournament name is not what the mode expects, and only after that is anything stored.
 * Warnings and counts for each competition follow the storing, so they inform but no longer stop
 * anything. The caller learns from the result whether new data are in the folder.
 */
#include "clicktt_exchange/ui/download_dialogs.h"

#include "clicktt_exchange/aktualisierung.h"
#include "clicktt_exchange/download_speichern.h"
#include "clicktt_exchange/neues_turnier.h"
#include "clicktt_exchange/starttag.h"
#include "data_store/arbeitsordner.h"
#include "platform_adapters/text.h"
#include "platform_adapters/ui/file_dialogs.h"
#include "platform_adapters/ui/menu_button.h"
#include "platform_adapters/ui/message.h"

#include <QFileInfo>

namespace {

std::optional<QString> ask_for_file(QWidget* parent, const Arbeitsordner& ordner)
{
    return file_dialog::open(parent, {.title = "ÜBERNAHME der Teilnehmer-DownLoad-Datei aus CLICK-TT",
                                      .start = ordner.path(),
                                      .extensions = {"xml"},
                                      .name_label = "Teiln. \"Click-TT\":",
                                      .accept_caption = "OK"});
}

QString refusal_text(const Ablehnung& ablehnung)
{
    // The case without participants leaves the switch and shares the text below it, which
    // therefore also serves as the general answer.
    switch (ablehnung.art) {
    case Ablehnung::Art::upload_datei:
        return "Falsches XML-File: Dies ist ein UPLOAD-File (Ergebniss für click-tt)";
    case Ablehnung::Art::fehlerhaft:
        return "Falsches XML-File:  " + ablehnung.grund;
    case Ablehnung::Art::keine_teilnehmer:
        break;
    }
    return "Falsches XML-File:  Keine Teilnehmer aus click-tt vorhanden !";
}

void show_refusal(QWidget* parent, const Ablehnung& ablehnung)
{
    message::show(parent,
                  {refusal_text(ablehnung), "ACHTUNG:  Benötigt wird ein DownLoad-File von Click-tt"});
}

/// An update expects the tournament that we have, a new tournament another one.
bool confirm_tournament(QWidget* parent, const Download& download, const QString& stored_name, Einlesen modus)
{
    // A prefix is enough: a stored "Stadtpokal" matches a download named "Stadtpokal 2. Tag".
    const bool same = download.turn_name().startsWith(stored_name);
    if (modus == Einlesen::Neu_Einlesen) {
        const QString indent(7, u' ');
        // For an update a matching name passes without a question; the user is asked only when the
        // names differ, and then sees both.
        return same || message::ask(parent, {"DIES SIND DATEN VON: \n\n" + indent +
                                                 download.name_wie_gelesen + "\n\nVORHANDENRS TURNIER :\n\n" +
                                                 indent + stored_name + "\n\nTROTZDEM WEITERMACHEN ?",
                                             "ACHTUNG vermutlich falsche Turnier-Daten !", message::stop});
    }
    // The reverse of the update: here a different name passes at once, and the same name needs a
    // confirmation, because going on deletes the present data.
    return !same ||
           message::ask(parent,
                        {"ACHTUNG:  Dies ist das selbe Turnier !!\n\n"
                         "wollten sie vieleicht nur aktualisieren ? Dann Abbrechen ! ('NEIN')\n\n"
                         "Wenn auf 'JA' werden alle Daten gelöscht, und ein neues Turnier wird angelegt !",
                         "ACHTUNG: ACHTUNG:", message::stop});
}

void show_warnings(QWidget* parent, const Wettbewerb& wettbewerb)
{
    // No start tag comes back when it was cut while being stored. The 508 bytes in the text are
    // the two pieces of 254 that starttag_ablegen can keep.
    if (!starttag(wettbewerb.konkurrenz)) {
        message::show(parent, {"Competition-Daten von Click-tt zu groß (max = 508 Byte)\n"
                               "Unnötige Texte im Turnierantrag bitte weglassen ! (" +
                                   wettbewerb.age_group_wie_gelesen + ")\nDanach neu aktualisieren !",
                               "ACHTUNG:  Turnier-Ergebnisse so nicht einspielbar !"});
    }
    if (wettbewerb.ohne_start_date)
        message::show(parent, {"Import-Teilnehmer-Daten-File fehlerhaft !", "ACHTUNG:", message::stop});
}

void show_count(QWidget* parent, const Wettbewerb& wettbewerb)
{
    // The last person stands for the whole competition: unless that one is a single player, no
    // count is shown. The test for an empty list must come first, since back() needs an element.
    if (wettbewerb.personen.empty() || !ist_einzelspieler(wettbewerb.personen.back()))
        return;
    message::show(parent, {wettbewerb.konkurrenz.type + " - " + wettbewerb.konkurrenz.age_group + ":" +
                               right_aligned(static_cast<int>(wettbewerb.personen.size()), 10) +
                               "  Teilnehmer hinzugefügt !",
                           "IMPORT Teilnehmer aus CLICK-TT", message::information});
}

} // namespace

// Returns false when the user cancels, the file is refused or the tournament is not confirmed; the
// folder has not been written to in these cases.
bool xml_Einlesen2(QWidget* parent, const Arbeitsordner& ordner, Einlesen modus)
{
    const auto path = ask_for_file(parent, ordner);
    if (!path)
        return false;

    const auto outcome = download_lesen(files::read(*path));
    if (const auto* ablehnung = std::get_if<Ablehnung>(&outcome)) {
        show_refusal(parent, *ablehnung);
        return false;
    }
    // Refers into outcome, which must stay alive until the loop over the competitions is done.
    const auto& download = std::get<Download>(outcome);
    const auto stored_name = gespeicherter_turniername(ordner);
    // A folder without a stored tournament name has nothing to compare with, so no question is
    // asked in either mode.
    if (stored_name && !confirm_tournament(parent, download, *stored_name, modus))
        return false;

    if (modus == Einlesen::Neues_Turnier)
        neues_turnier_einlesen(ordner, download, QFileInfo(*path).fileName());
    else
        aktualisierung_einlesen(ordner, download, QFileInfo(*path).fileName());
    // Each competition is checked on its own, so one download can bring several messages in a row.
    // The counts are limited to a new tournament; an update gets its closing report from
    // ClickttWindow after the matching.
    for (const Wettbewerb& wettbewerb : download.wettbewerbe) {
        show_warnings(parent, wettbewerb);
        if (modus == Einlesen::Neues_Turnier)
            show_count(parent, wettbewerb);
    }
    // True even if warnings were shown, because the data are stored by now and an update still has
    // to match the participants.
    return true;
}

Button* make_update_button(int wrap_width)
{
    return make_menu_button(
        "Cmd_Click_aktualisieren", "Teilnehmer mit aktualisierter Click-tt Datei  korrigieren.", "download2",
        "Nachmeldungen mit denen in  Click-tt  gemeldeten Teilnehmern synchronisieren !  ", wrap_width);
}
