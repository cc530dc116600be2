/*
 * Checks the web pages for standings and game lists, first as bytes built straight from the tables
 * and then through the page that saves and previews them. HtmlTest writes one small class whose
 * participants and games each stand for a special case, and legible() turns the result into text
 * that can be compared line by line. HtmlPageTest works with sample data, file dialogs and failing
 * writes instead.
 */
#include "exports/html_platzierung.h"
#include "exports/html_spieleliste.h"
#include "exports/ui/html_page.h"
#include "platform_adapters/code_page.h"
#include "tests/support/window_test.h"

using testing::ElementsAre;
using testing::Not;

namespace {

using Klassen = std::vector<GewaehlteKlasse>;

/// The page with plain line ends, and "~" for each fixed blank.
QString legible(const QByteArray& page)
{
    // Equal counts prove that no line ends in a bare line feed; the replacement below would hide
    // one.
    EXPECT_EQ(page.count('\n'), page.count("\r\n"));
    return cp1252::decode(page).replace("\r\n", "\n").replace("&nbsp;", "~");
}

class HtmlTest : public DeskTest {
protected:
    HtmlTest()
    {
        const std::array teilnehmer{
            Teilnehmer{.lfd_nr = 1, .name = "Adler", .ak = "A/B", .bilanz = " 0:1"},
            Teilnehmer{.lfd_nr = 2, .name = "Dachs", .ak = "A/B", .fehlt = true, .bilanz = " 2:0"},
            Teilnehmer{.lfd_nr = 17,
                       .name = "Weiß <Jörg>",
                       .verein = "T&T",
                       .geb_jahr = "1970",
                       .ak = "A/B",
                       .bilanz = " 1:0",
                       .bhz = 3,
                       .fbhz = 12,
                       .s_dif = 2,
                       .b_dif = -4}};
        ordner.write_work_table<Teilnehmer>(datei::ch_Teiln, teilnehmer);

        const Seite weiss{.nr = 17, .name = "Weiß <Jörg>", .ak_group = "Damen"};
        const Seite adler{.nr = 1, .name = "Adler", .ak_group = "Damen"};
        const Seite dachs{.nr = 2, .name = "Dachs", .ak_group = "Herren"};
        // The slash in the class name becomes an underscore in the file name. Game 6 is locked and
        // must be left out; game 7 has two sides of the same group, which supplies the heading.
        ordner.write_work_table<Spiel>(
            "A_B_ru01.dbf", std::array{Spiel{.runde = 1, .spiel = 6, .a = dachs, .b = adler, .sperr = true},
                                       Spiel{.runde = 1,
                                             .spiel = 7,
                                             .a = weiss,
                                             .b = adler,
                                             .saetze = 2,
                                             .satz = {Satz{8, 11}, Satz{10, 12}}}});
        // There is no file for round 2. Round 3 pairs two different groups in game 9 and leaves
        // Adler without an opponent, so its second record is no game to list.
        ordner.write_work_table<Spiel>(
            "A_B_ru03.dbf",
            std::array{Spiel{.runde = 3, .spiel = 9, .a = weiss, .b = dachs}, Spiel{.runde = 3, .a = adler}});
    }

    QString platzierung(const QString& turniername, const Klassen& klassen) const
    {
        return legible(html_platzierung(ordner, turniername, klassen));
    }

    QString liste(HtmlListe art, const Klassen& klassen) const
    {
        return legible(html_spieleliste(ordner, "Cup", klassen, art));
    }
};

TEST_F(HtmlTest, TheStandingsLineForLine)
{
    const QString page = platzierung("Katz & Maus", {{"A/B"}});
    // Compares all that precedes the row of second place. The literal starts with a line break,
    // and so must the page. Should the marker be missing, indexOf() gives -1, left() returns the
    // whole page and the comparison fails. Names are filled up to 20 characters before the special
    // characters are escaped: "Weiß <Jörg>" has 11 and gets 9 blanks.
    EXPECT_EQ(page.left(page.indexOf("<TR>\n<TD><P Align=CENTER><Font size='1'><B>  2.")), R"(
<HTML>
<HEAD>
<TITLE>Orv</TITLE>
</HEAD>
<BODY bgcolor="#FFFF80">
<CENTER><TABLE BORDER="0" CELLSPACING="2" ALIGN="Center">
<TR><TD><P ALIGN="Center">
<FONT size='5' color='#0000ff'><B>Katz &amp; Maus</B></FONT><BR>
<FONT size='3'><B>~~A/B</B></FONT>
</TD></TR></TABLE></CENTER>
<CENTER><TABLE BGCOLOR="#FFFFF0" BORDER="5" CELLSPACING="2">
<TR><TD><TABLE BORDER="0" CELLSPACING="0" CELLPADDING="0" ALIGN="Center">
<TR>
<TH bgcolor='#ccffff'><Font size='2'><B>Platz~</B></FONT></TH>
<TH bgcolor='#ccffff'><Font size='1'><B>Lfd~<BR>Nr.~</B></FONT></TH>
<TH width='118' align='left' bgcolor='#cdffff'><Font size='2'>~Name</FONT></TH>
<TH width='82' align='left' bgcolor='#cdffff'><Font size='2'><B>Verein</B></FONT></TH>
<TH bgcolor='#cfffff'><Font size='1'><B>~geb.~<BR>~Jahr~</B></FONT></TH>
<TH bgcolor='#cdffff'><Font size='2'><B>Bilanz~~</B></FONT></TH>
<TH bgcolor='#cdffff'><Font size='2'><B>Bhz~~</B></FONT></TH>
<TH bgcolor='#cdffff'><Font size='2'><B>fBhz~~~</B></FONT></TH>
<TH bgcolor='#cfffff'><Font size='1'><B>~Satz-~<BR>~Diff~</B></FONT></TH>
<TH bgcolor='#cfffff'><Font size='1'><B>~Ball-~<BR>~Diff~</B></FONT></TH>
</TR>
<TR>
<TD><P Align=CENTER><Font size='1'><B>  1.~</B></FONT></TD>
<TD  NOWRAP><Font size='1'>~  17~~~</FONT></TD>
<TD  NOWRAP><Font size='1'>Weiß &lt;Jörg&gt;         ~</FONT></TD>
<TD  NOWRAP><Font size='1'>T&amp;T           ~</FONT></TD>
<TD><Font size='1'>1970~</FONT></TD>
<TD><P Align=CENTER><Font size='1'> 1:0 </FONT></TD>
<TD><P Align=CENTER><Font size='1'>   3</FONT></TD>
<TD><P Align=CENTER><Font size='1'>   12</FONT></TD>
<TD><P Align=CENTER><Font size='1'>    2</FONT></TD>
<TD><P Align=CENTER><Font size='1'>   -4</FONT></TD>
</TR>
)");
    // Adler's row closes the page: a set difference of 0 is printed, a ball difference of 0
    // becomes a fixed blank, and no line end follows the last tag.
    EXPECT_TRUE(page.endsWith("    0</FONT></TD>\n<TD><P Align=CENTER><Font size='1'>~</FONT></TD>\n</TR>\n"
                              "</TABLE></TD></TR>\n</TABLE></CENTER>\n</BODY>\n</HTML>"));
    EXPECT_THAT(page, Not(HasText("Dachs")));
}

TEST_F(HtmlTest, TheGamesWithSingleSetsLineForLine)
{
    // Two sets to win give three set columns, and the third stays blank because the game ended
    // after two. The stored score 2 has no tens, hence 0:2. Locked game 6 does not show up.
    EXPECT_THAT(liste(HtmlListe::mit_einzelsaetzen, {{"A/B", 1, 2}}), HasText(R"(
<FONT size='5' color='#0000ff'><B>Cup</B></FONT><BR>
<FONT size='3'><B>Damen               </B></FONT>
</TD></TR></TABLE></CENTER>
<CENTER><TABLE BGCOLOR="#FFFFF0" BORDER="4" CELLSPACING="2">
<TR><TD><TABLE BORDER="0" CELLSPACING="0" CELLPADDING="0" ALIGN="Center">
<TR>
<TH width='50' align='center' bgcolor='#dfffff'>~</TH>
<TH width='25' align='right' bgcolor='#dfffff'><Font size='2'>Nr</FONT></TH>
<TH width='100' align='center' bgcolor='#dfffff'><Font size='2'>~Name_A</FONT></TH>
<TH width='70' align='center' bgcolor='#dfffff'><Font size='1'><B>gegen</B></FONT></TH>
<TH width='25' bgcolor='#dfffff'><Font size='2'>Nr</FONT></TH>
<TH width='100' align='center' bgcolor='#dfffff'><Font size='2'>~Name_B</FONT></TH>
<TH width='55' align='center' bgcolor='#dfffff'><Font size='2'><B>Sätze</B></FONT></TH>
<TH width='35' align='center' bgcolor='#dfffff'><Font size='2'><B>Satz1</B></FONT></TH>
<TH width='35' align='center' bgcolor='#dfffff'><Font size='2'><B>Satz2</B></FONT></TH>
<TH width='35' align='center' bgcolor='#dfffff'><Font size='2'><B>Satz3</B></FONT></TH>
</TR>
<TR>
<TD><Font size='1'>~</FONT></TD>
<TD COLSPAN=6><Font size='1'><B>Runde:  1</B></FONT></TD>
</TR>
<TR>
<TD><Font size='1'>~~007</FONT></TD>
<TD align='right'><Font size='1'> 17~</FONT></TD>
<TD><Font size='1'>~Weiß &lt;Jörg&gt;         </FONT></TD>
<TD align='center'><Font size='2'>~~==>~~</FONT></TD>
<TD align='right'><Font size='1'>  1~</FONT></TD>
<TD><Font size='1'>~Adler               ~</FONT></TD>
<TD align='center'><Font size='1'>(0:2)</FONT></TD>
<TD><Font size='1'>~~~ 8:11~</FONT></TD>
<TD><Font size='1'>~~10:12~</FONT></TD>
<TD><Font size='1'>~~~~</FONT></TD>
</TR>
</TABLE></TD></TR>
)"));
}

TEST_F(HtmlTest, ThePlainListPassesOverMissingRoundsByesAndLockedGamesAndItsLastGameDecidesTheHeading)
{
    const QString page = liste(HtmlListe::mit_ergebnis, {{"A/B", 3, 3}});
    // Game 9 is the last one listed and its sides belong to Damen and Herren, so the class name
    // heads the list.
    EXPECT_THAT(page, HasText("<FONT size='3'><B>A/B</B>"));
    EXPECT_THAT(page, HasText("<TH width='122'"));
    // A game without a result keeps its brackets and colon.
    EXPECT_THAT(page, HasText("'>( : )</FONT></TD>\n</TR>\n</TABLE>"));
    // Games 7 and 9 remain of the four records, and rounds 1 and 3 of the three asked for.
    EXPECT_EQ(page.count("==>"), 2);
    EXPECT_EQ(page.count("Runde: "), 2);
    // Up to round 2 the last game listed is number 7, whose sides are both Damen.
    EXPECT_THAT(liste(HtmlListe::mit_ergebnis, {{"A/B", 2, 3}}), HasText("<B>Damen  "));
}

TEST_F(HtmlTest, TheTitleDependsOnTheClassesPosition)
{
    // "Leer" has no participants and no round files, yet it still takes the first position in the
    // selection.
    const Klassen leere_zuerst{{"Leer", 0, 3}, {"A/B", 1, 3}};
    const auto beginning_with = [](const QString& line) { return HasText("<P ALIGN=\"Center\">\n" + line); };
    // Without a tournament name its line is dropped, and the class line comes first.
    EXPECT_THAT(platzierung("", {{"A/B"}}), beginning_with("<FONT size='3'>"));
    // With several classes the name shrinks from size 5 to 4, and a later class gets a fixed blank
    // in its place.
    EXPECT_THAT(platzierung("Cup", {{"A/B"}, {"A/B"}}), beginning_with("<FONT size='4'><B>~</B></FONT><BR>"));
    EXPECT_THAT(platzierung("Cup", leere_zuerst), beginning_with("<FONT size='4'><B>Cup</B></FONT><BR>"));
    // In the game list A/B counts as second although "Leer" printed nothing, so it gets the blank
    // and the name "Cup" is not above it. The standings in the line before do show the name.
    EXPECT_THAT(liste(HtmlListe::mit_ergebnis, leere_zuerst), beginning_with("<FONT size='5'>~</FONT><BR>"));
    EXPECT_THAT(liste(HtmlListe::mit_ergebnis, leere_zuerst), Not(HasText("Leer")));
}

class HtmlPageTest : public WindowTest {
protected:
    HtmlPageTest()
    {
        add_sample_class(ordner, "Herren", 9);
        add_sample_round(ordner, "Herren");
        // Tables and name must be in place before enter() reads them.
        turniername_speichern(ordner, "Frühjahrs-Cup");
        page.enter();
        show_window(page);
    }

    HtmlPage page{ordner};
};

TEST_F(HtmlPageTest, WritesEachPageUnderALowerCaseNameAndShowsTheLast)
{
    files::make_folder(drive.filePath("Netz"));
    click(page, "cmdAddall");
    const struct {
        QString button, name, content;
    } pages[] = {{"Cmd_Platz", "Platz", "> 0:0 <"},
                 {"Cmd_Liste", "Liste", "width='59'"},
                 {"Cmd_Tabelle", "Sätze", "Satz5"}};
    for (const auto& p : pages) {
        // Only the file name is put in lower case and given the ending; the folder "Netz" keeps
        // its capital.
        const QString path = drive.filePath("Netz/" + p.name.toLower() + ".html");
        // The answer has to be ready before the click, because the dialog opens while the click is
        // being handled.
        will_choose_file(drive.filePath("Netz/" + p.name));
        click(page, p.button);
        EXPECT_THAT(take_texts(), ElementsAre(HasText("fürs Internet gespeichert!\n\n" + path)));
        EXPECT_THAT(legible(files::read(path)), testing::AllOf(HasText("Frühjahrs-Cup"), HasText(p.content)));
    }
    // Entering again must not forget the file written last, which the preview then opens.
    page.enter();
    click(page, "Cmd_Preview_Html");
    EXPECT_THAT(opened_files, ElementsAre(drive.filePath("Netz/sätze.html")));
}

TEST_F(HtmlPageTest, NothingIsCalledDoneWithoutAClassAFileOrASuccessfulWrite)
{
    click(page, "Cmd_Platz");
    click(page, "Cmd_Liste");
    EXPECT_THAT(take_texts(), ElementsAre("keine Diszipline ausgewählt !", "keine Disziplin ausgewählt !"));

    click(page, "cmdAddall");
    // An empty name stands for a cancelled dialog. Nothing is written, so the preview stays
    // disabled.
    will_choose_file("");
    click(page, "Cmd_Platz");
    EXPECT_FALSE(control(page, "Cmd_Preview_Html").isEnabled());

    const FailingWrite failing(".html");
    will_choose_file(drive.filePath("platz.html"));
    click(page, "Cmd_Platz");
    // The single message also shows that the cancelled dialog before it raised none, and that the
    // failed write is not reported as saved.
    EXPECT_THAT(take_texts(), ElementsAre(HasText("'platz.html' kann nicht geschrieben werden")));
}

} // namespace
