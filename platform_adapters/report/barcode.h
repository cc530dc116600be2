#pragma once

#include "platform_adapters/report/document.h"

namespace report {

struct BarcodeSettings {
    int factor = 3; ///< The width of a narrow bar in 1/300 inch, so that it covers whole printer dots.
    int dpi = 600;  ///< The raster on which the bars begin.
};

/// 60 steps of 1/150 inch.
constexpr double barcode_height = 60 * 25.4 / 150;

/// A text as Code 39 extended, without check digit and without a line of plain text.
class Barcode {
public:
    /// Throws a `Failure` for a text that the code can't hold.
    Barcode(const QString& text, BarcodeSettings settings);

    /// Includes the quiet zone on either side, which must stay empty.
    double width() const;

    void draw(Page& page, QPointF top_left) const;

private:
    double narrow() const;

    BarcodeSettings settings_;
    std::vector<int> elements_; ///< Bars and gaps in turn, in narrow widths.
};

} // namespace report
