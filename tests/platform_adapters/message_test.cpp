/*
 * Shows message boxes with a short text and a long title and checks that each box is at least as
 * wide as an estimate of what its title bar needs.
 */
#include "platform_adapters/ui/message.h"
#include "tests/support/window_test.h"

namespace {

using MessageTest = WindowTest;

TEST_F(MessageTest, ABoxLeavesTheWindowManagerRoomForItsWholeTitle)
{
    // Title bars draw their text larger and bold, beside an icon and at least two buttons.
    const auto title_bar_needs = [](const QString& title) {
        QFont title_font = QApplication::font();
        title_font.setBold(true);
        // For a font whose size was set in pixels pointSizeF() is -1, so that one has to grow
        // through its pixel size.
        if (title_font.pointSizeF() > 0)
            title_font.setPointSizeF(title_font.pointSizeF() * 1.2);
        else
            title_font.setPixelSize(qRound(title_font.pixelSize() * 1.2));
        const QFontMetrics metrics(title_font);
        // Three line heights stand for the icon and the two buttons.
        return metrics.horizontalAdvance(title) + 3 * metrics.height();
    };
    for (const QString title :
         {"Neues Verzeichnis wird erstellt.", "ACHTUNG:  Benötigt wird ein DownLoad-File von Click-tt"}) {
        message::show(nullptr, {.text = "Kurz.", .title = title});
        const std::vector<SeenBox> boxes = take_boxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_GE(boxes[0].width, title_bar_needs(title)) << title.toStdString();
    }
}

} // namespace
