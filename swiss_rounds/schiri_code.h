#pragma once

#include <QString>

/// Whether the slips of a class can carry a barcode: its `code_name` is one of "#A" to "#R".
bool hat_schiri_code(const QString& code_name);

/// The code on a referee slip: class, game, "-" and round, each digit as a letter from "A" (0) to "J" (9).
/// Game 12 in round 3 of the class "#C" is "#CBC-D".
QString Schiri_Code(const QString& code_name, int spiel, int runde);
