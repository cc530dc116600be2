#pragma once

#include "platform_adapters/failure.h"

#include <optional>
#include <span>
#include <vector>

struct Desk;
class Arbeitsordner;

/// Prepares the working folder, brings the participants in line with the games' rows after a crash, and
/// renews the copies for the results display. What could not be done is given back and doesn't stop the
/// start: the desk must be able to reach the restore.
[[nodiscard]] std::vector<Failure> start_up(const Desk& desk);

/// The one box that tells what the start could not do: every file named, what they share said once.
/// `kein_schreiben` when the working folder can't be written at all.
QString start_failures_text(std::span<const Failure> failures, const std::optional<QString>& kein_schreiben);

/// The warning about blanks in the working folder's path, when it has any.
std::optional<QString> path_warning(const QString& working_folder);

/// Removes the work files that don't outlive a run.
void AppQuit(const Arbeitsordner& ordner);
