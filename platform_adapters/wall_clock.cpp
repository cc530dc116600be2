/*
 * Tells the time from the system clock, or from one fixed moment while one is held; `today`
 * follows the same choice.
 */
#include "platform_adapters/wall_clock.h"

namespace wall_clock {
namespace {

std::optional<QDateTime> held_moment;

} // namespace

QDateTime now()
{
    return held_moment ? *held_moment : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void hold_at(std::optional<QDateTime> moment)
{
    held_moment = std::move(moment);
}

} // namespace wall_clock

QString german_date(QDate date)
{
    return date.toString("dd.MM.yy");
}
