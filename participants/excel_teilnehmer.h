#pragma once

#include "platform_adapters/xlsx/sheet.h"

class Arbeitsordner;

// The present participants of all classes as a sheet, those with a deletion mark included.

/// By club, with a count for each. There is no sheet without a participant.
std::optional<xlsx::Sheet> Excel_tln(const Arbeitsordner& ordner);

/// By class, with a count for each.
xlsx::Sheet Excel_tln_3(const Arbeitsordner& ordner);

/// By name.
xlsx::Sheet Excel_tln_4(const Arbeitsordner& ordner);

/// By rating, the highest first.
xlsx::Sheet Excel_tln_5(const Arbeitsordner& ordner);

/// In record order.
xlsx::Sheet Excel_tln_6(const Arbeitsordner& ordner);
