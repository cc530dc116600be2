#include "app_shell/ui/program.h"

#include "app_shell/start_up.h"
#include "app_shell/ui/start_menu.h"
#include "data_store/desk.h"
#include "data_store/vorgang.h"
#include "platform_adapters/ui/message.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <cstdlib>

namespace {

const QString sperrdatei = "schweizer_system.lock";

enum class Sperre {
    genommen,
    anderer_lauf,
    kein_schreiben, ///< The folder takes no lock file, and no table either.
    klemmt,         ///< A lock that a crash left behind can't be removed, though the folder can be written.
};

Sperre sperren(QLockFile& lock, const QString& folder)
{
    // The system refuses the removal while the lock's process lives, and only then.
    lock.setStaleLockTime(0);
    if (lock.tryLock() || (lock.removeStaleLockFile() && lock.tryLock()))
        return Sperre::genommen;
    // A crash leaves its lock behind, which a folder that can't be written keeps.
    if (lock.error() != QLockFile::LockFailedError || !files::can_write_in(folder))
        return Sperre::kein_schreiben;
    // The lock of a running program is a file that may be written, though it may be held open; one copied
    // from a CD, made unchangeable or a folder in its way is not.
    const QFileInfo sperre(files::path_in(folder, sperrdatei));
    return sperre.isFile() && sperre.isWritable() ? Sperre::anderer_lauf : Sperre::klemmt;
}

std::optional<QString> kein_schreiben_text(Sperre sperre, const QString& folder)
{
    if (sperre == Sperre::kein_schreiben)
        return "In das Verzeichnis kann nicht geschrieben werden !\n" + QDir::toNativeSeparators(folder) +
               "\n\nIst es schreibgeschützt oder der Datenträger voll ? So kann kein Ergebnis gespeichert "
               "werden.";
    if (sperre == Sperre::klemmt)
        return FileError(
                   files::path_in(folder, sperrdatei), "kann nicht geschrieben werden",
                   "Sie ist schreibgeschützt oder gesperrt. Bitte die Datei löschen, damit das Programm "
                   "merkt, wenn es in diesem Verzeichnis ein zweites Mal gestartet wird.")
            .text();
    return std::nullopt;
}

void prepare(const Desk& desk, Sperre sperre)
{
    const std::vector<Failure> failures = start_up(desk);
    const auto kein_schreiben = kein_schreiben_text(sperre, desk.ordner.path());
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

    QLockFile lock(desk.ordner.path_of(sperrdatei));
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
