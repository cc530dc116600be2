#pragma once

#include <QDateTime>

#include <optional>

namespace wall_clock {

QDateTime now();
QDate today();

/// For tests: holds the clock at this moment, or lets it run again.
void hold_at(std::optional<QDateTime> moment);

} // namespace wall_clock

/// "26.04.25"
QString german_date(QDate date);
