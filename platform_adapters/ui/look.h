#pragma once

#include <QColor>
#include <QIcon>

class QApplication;
class QWidget;

// Margins, fonts, colours and pictures of all windows. The style sheet is resources/style.qss.

/// Also makes Qt's own dialogs German.
void apply_look(QApplication& application);

namespace spacing {
constexpr int margin = 14;
constexpr int gap = 8;
} // namespace spacing

/// For what is painted by hand or given to a model.
namespace colour {
constexpr QColor ink{0x1f, 0x29, 0x33};
constexpr QColor slate{0x52, 0x60, 0x6d};
constexpr QColor line{0xc5, 0xce, 0xd6};
constexpr QColor paper{0xf4, 0xf6, 0xf8};
constexpr QColor blue{0x1f, 0x5f, 0x9e};
constexpr QColor light_blue{0xdc, 0xeb, 0xf8};
constexpr QColor red{0xc8, 0x31, 0x2b};
constexpr QColor yellow{0xff, 0xf2, 0xa8};
} // namespace colour

namespace look {
Q_NAMESPACE

enum class Role { plain, title, heading, hint, notice, panel, primary, menu, compact };
enum class Ink { plain, red, blue, green, brown };
enum class Fill { plain, yellow, orange, pink, red, green, light_grey, dark_grey };
Q_ENUM_NS(Role)
Q_ENUM_NS(Ink)
Q_ENUM_NS(Fill)

} // namespace look

using look::Fill;
using look::Ink;
using look::Role;

/// Each sets the widget's property of that name, "ink" to "red" for example, for the style sheet.
void set_role(QWidget* widget, Role role);
void set_ink(QWidget* widget, Ink ink);
void set_fill(QWidget* widget, Fill fill);

/// A drawing of resources/graphic, by its name without extension.
QIcon icon(const QString& name);

/// The same at its drawn size, as sharp as the screen allows.
QPixmap picture(const QString& name);
