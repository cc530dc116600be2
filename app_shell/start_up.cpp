#include "app_shell/start_up.h"

#include "data_store/desk.h"
#include "data_store/structur_pruef.h"
#include "participants/umbenennen.h"
#include "results_entry/umspeichern.h"

#include <QDir>

#include <algorithm>

namespace {

/// A draft that stays behind does no harm, but each crash would add one. The display's folder is shared by
/// the runs in other working folders, whose drafts live a moment only.
void entwuerfe_entfernen(const Desk& desk)
{
    constexpr qint64 other_runs_done = 10 * 60;
    attempt_each({[&] { files::remove_drafts(desk.ordner.path()); },
                  [&] { files::remove_drafts(desk.ordner.path_of("CH__COPY")); },
                  [&] { files::remove_drafts(desk.anzeige.anzeigeordner(), other_runs_done); }});
}

} // namespace

std::vector<Failure> start_up(const Desk& desk)
{
    entwuerfe_entfernen(desk);
    std::vector<Failure> failures = arbeitsordner_vorbereiten(desk.ordner);
    // Before anything reads the participants' rounds: the copies for the display are the first.
    std::ranges::move(attempt_each({[&] { ergebnisse_abgleichen(desk.ordner); },
                                    [&] { erledigte_umbenennungen_beenden(desk.ordner); }}),
                      std::back_inserter(failures));
    desk.anzeige.alles_auffrischen();
    return failures;
}

namespace {

/// The explanations speak of one file. Here they speak of several.
QString of_several_files(const QString& absatz)
{
    return absatz.startsWith("Ist sie ") ? "Sind sie " + absatz.sliced(8) : absatz;
}

} // namespace

QString start_failures_text(std::span<const Failure> failures, const std::optional<QString>& kein_schreiben)
{
    // A failure's first paragraph names its file; what follows explains, and is often the same for all.
    QStringList namen;
    std::optional<QStringList> gemeinsam;
    for (const Failure& failure : failures) {
        QStringList absaetze = failure.text().split("\n\n");
        if (namen.contains(absaetze.front()))
            continue;
        namen += absaetze.takeFirst();
        if (!gemeinsam)
            gemeinsam = absaetze;
        gemeinsam->removeIf([&](const QString& absatz) { return !absaetze.contains(absatz); });
    }

    QStringList text;
    if (kein_schreiben)
        text += *kein_schreiben;
    if (namen.size() == 1 && !kein_schreiben)
        return failures.front().text();
    if (!namen.isEmpty())
        text += namen.join('\n');
    // Where the folder takes nothing, that is the explanation.
    if (gemeinsam && !kein_schreiben)
        std::ranges::transform(*gemeinsam, std::back_inserter(text), of_several_files);
    return text.join("\n\n");
}

std::optional<QString> path_warning(const QString& working_folder)
{
    if (!working_folder.contains(u' '))
        return std::nullopt;
    const QString path = QDir::toNativeSeparators(working_folder + '/');
    return "Pfad-Namen zum CH-Programm enthält Leerzeichen !!!\n" + path +
           "\n\nLeerzeichen bitte durch Unterstrichzeichen ersetzen  '_'\n" +
           QString(path).replace(u' ', u'_') +
           "\n\n(Leerzeichen im Pfad führen zu undefinierbaren Fehlermeldungen.)";
}

void AppQuit(const Arbeitsordner& ordner)
{
    for (const QString& name : files::names_in(ordner.path())) {
        const QString base = QFileInfo(name).completeBaseName().toLower();
        // A work file that stays behind does no harm: its next use replaces it.
        if (base == "tmp_teiln" || base == "tmp_pstruc")
            attempt_each({[&] { ordner.remove(name); }});
    }
}
