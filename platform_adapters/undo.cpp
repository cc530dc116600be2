#include "platform_adapters/undo.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/files.h"

#include <QFileInfo>

#include <optional>
#include <vector>

namespace {

/// Nothing for a file that doesn't exist.
using Content = std::optional<QByteArray>;

Content content_of(const QString& path)
{
    return QFileInfo::exists(path) ? Content(files::read(path)) : std::nullopt;
}

void put_back(const QString& path, const Content& content)
{
    if (content_of(path) == content)
        return;
    if (content)
        files::replace(path, *content);
    else
        files::remove(path);
}

} // namespace

void undo_on_failure(const QStringList& paths, const std::function<void()>& action)
{
    std::vector<std::pair<QString, Content>> before;
    for (const QString& path : paths)
        before.emplace_back(path, content_of(path));

    const auto undo = [&] {
        for (const auto& [path, content] : before)
            put_back(path, content);
    };
    try {
        action();
    } catch (const Failure&) {
        attempt_each({undo}); // The user is told of the first failure, not of one that follows from it.
        throw;
    }
}
