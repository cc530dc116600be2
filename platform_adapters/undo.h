#pragma once

#include <QStringList>

#include <functional>

/// Runs an action that writes these files. When it throws, they get their old content back in the order
/// given, and the exception goes on. Undoing stops at the first file that can't be put back, and a crash
/// undoes nothing, so the order of the writes must be safe all the same.
void undo_on_failure(const QStringList& paths, const std::function<void()>& action);
