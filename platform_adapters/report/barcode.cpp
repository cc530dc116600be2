/*
 * Has Zint encode a text, reduces the result to a row of narrow and wide elements, and paints the
 * bars among them onto a page. Width and drawing use the same elements and quiet zone, so they
 * agree.
 */
#include "platform_adapters/report/barcode.h"

#include "platform_adapters/failure.h"

#include <zint.h>

#include <cmath>
#include <memory>
#include <numeric>

namespace report {
namespace {

constexpr double inch = 25.4;
constexpr int quiet_zone = 10;

/// Zint's wide elements are two narrow ones, but bars as fine as ours are read safely only with three.
constexpr int wide = 3;

std::vector<int> encode(const QString& text)
{
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    const QByteArray bytes = text.toUtf8();
    symbol->symbology = BARCODE_EXCODE39;
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<int>(bytes.size())) >= ZINT_ERROR)
        throw Failure("Für '" + text + "' kann kein Bar-Code erzeugt werden !");

    // Zint packs eight modules into a byte, the lowest bit first.
    const auto is_dark = [&](int x) { return (symbol->encoded_data[0][x / 8] >> (x % 8)) & 1; };
    std::vector<int> elements;
    // A repeated module makes its element wide: dark, dark, light, dark gives 3, 1, 1.
    for (int x = 0; x < symbol->width; ++x) {
        if (x > 0 && is_dark(x) == is_dark(x - 1))
            elements.back() = wide;
        else
            elements.push_back(1);
    }
    return elements;
}

} // namespace

Barcode::Barcode(const QString& text, BarcodeSettings settings) : settings_(settings), elements_(encode(text))
{}

double Barcode::narrow() const
{
    // Factor 3 gives 0.254 mm, which is 6 dots at 600 dpi.
    return settings_.factor * inch / 300;
}

double Barcode::width() const
{
    return std::accumulate(elements_.begin(), elements_.end(), 2 * quiet_zone) * narrow();
}

void Barcode::draw(Page& page, QPointF top_left) const
{
    const double dot = inch / settings_.dpi;
    // The left edge moves to the nearest dot. At 600 dpi each 1/300 inch is two dots, so all later
    // edges fall on dots too.
    double x = std::round(top_left.x() / dot) * dot + quiet_zone * narrow();
    for (bool is_bar = true; const int element : elements_) {
        if (is_bar)
            page.fill({x, top_left.y(), element * narrow(), barcode_height}, Tone::black);
        x += element * narrow();
        is_bar = !is_bar;
    }
}

} // namespace report
