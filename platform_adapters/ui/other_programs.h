#pragma once

#include <QString>

#include <functional>

/// Hands the file to the program that the system knows for its kind; false when there is none.
[[nodiscard]] bool open_with_system(const QString& path);

/// For tests: stands in for the system, until it is replaced by nothing.
void replace_system_opener(std::function<bool(const QString& path)> opener);
