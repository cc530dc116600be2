/*
 * Lays the pages out as one tall strip, of which the scroll bars select the visible part. No size
 * is stored: each follows from pixels_per_mm(), which depends on the zoom and the room in the
 * window. So when either changes, fit_scroll_bars() has to set the ranges anew. Scrolling and
 * zooming both end in changed().
 */
#include "platform_adapters/ui/report/page_view.h"

#include "platform_adapters/ui/look.h"
#include "platform_adapters/ui/report/painting.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace report {
namespace {

constexpr int gap = 12;
constexpr int scroll_step = 40;

} // namespace

PageView::PageView(const Document& document) : document_(document)
{
    setObjectName("Pages");
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(scroll_step);
    horizontalScrollBar()->setSingleStep(scroll_step);
}

double PageView::pixels_per_mm() const
{
    // Measured as if no horizontal bar were needed; otherwise its coming and going would change
    // the scale that decides whether it is needed.
    const QSize room = maximumViewportSize() - QSize(2 * gap, 2 * gap);
    const double across = std::max(room.width(), 1) / document_.sheet().width();
    const double down = std::max(room.height(), 1) / document_.sheet().height();
    // Beyond page width each zoom step adds half of it: large gives 1.5 times, largest 2 times.
    return zoom_ == whole_page ? std::min(across, down) : across * (1 + 0.5 * (zoom_ - page_width));
}

QSize PageView::sheet_size() const
{
    return (document_.sheet() * pixels_per_mm()).toSize();
}

int PageView::page_pitch() const
{
    return sheet_size().height() + gap;
}

int PageView::current_page() const
{
    // With a pitch of 1000 and a viewport 600 high, a value of 750 gives 1050, so page 1. The
    // limit of half a pitch keeps a tall viewport from counting a later page at value 0.
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), page_pitch()) / 2;
    return std::min(middle / page_pitch(), page_count() - 1);
}

void PageView::show_page(int page)
{
    // Needs at least one page, since clamp requires its upper bound not to lie below the lower.
    verticalScrollBar()->setValue(std::clamp(page, 0, page_count() - 1) * page_pitch());
}

void PageView::zoom_by(int steps)
{
    // Read before zoom_ changes, because the pitch depends on it. Value 1500 at pitch 1000 is 1.5
    // pages, so it becomes 3000 at pitch 2000.
    const double pages_above = static_cast<double>(verticalScrollBar()->value()) / page_pitch();
    const int page = current_page();
    zoom_ = static_cast<Zoom>(std::clamp<int>(zoom_ + steps, whole_page, largest));
    fit_scroll_bars();
    // Comes after the new range, which would otherwise cut the value off.
    verticalScrollBar()->setValue(qRound((zoom_ == whole_page ? page : pages_above) * page_pitch()));
    // The scroll value may stay the same, and then nothing else would repaint.
    viewport()->update();
    emit changed();
}

/// The last page can always be brought to the top, so that paging reaches it.
void PageView::fit_scroll_bars()
{
    const QSize room = viewport()->size();
    const int last_top = (page_count() - 1) * page_pitch();
    // The extra part lets a last page taller than the viewport be scrolled to its end.
    verticalScrollBar()->setRange(0, last_top + std::max(page_pitch() + gap - room.height(), 0));
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setRange(0, std::max(sheet_size().width() + 2 * gap - room.width(), 0));
    horizontalScrollBar()->setPageStep(room.width());
}

void PageView::resizeEvent(QResizeEvent*)
{
    fit_scroll_bars();
}

void PageView::scrollContentsBy(int dx, int dy)
{
    // Moves the pixels already painted, so only the uncovered strip needs painting.
    viewport()->scroll(dx, dy);
    emit changed();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), colour::slate);
    painter.setRenderHint(QPainter::Antialiasing);

    const int left = std::max((viewport()->width() - sheet_size().width()) / 2, gap);
    QRect sheet({left - horizontalScrollBar()->value(), gap - verticalScrollBar()->value()}, sheet_size());
    for (const Page& page : document_.pages) {
        if (sheet.intersects(viewport()->rect())) {
            painter.fillRect(sheet, Qt::white);
            painter.translate(sheet.topLeft());
            paint(painter, page, {pixels_per_mm(), pixels_per_mm()});
            painter.translate(-sheet.topLeft());
        }
        sheet.translate(0, page_pitch());
    }
}

} // namespace report
