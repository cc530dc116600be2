/*
 * Builds a push button whose caption is wrapped and indented for display only. initStyleOption()
 * puts that form into the style option, which serves both the painting and sizeHint(), so size and
 * drawing agree while text() keeps the caption as given.
 */
#include "platform_adapters/ui/button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

namespace {

// Fills each line with as many words as fit. A word wider than the limit gets a line to itself and
// is not split, and runs of blanks shrink to one.
QString wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() &&
            metrics.size(Qt::TextShowMnemonic, lines.last() + ' ' + word).width() <= width)
            lines.last() += ' ' + word;
        else
            lines += word;
    }
    return lines.join(u'\n');
}

} // namespace

Button::Button(const QString& name, const QString& caption, const Options& options)
    : QPushButton(caption), wrap_width_(options.wrap_width)
{
    setObjectName(name);
    setToolTip(options.tooltip);
    setCheckable(options.toggle);
    setAutoDefault(false);
    set_role(this, options.role);
    if (!options.picture.isEmpty()) {
        setIcon(::icon(options.picture));
        // Uses the size in logical pixels, so a dense picture gives the same result: 32 becomes
        // 24.
        setIconSize(picture(options.picture).deviceIndependentSize().toSize() * 3 / 4);
    }
}

/// The layout places the caption beside the picture, so blanks around it are not shown.
QString Button::shown_caption() const
{
    QString caption = wrap_width_ > 0 ? wrapped(text(), fontMetrics(), wrap_width_) : text().trimmed();
    // The blank keeps each line off the picture: "A\nB" becomes " A\n B".
    if (!icon().isNull() && !caption.isEmpty())
        caption.replace(u'\n', "\n ").prepend(u' ');
    return caption;
}

QSize Button::sizeHint() const
{
    // The style sheet may change the font, so it must be applied before anything is measured.
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);

    QSize content = fontMetrics().size(Qt::TextShowMnemonic, option.text);
    if (!icon().isNull())
        content =
            QSize(content.width() + iconSize().width() + 4, std::max(content.height(), iconSize().height()));
    option.rect.setSize(content);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, content + QSize(2, 2), this);
}

void Button::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    option->text = shown_caption();
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // A held key clicks once; its repeats are swallowed and do not reach the base class.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QPushButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}
