/*
 * Builds the QApplication first, since apply_look works on it, then runs the program on the
 * current folder and returns its result.
 */
#include "app_shell/ui/program.h"
#include "platform_adapters/files.h"
#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/type_ahead.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    apply_look(application);
    type_ahead::take_keys();
    return run_program(QDir::currentPath(), files::drive_c());
}
