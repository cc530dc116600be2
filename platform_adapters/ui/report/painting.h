#pragma once

#include "platform_adapters/report/document.h"

class QPainter;

namespace report {

/// Paints the page at the painter's origin, on screen and on paper alike.
void paint(QPainter& painter, const Page& page, QSizeF pixels_per_mm);

/// How much narrower than its natural width the text is painted, so that it fits its frame: 1 when it
/// fits as it is.
double squeeze(const Text& text);

} // namespace report
