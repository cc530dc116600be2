/*
 * Opens a file through the desktop's handler for local file URLs, unless a replacement is set,
 * which then decides the result.
 */
#include "platform_adapters/ui/other_programs.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<bool(const QString&)> replacement;

} // namespace

bool open_with_system(const QString& path)
{
    return replacement ? replacement(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void replace_system_opener(std::function<bool(const QString&)> opener)
{
    replacement = std::move(opener);
}
