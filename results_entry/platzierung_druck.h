#pragma once

#include "platform_adapters/report/document.h"
#include "results_entry/platzierung.h"

/// The printed standings.
report::Document platzieru(const Platzliste& liste);
