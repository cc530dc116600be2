#include "platform_adapters/ui/look.h"

#include "platform_adapters/files.h"

#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QStyle>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

namespace {

/// Qt would show a long tooltip as one line across the screen.
class TooltipWrapper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        constexpr int longest_line = 80;
        auto* widget = event->type() == QEvent::ToolTip ? qobject_cast<QWidget*>(watched) : nullptr;
        if (!widget || widget->toolTip().size() <= longest_line)
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           "<p style='white-space:pre-wrap'>" + widget->toolTip().toHtmlEscaped() + "</p>",
                           widget);
        return true;
    }
};

void speak_german(QApplication& application)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_de", QApplication::applicationDirPath() + "/translations") ||
        translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

QPalette light_palette()
{
    QPalette palette(colour::paper, colour::paper);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, colour::ink);
        palette.setColor(QPalette::Inactive, role, colour::ink);
    }
    palette.setColor(QPalette::Highlight, colour::blue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Of all lists with a current row, only the one that takes the keys stands out.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xc9, 0xdf, 0xf4));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, colour::ink);
    return palette;
}

template <class Enum>
void set_style_property(QWidget* widget, const char* name, Enum value)
{
    // The style sheet lets ink and fill outweigh a role by asking for both.
    if (!widget->property("role").isValid())
        widget->setProperty("role", "plain");
    widget->setProperty(name, QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

} // namespace

void apply_look(QApplication& application)
{
    speak_german(application);
    // First, since it brings back the small fonts that Windows has for lists and message boxes.
    application.setStyleSheet(QString::fromUtf8(files::read(":/style.qss")));

    // The two fonts have the same widths, so what fits on one system fits on the other.
    QFont font(QStringList{"Arial", "Liberation Sans"});
    font.setPixelSize(14);
    QApplication::setFont(font);
    QApplication::setPalette(light_palette());
    QApplication::setWindowIcon(icon("ch_start1"));
    application.installEventFilter(new TooltipWrapper(&application));
}

void set_role(QWidget* widget, Role role)
{
    set_style_property(widget, "role", role);
}

void set_ink(QWidget* widget, Ink ink)
{
    set_style_property(widget, "ink", ink);
}

void set_fill(QWidget* widget, Fill fill)
{
    set_style_property(widget, "fill", fill);
}

/// Lists ask for their pictures at every paint, and reading a picture takes longer than painting a row.
QIcon icon(const QString& name)
{
    static QHash<QString, QIcon> drawn;
    if (drawn.isEmpty())
        qAddPostRoutine([] { drawn.clear(); }); // Pictures must not outlive the application.
    auto found = drawn.find(name);
    if (found == drawn.end())
        found = drawn.insert(name, QIcon(":/graphic/" + name + ".png"));
    return *found;
}

QPixmap picture(const QString& name)
{
    const bool dense = qApp->devicePixelRatio() > 1;
    QPixmap pixmap(":/graphic/" + name + (dense ? "@2x.png" : ".png"));
    pixmap.setDevicePixelRatio(dense ? 2 : 1);
    return pixmap;
}
