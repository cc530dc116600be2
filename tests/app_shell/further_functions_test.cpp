/*
 * Walks through pages reached from the main window inside the start menu: duration, web export,
 * and the certificates of the standings. The fixture prepares a class of ten with one round and
 * opens the main window, so each test starts from there.
 */
#include "app_shell/ui/start_menu.h"
#include "tests/support/window_test.h"

using testing::ElementsAre;

namespace {

class FurtherFunctionsTest : public WindowTest {
protected:
    FurtherFunctionsTest()
    {
        add_sample_class(ordner, "Herren", 10);
        add_sample_round(ordner, "Herren");
        show_window(menu);
        click(menu, "Cmd_Hpt");
    }

    // Built before the constructor body runs, so the class and round are added to a menu that
    // exists but isn't shown yet.
    StartMenu menu{desk};
};

TEST_F(FurtherFunctionsTest, EscapeLeavesTheDurationAndHtmlPagesAndKeepsATypedStartTime)
{
    click(menu, "Cmd_Sonstiges");
    click(menu, "Cmd_Turnierdauer");
    type("0915");
    press(Qt::Key_Escape);
    // The typed 0915 is stored although Escape, not Return, left the page.
    EXPECT_EQ(einstellung(ordner, "TURNIERDAUER"), "26.04.25;091512");

    click(menu, "Cmd_Html");
    press(Qt::Key_Return);
    EXPECT_THAT(rows_of(menu, "Page7/List2"), ElementsAre("Herren|1|3"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(control(menu, "Page3").isVisible());
}

TEST_F(FurtherFunctionsTest, TheStandingsPageOffersTheCertificatesOfItsClassAndTheirHelp)
{
    auto teilnehmer = ordner.ch_Teiln();
    teilnehmer[0].internalnr = "NU1";
    teilnehmer.save();

    click(menu, "Cmd_Auswertung");
    press(Qt::Key_Return);
    will_answer({QMessageBox::Yes});
    click(menu, "Cmd_Urkunden");
    EXPECT_EQ(files::read(desk.anzeige.hauptordner() + "/__Urkunden_Daten.csv").count("\r\n"), 10);

    will_work_in("Info_Urkunden_Serienbrief_", [this](QWidget& help) {
        EXPECT_THAT(text_of(help, "Lbl_Neu"), HasText(desk.anzeige.hauptordner()));
        press(Qt::Key_Return);
    });
    click(menu, "Cmd_Info_Urkunde");
}

} // namespace
