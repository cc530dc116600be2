#pragma once

#include "platform_adapters/failure.h"

#include <optional>
#include <vector>

struct Desk;
class Arbeitsordner;

/// Prepares the working folder and renews the copies for the results display. What could not be done is
/// given back and doesn't stop the start: the desk must be able to reach the restore.
[[nodiscard]] std::vector<Failure> start_up(const Desk& desk);

/// The warning about blanks in the working folder's path, when it has any.
std::optional<QString> path_warning(const QString& working_folder);

/// Removes the work files that don't outlive a run.
void AppQuit(const Arbeitsordner& ordner);
