#include "app_shell/ui/program.h"
#include "platform_adapters/files.h"
#include "platform_adapters/ui/look.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    apply_look(application);
    return run_program(QDir::currentPath(), files::drive_c());
}
