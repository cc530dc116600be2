/*
 * Builds the message of a file failure and runs steps that must not keep each other from running.
 */
#include "platform_adapters/failure.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString describe(const QFileInfo& file, const QString& problem, const QString& detail)
{
    QString text = "Die Datei '" + file.fileName() + "' " + problem + " !";
    if (!detail.isEmpty())
        text += "\n\n" + detail;
    // A relative path would show a folder that says little, so only an absolute one is named.
    if (file.isAbsolute())
        text += "\n\nVerzeichnis:  " + QDir::toNativeSeparators(file.path());
    return text;
}

} // namespace

FileError::FileError(const QString& path, const QString& problem, const QString& detail)
    : Failure(describe(QFileInfo(path), problem, detail))
{}

std::vector<Failure> attempt_each(std::initializer_list<std::function<void()>> steps)
{
    std::vector<Failure> failures;
    for (const auto& step : steps) {
        try {
            step();
        } catch (const Failure& failure) {
            // Only a `Failure` is collected; any other exception ends the loop and reaches the
            // caller.
            failures.push_back(failure);
        }
    }
    return failures;
}
