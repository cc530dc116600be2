#pragma once

#include "exports/klassenliste.h"

#include <QByteArray>

#include <span>

enum class HtmlListe { mit_ergebnis, mit_einzelsaetzen };

/// The HTML page with the games of these classes, round by round, without byes and locked games.
/// A class without a round is left out.
QByteArray html_spieleliste(const Arbeitsordner& ordner, const QString& turniername,
                            std::span<const GewaehlteKlasse> klassen, HtmlListe art);
