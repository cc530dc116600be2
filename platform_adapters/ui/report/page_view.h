#pragma once

#include "platform_adapters/report/document.h"

#include <QAbstractScrollArea>

namespace report {

/// The sheets of a document, one below the other. Only those in sight are painted.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum Zoom { whole_page, page_width, large, largest };

    explicit PageView(const Document& document);

    int page_count() const { return static_cast<int>(document_.pages.size()); }

    /// The page that is mostly in sight, counted from 0.
    int current_page() const;
    void show_page(int page);

    Zoom zoom() const { return zoom_; }
    void zoom_by(int steps);

signals:
    /// The current page or the zoom may be another.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixels_per_mm() const;
    QSize sheet_size() const;
    int page_pitch() const;
    void fit_scroll_bars();

    const Document& document_;
    Zoom zoom_ = page_width;
};

} // namespace report
