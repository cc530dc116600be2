#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/type_ahead.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <iostream>

// Fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig";
}

static void print_unless_about_the_missing_screen(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::cerr << text.toStdString() << '\n';
}

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // What the program leaves in the temporary folder, workbooks for example, goes when the tests end.
    const QTemporaryDir temporary_folder;
    qputenv("TMPDIR", QFile::encodeName(temporary_folder.path()));

    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TESTS_FOLDER "/support/screen.json");
    qInstallMessageHandler(print_unless_about_the_missing_screen);
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    apply_look(application);
    type_ahead::take_keys();
    return RUN_ALL_TESTS();
}
