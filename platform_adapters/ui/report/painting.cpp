/*
 * Paints a page measured in millimetres through a painter scaled to the device. Areas come first,
 * then lines, then texts, so that texts lie on top. Each text is split into lines, measured at the
 * design size, scaled to its points and squeezed into its frame. paint() and squeeze() share these
 * steps, so the reported value is the one painted.
 */
#include "platform_adapters/ui/report/painting.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace report {
namespace {

/// Every text is set at this size and then scaled, so its width doesn't depend on the device.
constexpr int design_size = 100;
constexpr double mm_per_point = 25.4 / 72;

/// A text that must lose more of its width than this gets lower as well.
constexpr double narrowest = 0.75;

QColor colour_of(Tone tone)
{
    return tone == Tone::black ? QColor(Qt::black) : tone == Tone::grey ? QColor(0x555555) : QColor(0xe4e4e4);
}

struct Typeface {
    explicit Typeface(bool bold) : font(make_font(bold)), metrics(font) {}

    static QFont make_font(bool bold)
    {
        QFont font = QGuiApplication::font();
        font.setPixelSize(design_size);
        font.setBold(bold);
        // Hinting would fit the glyphs to whole pixels, and their widths would no longer scale
        // evenly.
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    // Has to stand before metrics: members are initialised in this order, and metrics is built
    // from it.
    QFont font;
    QFontMetricsF metrics;
};

double scale_of(const Style& style)
{
    // Millimetres for one unit of the design size: 10 points are 3.53 mm, so 0.0353.
    return style.points * mm_per_point / design_size;
}

double squeeze_of(const Text& line, const Typeface& face)
{
    const double natural_width = face.metrics.horizontalAdvance(line.text) * scale_of(line.style);
    return std::min(1.0, line.frame.width() / natural_width);
}

void paint_line_of_text(QPainter& painter, const Text& line, const Typeface& face)
{
    const double scale = scale_of(line.style);
    const double natural_width = face.metrics.horizontalAdvance(line.text) * scale;
    const double squeeze = squeeze_of(line, face);
    // Zero once the line is squeezed, so the alignment matters only for lines that fit.
    const double spare = line.frame.width() - natural_width * squeeze;
    const Align align = line.style.align;
    const double indent = align == Align::left ? 0 : align == Align::centre ? spare / 2 : spare;

    const QTransform page = painter.transform();
    painter.translate(line.frame.left() + indent, line.frame.center().y());
    // At a squeeze of 0.6 the height shrinks to 0.6 / 0.75 = 0.8; from 0.75 upwards it stays full.
    painter.scale(scale * squeeze, scale * std::min(1.0, squeeze / narrowest));
    // The baseline lies half a capital's height below the frame's middle, which centres the
    // capitals on it.
    painter.drawText(QPointF(0, face.metrics.capHeight() / 2), line.text);
    painter.setTransform(page);
}

/// Each line of a text in its frame: they stand one below the other around the frame's middle.
std::vector<Text> lines_of(const Text& text)
{
    // Blank lines take up no room, and an empty text gives no lines at all, so its squeeze stays
    // 1.
    const QStringList lines = text.text.split(u'\n', Qt::SkipEmptyParts);
    const double leading = 1.2 * text.style.points * mm_per_point;
    // Three lines start one leading higher, so the second stands in the middle.
    QRectF frame = text.frame.translated(0, -leading * static_cast<double>(lines.size() - 1) / 2);
    std::vector<Text> placed;
    for (const QString& line : lines) {
        placed.push_back({frame, line, text.style});
        frame.translate(0, leading);
    }
    return placed;
}

void paint_text(QPainter& painter, const Text& text, const Typeface& face)
{
    painter.setFont(face.font);
    painter.setPen(colour_of(text.style.tone));
    for (const Text& line : lines_of(text))
        paint_line_of_text(painter, line, face);
}

void paint_line(QPainter& painter, const Line& line)
{
    QPen pen(colour_of(line.pen.tone), line.pen.width);
    // Counted in pen widths: a pen of 0.2 mm gives dashes of 2 mm and gaps of 1.6 mm.
    if (line.pen.dashed)
        pen.setDashPattern({10, 8});
    painter.setPen(pen);
    painter.drawLine(line.course);
}

} // namespace

void paint(QPainter& painter, const Page& page, QSizeF pixels_per_mm)
{
    const Typeface regular(false);
    const Typeface bold(true);

    // The scale adds to the caller's translation, and restore() hands the painter back unchanged,
    // which PageView relies on between sheets.
    painter.save();
    painter.scale(pixels_per_mm.width(), pixels_per_mm.height());
    for (const Area& area : page.areas)
        painter.fillRect(area.frame, colour_of(area.tone));
    for (const Line& line : page.lines)
        paint_line(painter, line);
    for (const Text& text : page.texts)
        paint_text(painter, text, text.style.bold ? bold : regular);
    painter.restore();
}

double squeeze(const Text& text)
{
    const Typeface face(text.style.bold);
    double squeeze = 1;
    // The line that fits worst decides for the whole text.
    for (const Text& line : lines_of(text))
        squeeze = std::min(squeeze, squeeze_of(line, face));
    return squeeze;
}

} // namespace report
