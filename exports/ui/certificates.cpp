/*
 * Writes the certificate data of the chosen class to the file that the mail merge reads, and tells
 * the desk how it went. Nothing is written until a class is chosen and the question is answered
 * with yes. A failed write is reported where it happens, and the closing message follows only a
 * successful one, so the desk sees one result box in either case.
 */
#include "exports/ui/certificates.h"

#include "data_store/desk.h"
#include "exports/urkunden.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/ui/message.h"

#include <QDir>

namespace {

// False means that the user has already been told, so the caller must stay silent. Only a
// `FileError` from the replacing is handled here.
bool write_or_tell(QWidget* parent, const QString& folder, QByteArrayView content)
{
    files::make_folder(folder);
    const QString path = files::path_in(folder, urkunden_datei);
    try {
        files::replace(path, content);
        return true;
    } catch (const FileError&) {
        message::show(parent, {.text = QDir::toNativeSeparators(path) +
                                       "\nist schon geöffnet !!  Kann somit nicht überschrieben werden.\n\n"
                                       "Vermutlich durch Serienbrief von WORD. Bitte dort Datei schließen u. "
                                       "Vorgang wiederhohlen.",
                               .icon = message::stop});
        return false;
    }
}

// Missing data must be checked first, since the later cases read `daten`. The box with the warning
// about short names stays longest, 8 seconds against 3 and 5.
message::Box closing_message(const std::optional<Urkundendaten>& daten, const QString& folder)
{
    if (!daten)
        return {.text = "ABBRUCH: keine Langtext-Daten aus Click-tt vorhanden !", .timeout_ms = 3000};
    const QString done = "E R L E D I G T  !!\n\n" + urkunden_datei + "     in:  '" +
                         QDir::toNativeSeparators(folder) + "'   gespeichert.";
    if (!daten->kurzname_dabei)
        return {.text = done, .timeout_ms = 5000};
    return {.text = done + "\n\nACHTUNG:\nSpieler ohne gefundenen Langtext dabei !!\n"
                           "   eventuell wurde der Vorname gekürzt !\n  (fehlt die Click-tt Aktualisierung ?",
            .icon = message::information,
            .timeout_ms = 8000};
}

} // namespace

void export_certificate_data(QWidget* parent, const Desk& desk, const std::optional<Platzliste>& tmp_Platz)
{
    // An empty `tmp_Platz` means that no class is chosen; a chosen class without participants
    // would still go on to the question.
    if (!tmp_Platz)
        return message::show(
            parent,
            {.text = "Zuerst eine Disziplin wählen !", .icon = message::information, .timeout_ms = 2500});
    if (!message::ask(parent,
                      {.text = "Alle Spieler dieser Disziplin mit Langtext aus 'Click-TT'\n"
                               "Vorname, Nachname, Verein\n\n\nnach '__Urkunden_Daten.csv' übertragen ?",
                       .icon = message::question}))
        return;

    // Without data the file is emptied, so that nobody prints the class before this one again.
    const auto daten = urkundendaten(desk.ordner, tmp_Platz->zeilen);
    const QString folder = desk.anzeige.hauptordner();
    // The write also takes place without data, so the message about the missing long names appears
    // only once the file has been emptied.
    if (write_or_tell(parent, folder, daten ? daten->csv : QByteArray()))
        message::show(parent, closing_message(daten, folder));
}
