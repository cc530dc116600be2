/*
 * Checks how names are turned round for certificates, and what the certificate export writes to
 * its CSV file and reports in its closing box. The fixture fills two name sources, a work table
 * and a rating list, and export_places builds a ranking from four fixed participants, runs the
 * export with the question answered Yes and hands back the last box. The tests then compare the
 * file byte for byte. A scripted answer has to be queued before the export that asks for it.
 */
#include "exports/ui/certificates.h"
#include "exports/urkunden.h"
#include "tests/support/window_test.h"

using testing::ElementsAre;

namespace {

TEST(ZuUrkunden, PutsTheFirstNameInFront)
{
    // A comma marks the end of the surname, so "von Berg" stays whole; without one the first blank
    // does. A three-digit prefix as in "101-" is dropped, while "12-" stays as part of the name.
    // With no first name the input comes back unchanged, comma included.
    const std::pair<QString, QString> cases[] = {
        {"Müller Hans", "Hans Müller"},
        {"Müller,Hans", "Hans Müller"},
        {" Müller,  Hans ", "Hans Müller"},
        {"von Berg, Eva Lu", "Eva Lu von Berg"},
        {"Berg Eva Lu", "Eva Lu Berg"},
        {"101-Meier Hans", "Hans Meier"},
        {"12-Meier Hans", "Hans 12-Meier"},
        {"Abt-Meier Hans", "Hans Abt-Meier"},
        {"Meier", "Meier"},
        {"Meier,", "Meier,"},
    };
    for (const auto& [entered, printed] : cases)
        EXPECT_EQ(zu_urkunden(entered), printed);
}

class UrkundenTest : public WindowTest {
protected:
    UrkundenTest()
    {
        // NU2 stands twice and the first record has to win. The record without a number must not
        // match Esche, who has none either.
        ordner.write_work_table<SpielerTtr>(
            datei::Spieler_ttr, std::array{SpielerTtr{{.nachname = "Birke",
                                                       .vorname = "Cleopatra",
                                                       .verein = R"(SV "Nord")",
                                                       .internalnr = "NU2"}},
                                           SpielerTtr{{.nachname = "Zweite", .internalnr = "NU2"}},
                                           SpielerTtr{{.nachname = "Nummernlos"}}});
        // The blank before NU1 must not prevent the match, and again the first of two equal
        // numbers counts.
        write_rating_list(
            ordner, {{.nachname = "Weiß", .vorname = "Jörg", .verein = "TV Ost; West", .internalnr = " NU1"},
                     {.nachname = "Zweiter", .internalnr = "NU1"}});
    }

    /// Exports the participants in these places of a class of four, and gives the closing box.
    SeenBox export_places(std::initializer_list<int> places)
    {
        const Teilnehmer teilnehmer[] = {
            {.name = "Weiß J.", .verein = "Ost", .internalnr = "NU1"},
            {.name = "Birke Cleo", .verein = "Nord", .fehlt = true, .internalnr = "NU2"},
            {.name = "Dachs Emil", .verein = "Süd", .internalnr = "NU3"},
            {.name = "Esche Ingo", .verein = "West"}};
        Platzliste liste;
        // Places count from 1 to 4; any other would index outside the array.
        for (const int platz : places)
            liste.zeilen.push_back({platz, teilnehmer[platz - 1]});
        will_answer({QMessageBox::Yes});
        export_certificate_data(nullptr, desk, liste);
        return take_boxes().back();
    }

    const QString path = desk.anzeige.hauptordner() + "/__Urkunden_Daten.csv";
};

TEST_F(UrkundenTest, ThoseOfTheSecondSearchFollowTheOthersAndFieldsNeverShift)
{
    const SeenBox box = export_places({1, 2, 3, 4});
    // Place 1 is found only in the rating list and place 3 in neither source, so both follow 2 and
    // 4. The last literal is split because the d would otherwise be read as a further hex digit of
    // \xFC.
    EXPECT_EQ(files::read(path), "Platz;Name;Verein\r"
                                 "\r\n2.;Cleopatra Birke;\"SV \"\"Nord\"\"\""
                                 "\r\n4.;Ingo Esche;West"
                                 "\r\n1.;J\xF6rg Wei\xDF;\"TV Ost; West\""
                                 "\r\n3.;Emil Dachs;S\xFC"
                                 "d");
    EXPECT_THAT(box.text, HasText("ohne gefundenen Langtext"));
    EXPECT_EQ(box.timeout_ms, 8000);

    EXPECT_EQ(export_places({1, 2}).text, "E R L E D I G T  !!\n\n__Urkunden_Daten.csv     in:  '" +
                                              desk.anzeige.hauptordner() + "'   gespeichert.");
}

TEST_F(UrkundenTest, WithoutBothSourcesEveryoneKeepsPlaceAndShortName)
{
    ordner.remove(datei::Spieler_ttr);
    ordner.remove(datei::ttr_tabelle);
    EXPECT_THAT(export_places({2, 4}).text, HasText("ACHTUNG:"));
    EXPECT_EQ(files::read(path), "Platz;Name;Verein\r\r\n2.;Cleo Birke;Nord\r\n4.;Ingo Esche;West");
}

TEST_F(UrkundenTest, TheOldFileStaysUnlessTheClassHasNoNumbersAtAll)
{
    files::replace(path, "alt");
    export_certificate_data(nullptr, desk, std::nullopt);
    EXPECT_THAT(take_texts(), ElementsAre("Zuerst eine Disziplin wählen !"));
    will_answer({QMessageBox::No});
    // This ranking is empty and the question is answered No, so "alt" has to survive.
    export_certificate_data(nullptr, desk, Platzliste());
    {
        // The block ends the write failure before the last export, which must be able to write.
        const FailingWrite held_open(".csv");
        EXPECT_THAT(export_places({1}).text, HasText(path + "\nist schon geöffnet !!"));
    }
    EXPECT_EQ(files::read(path), "alt");

    // Esche alone has no internal number: the export aborts, yet the old content is gone.
    EXPECT_THAT(export_places({4}).text, HasText("ABBRUCH:"));
    EXPECT_EQ(files::read(path), "");
}

} // namespace
