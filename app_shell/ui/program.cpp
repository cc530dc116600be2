#include "app_shell/ui/program.h"

#include "app_shell/start_up.h"
#include "app_shell/ui/start_menu.h"
#include "data_store/desk.h"
#include "platform_adapters/ui/message.h"

#include <QDir>
#include <QLockFile>

#include <cstdlib>

namespace {

/// A folder that takes no lock file takes no table either, which the start-up will report.
bool is_used_by_another_run(QLockFile& lock)
{
    // The system refuses the removal while the lock's process lives, and only then.
    lock.setStaleLockTime(0);
    const bool locked = lock.tryLock() || (lock.removeStaleLockFile() && lock.tryLock());
    return !locked && lock.error() == QLockFile::LockFailedError;
}

void prepare(const Desk& desk)
{
    for (const Failure& failure : start_up(desk))
        message::show_failure(nullptr, failure.text());

    if (const auto warning = path_warning(desk.ordner.path()))
        message::show(nullptr, {.text = *warning, .title = "ACHTUNG:", .icon = message::stop});
}

} // namespace

int run_program(const QString& working_folder, const QString& drive)
{
    Desk desk(working_folder, drive, message::show_display_failure);

    QLockFile lock(desk.ordner.path_of("schweizer_system.lock"));
    if (is_used_by_another_run(lock)) {
        message::show(nullptr, {.text = "Das Programm läuft bereits in diesem Verzeichnis !\n\n" +
                                        QDir::toNativeSeparators(desk.ordner.path()),
                                .title = "ACHTUNG:",
                                .icon = message::stop});
        return EXIT_FAILURE;
    }

    guarded(nullptr, [&] { prepare(desk); });
    StartMenu ch_start(desk);
    ch_start.exec();
    AppQuit(desk.ordner);
    return EXIT_SUCCESS;
}
