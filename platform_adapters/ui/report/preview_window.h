#pragma once

#include "platform_adapters/report/document.h"
#include "platform_adapters/ui/window.h"

#include <functional>

class QLabel;

namespace report {

class PageView;

/// The two windows differ only in their width.
enum class Preview { PreviewForm, Preview2_Form };

QSize preview_size(Preview form, QSize screen);

/// Shows a document. Enter prints it and Esc closes; the page keys, the arrows, "+" and "-" move about in it.
class PreviewWindow : public Window {
    Q_OBJECT

public:
    /// `print` tells whether it has printed; if so, the window closes.
    using Print = std::function<bool(QWidget* preview)>;

    PreviewWindow(Preview form, const Document& document, Print print, QWidget* parent);

    const Document& document() const { return document_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* make_tool_bar();
    QWidget* make_tool(const QString& name, const QString& caption, const QString& tooltip, Qt::Key key,
                       const std::function<void()>& action);
    void on_key(Qt::Key key, const std::function<void()>& action);
    void scroll_with_arrows();
    void show_position();

    const Document& document_;
    Print print_;
    PageView* pages_;
    QLabel* page_label_;
    QLabel* zoom_label_;
};

} // namespace report
