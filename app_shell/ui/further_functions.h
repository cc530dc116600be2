#pragma once

#include "results_entry/ui/further_page.h"

struct Desk;

/// New pages and actions of the exports, for one main window.
FurtherFunctions further_functions(Desk& desk);
