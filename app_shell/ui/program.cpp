#include "app_shell/ui/program.h"

#include "app_shell/start_up.h"
#include "app_shell/ui/start_menu.h"
#include "data_store/desk.h"
#include "data_store/vorgang.h"
#include "platform_adapters/ui/message.h"

#include <QDir>
#include <QLockFile>

#include <cstdlib>

namespace {

enum class Sperre {
    genommen,
    anderer_lauf,
    kein_schreiben, ///< The folder takes no lock file, and no table either.
};

Sperre sperren(QLockFile& lock, const QString& folder)
{
    // The system refuses the removal while the lock's process lives, and only then.
    lock.setStaleLockTime(0);
    if (lock.tryLock() || (lock.removeStaleLockFile() && lock.tryLock()))
        return Sperre::genommen;
    // A crash leaves its lock behind, which a folder that can't be written keeps.
    if (lock.error() == QLockFile::LockFailedError && files::can_write_in(folder))
        return Sperre::anderer_lauf;
    return Sperre::kein_schreiben;
}

QString kein_schreiben_text(const QString& folder)
{
    return "In das Verzeichnis kann nicht geschrieben werden !\n" + QDir::toNativeSeparators(folder) +
           "\n\nIst es schreibgeschützt oder der Datenträger voll ? So kann kein Ergebnis gespeichert werden.";
}

void prepare(const Desk& desk, Sperre sperre)
{
    const std::vector<Failure> failures = start_up(desk);
    const auto kein_schreiben = sperre == Sperre::kein_schreiben
                                    ? std::optional(kein_schreiben_text(desk.ordner.path()))
                                    : std::nullopt;
    if (!failures.empty() || kein_schreiben)
        message::show_failure(nullptr, start_failures_text(failures, kein_schreiben));

    if (const auto vorgang = unterbrochener_vorgang(desk.ordner))
        message::show(nullptr, {.text = *vorgang, .title = "ACHTUNG:", .icon = message::exclamation});

    if (const auto warning = path_warning(desk.ordner.path()))
        message::show(nullptr, {.text = *warning, .title = "ACHTUNG:", .icon = message::stop});
}

} // namespace

int run_program(const QString& working_folder, const QString& drive)
{
    Desk desk(working_folder, drive, message::show_display_failure);

    QLockFile lock(desk.ordner.path_of("schweizer_system.lock"));
    const Sperre sperre = sperren(lock, desk.ordner.path());
    if (sperre == Sperre::anderer_lauf) {
        message::show(nullptr, {.text = "Das Programm läuft bereits in diesem Verzeichnis !\n\n" +
                                        QDir::toNativeSeparators(desk.ordner.path()),
                                .title = "ACHTUNG:",
                                .icon = message::stop});
        return EXIT_FAILURE;
    }

    guarded(nullptr, [&] { prepare(desk, sperre); });
    StartMenu ch_start(desk);
    ch_start.exec();
    AppQuit(desk.ordner);
    return EXIT_SUCCESS;
}
