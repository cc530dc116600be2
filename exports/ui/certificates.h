#pragma once

#include "results_entry/platzierung.h"

#include <optional>

class QWidget;
struct Desk;

/// Asks, writes the mail-merge data of the class on the standings page, and tells how it went.
void export_certificate_data(QWidget* parent, const Desk& desk, const std::optional<Platzliste>& tmp_Platz);
