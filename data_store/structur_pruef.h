#pragma once

#include "platform_adapters/failure.h"

#include <vector>

class Arbeitsordner;

/// Runs at every start and after every restore: creates the permanent tables that are missing, carries
/// those of an older layout over into the current one, and renews the index file and `ak_xcode`.
///
/// A table that can't be read or written is left as it is. The check goes on with the others and gives
/// back what went wrong.
[[nodiscard]] std::vector<Failure> structur_pruef(const Arbeitsordner& ordner);

/// What every start does to the working folder: settings, empty templates, then the structure check.
[[nodiscard]] std::vector<Failure> arbeitsordner_vorbereiten(const Arbeitsordner& ordner);
