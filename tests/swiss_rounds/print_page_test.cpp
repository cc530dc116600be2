/*
 * Works the print page of the round window as a user does: mark classes, press a button, then look
 * at the previews, the printed pages, the messages and the codes stored in the round files.
 * Classes are added before the page is opened, because its list shows the folder's state. What a
 * click will open has to be announced beforehand, since a modal window blocks the click; a click
 * without an announcement thus also proves that nothing opened.
 */
#include "swiss_rounds/ui/round_creation_window.h"
#include "tests/support/paper_test.h"

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PrintPageTest : public PaperTest {
protected:
    void add_class(const QString& ak, int count, int rounds, int gewinnsaetze = 3)
    {
        add_sample_class(ordner, ak, count, gewinnsaetze);
        for (int i = 0; i < rounds; ++i)
            add_sample_round(ordner, ak);
    }

    // Takes the table by value so that one fresh from the folder can be passed straight in; the
    // change works on that copy, which is then saved.
    template <class Table, class Change>
    static void edit(Table table, Change change)
    {
        change(table);
        table.save();
    }

    void open_page()
    {
        show_window(window);
        click(window, "Cmd_Ausdrucke");
    }

    void mark(std::initializer_list<int> rows)
    {
        // The first click comes without Ctrl and replaces whatever was marked before; the others
        // add to it. The last row given ends up as the current one.
        for (Qt::KeyboardModifiers modifiers; const int row : rows) {
            click_cell(window, "Page3/List1", row, 0, modifiers);
            modifiers = Qt::ControlModifier;
        }
    }

    QStringList previews_of(const QString& button, int count)
    {
        // With a count of 0 nothing is announced, so any preview would fail the test.
        for (int i = 0; i < count; ++i)
            will_preview();
        click(window, "Page3/" + button);
        return take_previews();
    }

    QStringList stored_codes(const QString& ak, int runde) const
    {
        // Read from the folder rather than from the window, so only codes that were really saved
        // show up.
        QStringList codes;
        for (const Spiel& spiel : ordner.runde(ak, runde))
            codes += spiel.barcode;
        return codes;
    }

    QString look_of(const QString& toggle) const
    {
        return text_of(window, toggle) + '|' + control(window, toggle).toolTip();
    }

    // Exists before a test adds its classes; they are seen because `open_page` comes later.
    RoundCreationWindow window{desk, nullptr};
};

TEST_F(PrintPageTest, WithoutClassesANoticeTakesThePlaceOfTheList)
{
    open_page();
    EXPECT_TRUE(control(window, "Lbl_keine_Runde").isVisible());
    for (const char* button : {"Cmd_Schiri", "Cmd_SpListe", "Cmd_Hand"})
        EXPECT_THAT(previews_of(button, 0), IsEmpty());
    press(Qt::Key_Escape);
    EXPECT_TRUE(control(window, "Page5").isVisible());
}

TEST_F(PrintPageTest, CountsSlipsAndSheetsOfTheCurrentRound)
{
    add_class("Herren", 21, 3);
    add_class("Damen", 21, 1, 2);
    add_class("Jungen", 14, 1, 5);
    add_class("Kaputt", 4, 1);
    add_class("Leer", 0, 0);
    add_class("Neu", 9, 0);
    edit(ordner.runde("Jungen", 1), [](auto& spiele) { spiele[0].sperr = true; });
    files::replace(ordner.path_of(Runden_Dateiname("Kaputt", 1)), "kein dbf");
    ordner.remove(Runden_Dateiname("Herren", 2));

    open_page();
    // The columns are class, slips and sheets. The 21 players give ten games, and the bye needs no
    // slip; of the seven games of Jungen one is locked. The number of winning sets decides how
    // many slips share a sheet: ten fill one for Damen but two for Herren. Leer has no players and
    // is not listed, and the unreadable Kaputt shows no counts.
    EXPECT_THAT(rows_of(window, "Page3/List1"),
                ElementsAre("Damen|10|1", "Herren|10|2", "Jungen|6|1", "Kaputt||", "Neu||"));
    mark({1});
    EXPECT_THAT(rows_of(window, "Page3/List2"), ElementsAre("Runde 01|", "Fehlt|", "Runde 03|"));
    mark({4});
    EXPECT_THAT(rows_of(window, "Page3/List2"), IsEmpty());

    mark({3});
    click(window, "Cmd_Schiri");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Kaputt_ru01.dbf")));
}

TEST_F(PrintPageTest, SlipsWithBarcodesArePrintedFromTheKeyboard)
{
    add_class("Herren", 5, 2);
    open_page();
    press(Qt::Key_Down);
    type("\t\t\t\t\t");
    // Keys go to whatever has the focus, so this check shows a changed tab order here and not as a
    // puzzling failure further down.
    ASSERT_EQ(focused(), "Check_BarCode");
    type(" ");
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backtab);
    will_print_preview();
    press(Qt::Key_Return);

    EXPECT_THAT(take_previews(), ElementsAre("ch_schiri3_Code: Schiri-Zettel Herren, Runde 02"));
    // The bye, last in the round, gets a code as well, though only the two real games have slips.
    // On paper the # is scanned as the pair /C.
    EXPECT_THAT(stored_codes("Herren", 2), ElementsAre("#AD-C", "#AE-C", "#AA-C"));
    ASSERT_EQ(printed().size(), 1);
    EXPECT_THAT(scan_barcodes(printed()[0]), ElementsAre("/CAD-C", "/CAE-C"));
    EXPECT_EQ(focused(), "Cmd_Schiri");
}

TEST_F(PrintPageTest, TheMarkedRoundHoldsForTheSlipsOfEveryClassButNotForGameLists)
{
    add_class("A", 8, 1, 2);
    add_class("B", 8, 2);
    add_class("C", 8, 4, 4);
    open_page();
    mark({0, 1, 2});
    click_cell(window, "Page3/List2", 2);

    // The third round is marked. C prints it, B has only two rounds and causes the message, and A
    // prints the single round it has. The digit in the form's name is the class's number of
    // winning sets.
    EXPECT_THAT(previews_of("Cmd_Schiri", 2), ElementsAre("ch_schiri2: Schiri-Zettel A, Runde 01",
                                                          "ch_schiri4: Schiri-Zettel C, Runde 03"));
    EXPECT_THAT(take_texts(), ElementsAre("Datei nicht vorhanden. Gelöscht ?"));
    EXPECT_THAT(stored_codes("A", 1), testing::Each(QString()));

    ordner.remove(Runden_Dateiname("A", 1));
    // Turns the preview off for the lists, which then go straight to the printer.
    click(window, "Page3/Check1");
    click(window, "Cmd_SpListe");
    EXPECT_THAT(take_texts(), ElementsAre("Datei nicht vorhanden. Gelöscht ?"));
    ASSERT_EQ(printed().size(), 2);
    // C prints its current round 4, not the marked 3. With four games a round, its first game is
    // number 3 * 4 + 1 = 13.
    EXPECT_THAT(pdf_pages(printed()[1]), ElementsAre(HasText("Runde 04 13 ")));
}

TEST_F(PrintPageTest, AClassWithoutRoundEndsThePrintingAndOneWithoutCodeEndsTheBarcodes)
{
    for (const char* ak : {"A", "B", "C", "D", "E"})
        add_class(ak, 4, *ak == 'D' ? 0 : 1);
    // This is class B. Its slips come without barcodes, and so do those of C after it, although C
    // has a code name of its own.
    edit(ordner.ch_Ak_ausw(), [](auto& klassen) { klassen[1].code_name = "#S"; });
    open_page();
    click(window, "Check_BarCode");
    mark({0, 1, 2, 3, 4});

    // D has no round, which ends the run, so E is not printed even though it has one.
    EXPECT_THAT(previews_of("Cmd_Schiri", 3),
                ElementsAre(HasText("ch_schiri3_Code: "), HasText("ch_schiri3: "), HasText("ch_schiri3: ")));
    EXPECT_THAT(stored_codes("C", 1), testing::Each(QString()));
    EXPECT_EQ(previews_of("Cmd_SpListe", 3).last(), "spiel_o_erg: Spieleliste C");
    // The stop lasts for one run only: marked alone, C gets its barcodes.
    mark({2});
    EXPECT_THAT(previews_of("Cmd_Schiri", 1), ElementsAre(HasText("ch_schiri3_Code: ")));
}

TEST_F(PrintPageTest, GamesWithAResultAreSkippedOnRequest)
{
    add_class("Herren", 6, 1);
    edit(ordner.runde("Herren", 1), [](auto& spiele) {
        spiele[0].saetze = 31;
        spiele[1].sperr = true;
    });
    open_page();
    click(window, "Check_BarCode");
    mark({0});
    // One answer for each of the three clicks below. Yes leaves out game 1, which has a result,
    // and No brings it back; the locked game 2 appears in neither.
    will_answer({QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes});
    for (int i = 0; i < 2; ++i) {
        will_preview();
        click(window, "Cmd_Schiri");
    }
    EXPECT_THAT(lines_of(previews.at(0)).filter("Spiel "), ElementsAre("Runde 1 · Spiel 3"));
    EXPECT_THAT(lines_of(previews.at(1)).filter("Spiel "),
                ElementsAre("Runde 1 · Spiel 1", "Runde 1 · Spiel 3"));
    // All three games have codes, including those left out of the slips.
    EXPECT_THAT(stored_codes("Herren", 1), ElementsAre("#AB-B", "#AC-B", "#AD-B"));

    // With no slip left there is no empty preview.
    edit(ordner.runde("Herren", 1), [](auto& spiele) { spiele[2].saetze = 3; });
    click(window, "Cmd_Schiri");
}

TEST_F(PrintPageTest, NoSlipsArePrintedWhenTheirCodesCannotBeStored)
{
    add_class("Herren", 4, 1);
    open_page();
    click(window, "Check_BarCode");
    mark({0});
    // Saving fails for as long as this object lives. The codes are stored before anything is
    // shown, so the failure leaves a message and no preview.
    const FailingWrite failing("Herren_ru01");
    EXPECT_THAT(previews_of("Cmd_Schiri", 0), IsEmpty());
    EXPECT_THAT(take_texts(), ElementsAre(HasText("Herren_ru01.dbf")));
}

TEST_F(PrintPageTest, TheGridIsThatOfTheCurrentRow)
{
    add_class("A", 4, 0);
    add_class("B", 21, 0);
    add_class("C", 9, 0);
    open_page();
    EXPECT_THAT(previews_of("Cmd_Hand", 0), IsEmpty());
    mark({0});
    EXPECT_THAT(previews_of("Cmd_Hand", 0), IsEmpty());
    mark({1});
    EXPECT_THAT(previews_of("Cmd_Hand", 0), IsEmpty());
    // The messages of all three attempts are collected here. Only the 21 players of B cause one;
    // without a marked row, and for the four players of A, the button does nothing.
    EXPECT_THAT(take_texts(), ElementsAre("Ausdruck der Raster nur bis 20 Teilnehmer !"));
    mark({0, 1, 2});
    // C was clicked last and is the current row, so its grid alone is shown, and the large class B
    // does not get in the way.
    EXPECT_THAT(previews_of("Cmd_Hand", 1), ElementsAre("e12raster: Spielraster C"));
}

TEST_F(PrintPageTest, EachSectionObeysItsOwnToggles)
{
    add_class("Herren", 8, 1);
    open_page();
    mark({0});
    for (const char* toggle : {"Check2", "Check_E2", "Check_E3"})
        click(window, toggle);
    EXPECT_EQ(look_of("Check2"), "|Vorschau 'EIN'");
    EXPECT_EQ(look_of("Check_E2"), "A|Ausschalten Drucker-Einstellungen");
    EXPECT_EQ(look_of("Check_E3"), "E|Einschalten Drucker-Einstellungen.");

    for (const char* button : {"Cmd_Schiri", "Cmd_Hand"}) {
        // Slips and grid now go to the printer dialog, where Esc cancels them. The lists, whose
        // toggles were not touched, still open a preview.
        will_work_in("QPrintDialog", [](QWidget&) { press(Qt::Key_Escape); });
        click(window, button);
    }
    EXPECT_EQ(previews_of("Cmd_SpListe", 1).size(), 1);
    EXPECT_THAT(printed(), IsEmpty());
}

TEST_F(PrintPageTest, HiddenGesturesChangeTheBarcodes)
{
    add_class("Herren", 2, 1);
    open_page();
    mark({0});
    EXPECT_FALSE(control(window, "Lbl_BarCode").isVisible());
    // Shows the label, which has to be visible before the gesture below can reach it.
    click(window, "Check_BarCode");

    service_gesture(window, "Lbl_BarCode");
    EXPECT_THAT(take_texts(), ElementsAre(HasText("von 3 auf 4")));
    service_gesture(window, "Check_BarCode");
    click(window, "Cont_dpi/Option1");
    EXPECT_FALSE(control(window, "Cont_dpi").isVisible());

    will_preview();
    click(window, "Cmd_Schiri");
    const QRectF first_bar = previews.at(0).pages[0].areas[0].frame;
    // The width of one printer dot in millimetres at 300 dpi, about 0.085. A bar of four dots is
    // then about 0.339 wide.
    const double dot = 25.4 / 300;
    EXPECT_NEAR(first_bar.width(), 4 * dot, 1e-6);
    // The bar has to start on a whole dot. `remainder` measures to the nearest multiple, so a tiny
    // rounding error below one gives almost 0 and not almost a full dot.
    EXPECT_NEAR(std::remainder(first_bar.left(), dot), 0, 1e-6);

    // Opens the choice of resolution and leaves the page with it open; it must be closed on
    // return.
    service_gesture(window, "Check_BarCode");
    press(Qt::Key_Escape);
    click(window, "Cmd_Ausdrucke");
    EXPECT_FALSE(control(window, "Cont_dpi").isVisible());
}

} // namespace
