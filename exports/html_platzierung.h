#pragma once

#include "exports/klassenliste.h"

#include <QByteArray>

#include <span>

/// The HTML page with the standings of these classes, by their stored records and without absent
/// participants. A class without anyone present is left out.
QByteArray html_platzierung(const Arbeitsordner& ordner, const QString& turniername,
                            std::span<const GewaehlteKlasse> klassen);
