/*
 * Follows a download from its bytes to the tables: reading it, refusing what is not one,
 * correcting its text and storing the result. The reading and correcting functions are called
 * directly with lists of input and expected output. The storing tests turn a generated sample into
 * bytes, read these with the same download_lesen and pass the result to download_speichern.
 * Persons and records are joined into lines with '|', so one comparison covers a whole record and
 * a mismatch shows all of it.
 */
#include "clicktt_exchange/download.h"
#include "clicktt_exchange/download_speichern.h"
#include "clicktt_exchange/korrekturen.h"
#include "clicktt_exchange/starttag.h"
#include "clicktt_exchange/xml_tags.h"
#include "tests/support/desk_test.h"
#include "tests/support/sample_download.h"

using namespace testing;

namespace {

Download gelesen(const QByteArray& datei)
{
    // If the download was refused, std::get throws and the test fails here instead of going on
    // with an empty download.
    return std::get<Download>(download_lesen(datei));
}

QStringList beschrieben(std::span<const Person> personen)
{
    QStringList zeilen;
    for (const Person& p : personen)
        zeilen += QStringList{p.player, p.type, p.name, p.verein, p.ttr, p.verband, p.internalnr}.join('|');
    return zeilen;
}

TEST(DownloadLesen, TakesEachAttributeFromItsOwnElementByItsWholeName)
{
    // Full of near misses: "short-name" stands before "name", the location has a name of its own,
    // and the comment holds a competition that must not count as the first one. The head runs up
    // to the real start tag, line break and blanks included.
    const QByteArray head =
        "<?xml version='1.0'?>\r\n<!DOCTYPE tournament SYSTEM \"t.dtd\">\r\n"
        "<tournament short-name=\"x\" name=\"Müller &amp; Söhne-Cup\" tournament-id=\"T9\">"
        "<tournament-location name=\"Halle\"/><!-- <competition type=\"Einzel\"> -->\r\n  ";
    // "match-type" must not pass for "type", and the ">" inside the quotes must not end the tag.
    // The tag has to come back byte for byte, with its line break and the blanks around "=".
    const QByteArray tag = "<competition match-type=\"x\" type=\"Doppel\" note=\"a > b\"\r\n"
                           "  age-group = \"Mädchen 15\" start-date=\"2025-04-26\" >";
    // Both persons of the double belong to one player and so share its id and type. The first has
    // a "ttr-match-count" but no "ttr", and the 12 must not become the rating. The order of the
    // attributes differs between the two.
    const Download download = gelesen(head + tag + R"(<players><player id="PLAYER7" type="double">
        <person ttr-match-count="12" firstname="Ida" lastname="d&apos;Orn" club-name="SV Aue " internal-nr="NU1"/>
        <person club-name="Rot &amp; Wei&#223;" club-federation-nickname="XTTV" ttr-match-count="3" ttr="1450"
                internal-nr="NU2" firstname="Léa" lastname="Kàń" birthyear="2011" sex="0" club-nr="8" licence-nr="55"/>
        </player></players></competition></tournament>)");

    ASSERT_THAT(download.wettbewerbe, SizeIs(1));
    const Wettbewerb& doppel = download.wettbewerbe[0];
    EXPECT_EQ(download.turn_name(), "Müller & Söhne-Cup");
    EXPECT_EQ(doppel.konkurrenz.tour_id, "T9");
    EXPECT_EQ(doppel.konkurrenz.file_kopf, head);
    EXPECT_EQ(starttag(doppel.konkurrenz), tag);
    EXPECT_FALSE(doppel.ohne_start_date);
    ASSERT_THAT(beschrieben(doppel.personen), ElementsAre("PLAYER7|double|d'Orn Ida|SV Aue|||NU1",
                                                          "PLAYER7|double|Kàn Léa|Rot & Weiß|1450|XTTV|NU2"));
    // The fields taken over raw keep their bytes and entities, while `name` and `verein` above are
    // decoded, trimmed and fitted to the code page, which turns "ń" into "n".
    const Person& lea = doppel.personen[1];
    EXPECT_THAT((QByteArrayList{lea.lastname, lea.firstname, lea.club_name, lea.age_group0}),
                ElementsAre("Kàń", "Léa", "Rot &amp; Wei&#223;", "Mädchen 15"));
    EXPECT_THAT((QStringList{lea.geb_jahr, lea.sex, lea.club_nr, lea.licence_nr, lea.age_group, lea.type0}),
                ElementsAre("2011", "0", "8", "55", "Mädchen 15", "Doppel"));
    // The mark is set for Léa alone. Both share the age group "Mädchen 15", so an umlaut there
    // does not set it.
    EXPECT_EQ(doppel.personen[0].utf8 + '|' + lea.utf8, "|x");
}

TEST(DownloadLesen, ReadsEveryCompetitionThatHasEntriesAndKeepsTheFirstForTheHead)
{
    // Of 83 competitions 81 remain. The first is kept without its two persons because it carries
    // the head; "Leer" and the "Cup" drop out.
    SampleDownload sample{
        {{"Team", sample_persons(1, 2), "Mannschaft"}, {"Leer"}, {"Team", sample_persons(1, 2), "Cup"}}};
    for (int i = 1; i <= 80; ++i)
        sample.competitions.push_back({"Klasse " + QByteArray::number(i), {sample_person(i)}});

    // Without the line break and blanks each competition begins right behind the end of the one
    // before.
    const Download download = gelesen(sample.bytes().replace("</competition>\n  ", "</competition>"));

    ASSERT_THAT(download.wettbewerbe, SizeIs(81));
    EXPECT_THAT(download.wettbewerbe.front().personen, IsEmpty());
    EXPECT_EQ(download.wettbewerbe.front().konkurrenz.file_kopf, sample.head());
    EXPECT_EQ(download.wettbewerbe.back().konkurrenz.file_kopf, "");
    EXPECT_EQ(download.wettbewerbe.back().personen.at(0).age_group, "Klasse 80");
}

TEST(DownloadLesen, RefusesWhatIsNoWholeDownload)
{
    using enum Ablehnung::Art;
    const QByteArray good = SampleDownload{{{"Herren", sample_persons(1, 3)}}}.bytes();
    // The arguments are C strings and end at a zero byte. The case with such a byte therefore
    // calls replace itself and gives the length 4: quote, M, zero, quote.
    const auto changed = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    const std::tuple<QByteArray, Ablehnung::Art, QString> cases[] = {
        {"", keine_teilnehmer, ""},
        {"<html>Bitte anmelden</html>", keine_teilnehmer, ""},
        {SampleDownload().bytes(), keine_teilnehmer, ""},
        {good.chopped(5), keine_teilnehmer, ""},
        {changed("</players>", "</players><MATCHES></MATCHES>"), upload_datei, ""},
        {changed("<competition ", "<competitions "), fehlerhaft, "kein gültiges XML"},
        {changed("\"NU1000002\"", "\"NU1000002"), fehlerhaft, "kein gültiges XML"},
        {changed("\"NU1000002\"", "\"NU<1000002\""), fehlerhaft, "kein gültiges XML"},
        {changed("\"NU1000002\"", "\"M\xFCller\""), fehlerhaft,
         "die kein UTF-8 sind. (Zeile 11, Spalte 44, Byte 0xFC)"},
        {QByteArray(good).replace("\"NU1000002\"", QByteArray("\"M\0\"", 4)), fehlerhaft,
         "kein gültiges XML: Unerwartet ''. (Zeile 11, Spalte 44, Zeichen-Code 0x00)"},
        {changed("\"NU1000002\"", "\"M\x01\""), fehlerhaft,
         "kein gültiges XML: Unerwartet ''. (Zeile 11, Spalte 44, Zeichen-Code 0x01)"},
    };
    for (const auto& [datei, art, grund] : cases) {
        const auto gelesen = download_lesen(datei);
        // Gives null if the download was accepted, so the assertion has to come before the fields
        // are read.
        const auto* ablehnung = std::get_if<Ablehnung>(&gelesen);
        ASSERT_TRUE(ablehnung) << datei.toStdString();
        EXPECT_EQ(ablehnung->art, art) << datei.toStdString();
        EXPECT_THAT(ablehnung->grund, HasText(grund)) << datei.toStdString();
    }
}

TEST(DownloadLesen, CutsNeitherInsideACharacterNorInsideAnEntity)
{
    // All are cut to at most 6 bytes. "abcdeü" has 7, and the ü would be split, so 5 remain; in
    // "abcdüe" the ü ends exactly at 6 and stays. "a&amp;" fits whole, while in "ab&amp;c" the
    // entity would end at byte 7 and goes entirely. A bare "&" is no entity and does not move the
    // cut.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"abcdefgh", "abcdef"}, {"abcdeü", "abcde"},    {"abcdüe", "abcdü"}, {"abcd€", "abcd"},
        {"ab&amp;c", "ab"},     {"a&amp;bc", "a&amp;"}, {"a&#xFC;", "a"},    {"a & b c", "a & b "},
    };
    for (const auto& [value, cut] : cases)
        EXPECT_EQ(xml_cut(value, 6), cut);

    // The ü takes bytes 25 and 26, the entity bytes 48 to 52. Neither fits whole into its field,
    // so the text ends before it.
    const SamplePerson lang{.firstname = QByteArray(24, 'a') + "ü",
                            .club_name = QByteArray(47, 'b') + "&amp;"};
    const Person person = gelesen(SampleDownload{{{"Herren", {lang}}}}.bytes()).wettbewerbe[0].personen.at(0);
    EXPECT_EQ(person.firstname, QByteArray(24, 'a'));
    EXPECT_EQ(person.club_name, QByteArray(47, 'b'));
}

TEST(Korrekturen, GivesEveryLetterItsFormInTheCodePageOrItsBaseLetter)
{
    // The flag tells that the bytes went beyond ASCII, even if the text stays as it was. A letter
    // followed by a combining accent becomes one character where the code page has it, as with
    // "Š", and otherwise the base letter, as in "Cech". A lead byte without its proper second byte
    // gives "_" and takes the byte after it along, so the "A" in the last case is gone. Some
    // literals are split because a letter such as "d" or "e" would continue the hex escape before
    // it.
    const std::tuple<QByteArray, QString, bool> cases[] = {
        {"Muller & Co", "Muller & Co", false},
        {"äöüßÄÖÜéÉ àçó €", "äöüßÄÖÜéÉ àçó €", true},
        {"Łukasz Wójcik", "Lukasz Wójcik", true},
        {"KS Śląsk, Dvořák, Ağaoğlu", "KS Slask, Dvorák, Agaoglu", true},
        {"李 \xF0\x9F\x8F\x93", "_ _", true},
        {"Mu\xCC\x88ller, Ma\xCC\x88"
         "dchen, S\xCC\x8Cimon, C\xCC\x8C"
         "ech, x\xCC\x88",
         "Müller, Mädchen, Šimon, Cech, x", true},
        {"M\xC3", "M_", true},
        {"M\xC3"
         "Ax",
         "M_x", true},
    };
    for (const auto& [bytes, text, utf8] : cases) {
        const Korrigiert korrigiert = UTF8_Korrektur(bytes);
        EXPECT_EQ(korrigiert.text, text);
        EXPECT_EQ(korrigiert.utf8, utf8) << bytes.toStdString();
    }
}

TEST(Korrekturen, GivesBavarianAgeGroupsTheirLevel)
{
    // The level must be a single capital letter, blanks aside: "D " counts, "AB" and "b" do not.
    // It replaces a trailing "Einzel", and "Herren S" keeps the ending it has. "Jungen 15" with B
    // becomes "Jungen 18 B", and "Mädchen" with A gains the 18 too. A slash becomes an underscore
    // even without a level.
    const std::array<QString, 3> cases[] = {
        {"Herren", "B", "Herren B"},
        {"damen", "D ", "damen D"},
        {"Herren", "AB", "Herren"},
        {"Herren", "b", "Herren"},
        {"Herren S", "A", "Herren S"},
        {"Senioren 40 Einzel", "C", "Senioren 40 C"},
        {"Seniorinnen 40", "A", "Seniorinnen 40 A"},
        {"Jungen 15", "B", "Jungen 18 B"},
        {"Jungen", "C", "Jungen"},
        {"Mädchen", "A", "Mädchen 18 A"},
        {"Herren/Damen", "", "Herren_Damen"},
    };
    for (const auto& [age_group, remark, expected] : cases)
        EXPECT_EQ(Bayern_Test(age_group, remark), expected);
}

class DownloadSpeichern : public DeskTest {
protected:
    void speichern(const SampleDownload& sample)
    {
        download_speichern(ordner, gelesen(sample.bytes()), "t.xml");
    }

    QStringList spieler() const
    {
        QStringList zeilen;
        // The last two fields hold the rating and club found in the rating list and stay empty
        // without a match.
        for (const SpielerTtr& s : ordner.Spieler_ttr())
            zeilen += QStringList{s.name, s.ak, s.ttr, s.bezirk, s.ttr_2, s.verein_2}.join('|');
        return zeilen;
    }
};

TEST_F(DownloadSpeichern, AStartTagComesBackExactlyOrNotAtAll)
{
    // The frame adds 18 bytes, so 236 letters make 254 bytes, which is one piece, and 490 make
    // 508, which is two. With one byte more nothing comes back, since a shortened tag would be
    // worse than none.
    const auto tag = [](const QByteArray& text) { return "<competition a=\"" + text + "\">"; };
    const auto x = [](int count) { return QByteArray(count, 'x'); };
    const std::pair<QByteArray, bool> cases[] = {
        {tag(x(236)), true},             // fills the first piece
        {tag(x(235) + "      y"), true}, // blanks on both sides of the split
        {tag(x(237) + "\ny"), true},     // the first piece ends in a line break
        {tag(x(237) + "ü"), true},       // the split runs through a letter
        {tag(x(490)), true},             // 508 bytes
        {tag(x(491)), false},
        {tag(x(489) + "> and more"), false},               // cut just where it looks finished
        {tag(x(100) + QByteArray(140, ' ') + "y"), false}, // more blanks than can be counted
    };
    for (const auto& [original, fits] : cases) {
        // The table is created anew for each case, so record 0 is the tag just stored, and reading
        // it through `ordner` takes it from the saved table.
        auto tournament = ordner.create<Konkurrenz>(datei::tournament);
        starttag_ablegen(tournament.append({}), original);
        tournament.save_whole(files::Flush::no);
        EXPECT_EQ(starttag(ordner.tournament()[0]), fits ? std::optional(original) : std::nullopt);
    }
}

TEST_F(DownloadSpeichern, GivesClassesAndKeepsTheOrderOfTheFileWithoutARatingList)
{
    // The ratings in file order are 1992, 1999 and 1998, so sorting by rating would show. A class
    // that is not known leaves the field empty, and the person is stored all the same.
    const SampleDownload sample{{{"Senioren 40", {sample_person(8)}, "Einzel", "A"},
                                 {"Mädchen 15", {sample_person(1)}},
                                 {"Unbekannt", {sample_person(2)}}}};
    speichern(sample);

    EXPECT_THAT(spieler(), ElementsAre("Zeder Ingo|Sen 40 A|1992|||", "Öztal Jörg|Mäd. 15|1999|||",
                                       "Birke Cleo||1998|||"));
    EXPECT_EQ(ordner.open<Person>(datei::gnd_Player).size(), 3);
    const Konkurrenz erste = ordner.tournament()[0];
    EXPECT_EQ(erste.file_kopf, sample.head());
    EXPECT_THAT((QStringList{erste.filename, erste.bttv, erste.age_group}),
                ElementsAre("t.xml", "BTTV", "Senioren 40 A"));
}

TEST_F(DownloadSpeichern, TheRatingListFillsGapsWhereNumberAndClubAgree)
{
    const QString aue = "Spielvereinigung Aue";
    // NU1 is listed three times: the first has another club, and of the two that agree the earlier
    // one counts, so "Doppelt" must not appear.
    write_rating_list(ordner, {{.verein = "Früher", .bezirk = "Ost", .ttr = "900", .internalnr = "NU1"},
                               {.verein = aue, .bezirk = "Oberland", .ttr = "1100", .internalnr = "NU1"},
                               {.verein = aue, .bezirk = "Doppelt", .ttr = "1111", .internalnr = "NU1"},
                               {.verein = aue, .bezirk = "Oberland", .ttr = "1200", .internalnr = "NU2"},
                               {.verein = aue, .bezirk = "Oberland", .ttr = "1300", .internalnr = "NU3"}});
    // Zaun has no rating of his own and gets 1100, although his club ends in a blank. Öhr keeps
    // his 1250 and has the 1200 of the list beside it. Alt matches by number but not by club and
    // gets nothing.
    speichern({{{"Herren",
                 {{"Alt", "Udo", "TV Neu", "NU3"},
                  {"Zaun", "Ole", aue.toUtf8() + ' ', "NU1"},
                  {"Öhr", "Kai", aue.toUtf8(), "NU2", "1250"}}}}});

    // With a rating list the highest rating comes first, here the reverse of the file.
    EXPECT_THAT(spieler(), ElementsAre("Öhr Kai|Herren|1250|Oberland|1200|" + aue,
                                       "Zaun Ole|Herren|1100|Oberland|1100|" + aue, "Alt Udo|Herren||||"));
}

TEST_F(DownloadSpeichern, ADamagedRatingListChangesNothing)
{
    files::replace(ordner.path_of(datei::ttr_tabelle), "no table");
    // Taken after the damage, so a difference can only come from the failed import.
    const auto before = snapshot();
    EXPECT_THAT(failure_of([&] { speichern({{{"Herren", sample_persons(1, 2)}}}); }), HasText("ttr_tabelle"));
    EXPECT_EQ(snapshot(), before);
}

} // namespace
