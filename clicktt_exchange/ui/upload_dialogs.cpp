/*
 * Writes the upload file and tells the user in message boxes what came of it. xml_erstellen asks
 * for the path, checks that the download's tables are there, has the upload saved, and then shows
 * one box for each finding and a closing one. The functions before it just build the texts and
 * show nothing themselves.
 */
#include "clicktt_exchange/ui/upload_dialogs.h"

#include "clicktt_exchange/korrekturen.h"
#include "clicktt_exchange/upload_speichern.h"
#include "data_store/arbeitsordner.h"
#include "platform_adapters/ui/file_dialogs.h"
#include "platform_adapters/ui/message.h"

#include <QDir>

namespace {

// The group is padded to ak_width so that the names start at the same column; a longer group isn't
// cut. The other texts are trimmed instead.
message::Box data_error(const QString& opening, const Vergleichsspiel& spiel, QMessageBox::Icon icon)
{
    return {opening + spiel.a.ak_group.trimmed() + "\n\n" + spiel.gruppe.leftJustified(Teilnehmer::ak_width) +
                spiel.a.name.trimmed() + " - " + spiel.b.name.trimmed() +
                "\n\nBitte mit Click-tt XML-Teilnehmerfile aktualisieren !",
            "INFO:", icon};
}

/// Only the desk can say whose game it was, so a newer download alone doesn't mend it.
message::Box wrong_id(const QString& opening, const Befund& befund, const QString& remedy)
{
    const Vergleichsspiel& spiel = befund.spiel;
    // value() throws if there is no foreign number, so this function is meant for the two
    // falsche_nummer kinds, the ones box_of calls it for.
    const FremdeNummer& fremd = befund.fremd.value();
    // Singular and plural need different sentences: 1 gives "Dieses Spiel wurde", 4 gives "4
    // Spiele dieser Altersklasse wurden".
    const QString held_back =
        befund.zurueckgehalten == 1
            ? QString("Dieses Spiel wurde")
            : QString("%1 Spiele dieser Altersklasse wurden").arg(befund.zurueckgehalten);
    // seite is the player who carries the number in this game, inhaber the one to whom the
    // download assigns it. Both are named so that the user can see who was mistaken for whom.
    return {opening + "\n\nSpiel " + QString::number(spiel.spiel) + " (" + spiel.gruppe.trimmed() +
                "):  " + spiel.a.name.trimmed() + " - " + spiel.b.name.trimmed() + "\nDie Player-Nr " +
                fremd.seite.player.trimmed() + " von " + fremd.seite.name.trimmed() +
                " gehört im Click-tt Download zu " + eigener_name(fremd.inhaber) + " (" +
                fremd.inhaber.internalnr.trimmed() + ").\n\n" + held_back +
                " nicht in die Upload-Datei übernommen (siehe 'Nicht übernommene Spiele').\n\n" + remedy,
            "Fehlerhafte UPLOAD-Datei", message::exclamation};
}

message::Box box_of(const Befund& befund)
{
    const Vergleichsspiel& spiel = befund.spiel;
    const QString in_doubles = "Datenfehler im Doppel oder Mixed: ";
    // There is no default branch, so a compiler that checks enum switches can point out a kind
    // added later. Such a kind would otherwise end up with the text below the switch.
    switch (befund.art) {
    case Befund::Art::einzel_fehlt:
        return data_error("Datenfehler in der Einzel-Disziplin: ", spiel, message::exclamation);
    case Befund::Art::doppel_fehlt:
        return data_error(in_doubles, spiel, message::exclamation);
    case Befund::Art::partner_fehlt:
        // Same text as for doppel_fehlt, but without an icon.
        return data_error(in_doubles, spiel, QMessageBox::NoIcon);
    case Befund::Art::falsche_nummer_klasse:
        return wrong_id(
            "FEHLER 'PLAYER'-Zuordnung  in den Daten vom  'KO' !", befund,
            "Abhilfe: Teilnehmer mit aktualisierter Click-tt Datei korrigieren, den Spieler dabei "
            "im Handabgleich seinem Click-tt Eintrag zuordnen und die XML-Datei neu erstellen; "
            "oder das Spiel von Hand in Click-tt eintragen.");
    case Befund::Art::falsche_nummer_orv:
        return wrong_id("FEHLER 'PLAYER'-Zuordnung !", befund,
                        "Abhilfe: im Orv-Programm den Spieler seinem Click-tt Eintrag zuordnen und die "
                        "XML-Datei neu erstellen; oder das Spiel von Hand in Click-tt eintragen.");
    case Befund::Art::konkurrenz_mehrfach:
        // Leaves the switch for the box at the end, which needs the class and its type rather than
        // the two players.
        break;
    }
    return {"Die Altersklasse '" + spiel.a.ak_group.trimmed() + "' (" + spiel.type0.trimmed() +
                ") gibt es in diesem Click-tt Turnier mehrfach !\n\n"
                "Alle ihre Spiele stehen in der Upload-Datei unter der ersten dieser Konkurrenzen.",
            "ACHTUNG:", message::exclamation};
}

message::Box closing_box(const Upload& upload, const QString& path)
{
    // An upload without games has been saved all the same, so the box names the path and warns
    // instead of reporting success.
    if (!upload.hat_spiele())
        return {"Die XML-Datei wurde gespeichert, sie enthält aber kein Spiel !\n\n" + path,
                "ACHTUNG:", message::exclamation};
    return {"E R L E D I G T  !!\n\nErgebnisse als XML-Datei fürs Click-tt gespeichert!\n\n" + path};
}

// The result is the box that explains the refusal, or nothing if the upload can go ahead. The
// missing table is tested first, as it suggests no click-TT tournament at all; an empty tournament
// record calls for an update instead.
std::optional<message::Box> missing_download(const Arbeitsordner& ordner)
{
    if (!ordner.contains(datei::Spieler_ttr)) {
        return message::Box{"Datei: 'Spieler_ttr.dbf' fehlt. Vermutlich kein Click-TT Turnier.\n\n"
                            " Vorgang abgebrochen !"};
    }
    if (ordner.tournament().empty()) {
        return message::Box{"Das TT-Programm (CH) wurde überhaupt noch nicht mit den \n"
                            " Click-tt Turnierteilnehmer.xml File aktualisiert !\n\n"
                            "BITTE AKTUALISIEREN und Vorgang wiederhohlen !",
                            "Tournament-Daten fehlen komplett !"};
    }
    return std::nullopt;
}

} // namespace

void xml_erstellen(QWidget* parent, const Arbeitsordner& ordner, const UploadAuswahl& auswahl)
{
    const auto path = file_dialog::save(parent, {.title = "Click-tt Upload Datei",
                                                 .start = ordner.path_of("Turnier_Ergebnisse.xml"),
                                                 .extensions = {"xml"}});
    // Cancelling the file dialog ends it without a message.
    if (!path)
        return;
    // Has to come before upload_speichern, so that a refusal leaves the chosen file untouched.
    if (const auto refusal = missing_download(ordner))
        return message::show(parent, *refusal);

    const Upload upload = upload_speichern(ordner, auswahl, *path);
    // The upload is already done at this point: the boxes report findings and can't stop it.
    for (const Befund& befund : upload.befunde)
        message::show(parent, box_of(befund));
    // Qt keeps paths with forward slashes; on Windows the user sees backslashes.
    message::show(parent, closing_box(upload, QDir::toNativeSeparators(*path)));
}
