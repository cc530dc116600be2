#pragma once

#include "platform_adapters/report/document.h"

class QPainter;

namespace report {

/// Paints the page at the painter's origin, on screen and on paper alike.
void paint(QPainter& painter, const Page& page, QSizeF pixels_per_mm);

} // namespace report
