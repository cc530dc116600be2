#include "app_shell/start_up.h"

#include "data_store/desk.h"
#include "data_store/structur_pruef.h"

#include <QDir>

std::vector<Failure> start_up(const Desk& desk)
{
    std::vector<Failure> failures = arbeitsordner_vorbereiten(desk.ordner);
    desk.anzeige.alles_auffrischen();
    return failures;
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
