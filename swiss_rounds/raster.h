#pragma once

#include "data_store/altersklasse.h"
#include "data_store/teilnehmer.h"
#include "platform_adapters/report/document.h"

#include <span>

constexpr int groesstes_raster = 20;

/// The layouts `e08raster` to `e20raster`: a blank cross table of the class's present participants, for
/// keeping results by hand. A class of fewer than 5 or more than 20 gets no pages.
report::Document spielraster(const Altersklasse& klasse, std::span<const Teilnehmer> teilnehmer);
