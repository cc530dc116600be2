/*
 * Writes a small rating list to disk, opens it as a Verbandsliste and checks its sorting,
 * filtering and counting. Opening the list also leaves a second table, ctt_Wahl.dbf, which is read
 * back with an outside reader and compared by checksum. Sorting yields row numbers, filtering
 * narrows such a sequence, and the tests turn the rows into text to compare them. The source table
 * has to be written before the list is opened, since the constructor does the reading and the
 * copying.
 */
#include "participants/verbandsliste.h"
#include "platform_adapters/code_page.h"
#include "platform_adapters/collation.h"
#include "tests/support/desk_test.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

using testing::AllOf;
using testing::ElementsAre;

namespace {

using Feld = Verbandsliste::Feld;
using Jahrgaenge = Spielerfilter::Jahrgaenge;

// Each first name is a single letter, a to f in file order, so a sequence of rows can be written
// as a short word.
class VerbandslisteTest : public DeskTest {
protected:
    VerbandslisteTest()
    {
        // The columns are name, first name, club, district, sex, year of birth, rating and
        // internal number. Record c has neither year nor rating, and d and e have clubs and
        // districts that differ only near their ends.
        write_rating_list(
            ordner,
            {{"Zeder", "a", "SV Moor", "Süd", "m", "2008", "950", "NU5"},
             {"Öztal", "b", "TTC Ahorn", "SÜDWEST", "w", "1970", "1800", "NU10"},
             {"adler", "c", "SV Moor", "Süd", "m", "", "", ""},
             {"Birke", "d", "Turnverein Eichfeld Nord", "Oberes Bergland Ost", "w", "2009", "950", "NU7"},
             {"Birke", "e", "Turnverein Eichfeld Süd", "Oberes Bergland West", "m", "2007", "1000", "NU6"},
             {"Esche", "f", "DJK Tal", "Süd", "m", "2008", "1200", "NU8"}});
    }

    // Joins the first names in the order of the given rows, so "defacb" means that d comes first
    // and b last.
    static QString vornamen(const Verbandsliste& liste, const std::vector<int>& zeilen)
    {
        QString letters;
        for (const int zeile : zeilen)
            letters += liste.text(zeile, Feld::Vorname);
        return letters;
    }
};

TEST_F(VerbandslisteTest, SortsByPlainCharacterCodes)
{
    const Verbandsliste liste(ordner);
    // By name, capitals come before small letters and those before umlauts: Birke, Esche, Zeder,
    // adler, Öztal. Within "Süd" the club decides, which puts f (DJK Tal) before a and c. Ratings
    // run from high to low as numbers, with the empty one last, while internal numbers compare as
    // text, so NU10 comes before NU5. Sorting by m_P gives the file order.
    const std::pair<Feld, QString> cases[]{{Feld::m_P, "abcdef"},       {Feld::Name, "defacb"},
                                           {Feld::Verein, "facbde"},    {Feld::Bezirk, "debfac"},
                                           {Feld::Geb_Jahr, "cbefad"},  {Feld::ttr, "bfeadc"},
                                           {Feld::InternalNr, "cbaedf"}};
    for (const auto& [feld, expected] : cases)
        EXPECT_EQ(vornamen(liste, liste.sortiert(feld)), expected) << feld;
}

TEST_F(VerbandslisteTest, SortsALongListLikeAPlainStableSort)
{
    write_sample_rating_list(ordner, 5'000);
    const Verbandsliste liste(ordner);
    // The district comes first and the club breaks ties. Both are encoded so that bytes of the
    // code page are compared, not Unicode values.
    const auto key = [&](int zeile) {
        return std::pair(cp1252::encode(liste.text(zeile, Feld::Bezirk)),
                         cp1252::encode(liste.text(zeile, Feld::Verein)));
    };
    // The file order is the starting point, so rows that tie in both fields must keep the order
    // they have in the file.
    EXPECT_TRUE(liste.sortiert(Feld::Bezirk) == sorted_by(liste.sortiert(Feld::m_P), key));
}

TEST_F(VerbandslisteTest, FiltersByBeginningsAndYears)
{
    const Verbandsliste liste(ordner);
    // Letter case is ignored and a beginning is enough: "süd" also finds SÜDWEST. Long names count
    // only up to a limit, so "Oberes Bergland Ost" finds West as well, because the two part only
    // after 16 characters. Jugend takes the given year and later ones, senioren the given year and
    // earlier ones. Record c, without a year, counts as senioren and never as jugend, which is why
    // the last case leaves only a.
    const std::pair<Spielerfilter, QString> cases[]{
        {{}, "abcdef"},
        {{.bezirk = "süd"}, "abcf"},
        {{.bezirk = "Südwest"}, "b"},
        {{.bezirk = "Oberes Bergland Ost"}, "de"},
        {{.verein = "Turnverein Eichfeld Nord"}, "de"},
        {{.jahrgaenge = Jahrgaenge::jugend, .jahr = 2008}, "adf"},
        {{.jahrgaenge = Jahrgaenge::senioren, .jahr = 2007}, "bce"},
        {{"Süd", "SV Moor", Jahrgaenge::jugend, 1900}, "a"}};
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(vornamen(liste, liste.gefiltert(liste.sortiert(Feld::m_P), filter)), expected);

    // The proposal changes on 1 July: 2025 - 17 = 2008 up to 30 June, then 2025 - 18 = 2007.
    EXPECT_EQ(jahrgang_vorschlag({2025, 6, 30}), 2008);
    EXPECT_EQ(jahrgang_vorschlag({2025, 7, 1}), 2007);
}

TEST_F(VerbandslisteTest, CountsDistrictsAndClubs)
{
    using Z = Spielerzahl;
    const Verbandsliste liste(ordner);
    // Names that differ in case stay separate entries here, and SÜDWEST comes before Süd because
    // the code of Ü is lower than that of ü.
    EXPECT_THAT(liste.bezirke(), ElementsAre(Z{"Oberes Bergland Ost", 1}, Z{"Oberes Bergland West", 1},
                                             Z{"SÜDWEST", 1}, Z{"Süd", 3}));
    // Without a district the clubs follow the order of their districts and then their own names,
    // so TTC Ahorn from SÜDWEST precedes DJK Tal from Süd. With a district given, the club name
    // alone decides.
    EXPECT_THAT(liste.vereine({}),
                ElementsAre(Z{"Turnverein Eichfeld Nord", 1}, Z{"Turnverein Eichfeld Süd", 1},
                            Z{"TTC Ahorn", 1}, Z{"DJK Tal", 1}, Z{"SV Moor", 2}));
    // The shorter name decides, so the clubs of "Süd" are offered for "Südwest" too.
    EXPECT_THAT(liste.vereine({.bezirk = "Südwest"}),
                ElementsAre(Z{"DJK Tal", 1}, Z{"SV Moor", 2}, Z{"TTC Ahorn", 1}));
}

TEST_F(VerbandslisteTest, LeavesACopyCutToItsWidths)
{
    write_rating_list(ordner, {{"Müller-Lindenbaum zu Tal", "Maximiliane Charlotte", "SV Moor", "Süd", "w",
                                "1990", "950", "NU1"}});
    const Verbandsliste liste(ordner);
    // The copy exists as soon as the constructor has run; nothing else is called on the list.
    const QJsonObject record = read_with_dbfread(ordner.path_of("ctt_Wahl.dbf"))["records"][0].toObject();
    EXPECT_EQ(record["M_P"].toString(), "+");
    // The last name is cut to its 20 characters first, then the comma and the first name follow up
    // to 25 in all, which leaves room for "Maxi".
    EXPECT_EQ(record["NAME"].toString(), "Müller-Lindenbaum zu,Maxi");
    EXPECT_EQ(record["VORNAME"].toString(), "Maximiliane Cha");
}

TEST_F(VerbandslisteTest, WritesTheCopyByteForByteAsBefore)
{
    // Blanks around and inside, values cut at a blank, a tab, empty fields and letters beyond ASCII.
    write_rating_list(ordner, {{"  Zeder ", " a", "SV Moor  ", " Süd", "m", "2008", " 950", " NU5"},
                               {"Müller-Lindenbaum zu Tal", "Maximiliane Charlotte",
                                "Turn- und Sportverein Großeichfeld 1911", "Oberes Bergland Ost und West",
                                "w", "1990", "1234", "NU123456789012"},
                               {"Abcdefghijklmnopqrs Tuv", "Éva", "TTC", "Süd", "w", "1970", "", ""},
                               {"Weiß\t", "\tOle", "", "", "", "", "", ""},
                               {"", "", "", "", "", "", "", ""}});
    // Opens the list, which writes the copy anew, and returns its bytes. The date is blanked
    // because the checksum would otherwise change from day to day.
    const auto written = [&] {
        const Verbandsliste liste(ordner);
        QByteArray file = files::read(ordner.path_of("ctt_Wahl.dbf"));
        file.replace(1, 3, QByteArray(3, '\0')); // the day of the last change
        return file;
    };
    const QByteArray file = written();
    const QJsonObject table = read_with_dbfread(ordner.path_of("ctt_Wahl.dbf"));
    // The columns are an array and keep their order in the table, but each record is an object,
    // whose keys Qt sorts by name. The expected text below therefore lists BEZIRK first.
    const auto json = [&](const char* key) {
        return QJsonDocument(table[key].toArray()).toJson(QJsonDocument::Compact);
    };
    EXPECT_EQ(json("fields"), R"(["M_P C 1","NAME C 25","VEREIN C 30","BEZIRK C 18","SEX C 1",)"
                              R"("GEB_JAHR C 4","TTR C 4","INTERNALNR C 13","HF C 1","NACHNAME C 20",)"
                              R"("VORNAME C 15"])");
    // Blanks and tabs at the ends go, and a blank left at the end by cutting goes too:
    // "Abcdefghijklmnopqrs Tuv" is cut after 20 characters, the last of which is a blank, so the
    // comma follows the s directly. A record with no names still gets the comma as its NAME.
    EXPECT_EQ(
        json("records"),
        R"([{"BEZIRK":"Süd","GEB_JAHR":"2008","HF":"","INTERNALNR":"NU5","M_P":"+",)"
        R"("NACHNAME":"Zeder","NAME":"Zeder,a","SEX":"m","TTR":"950","VEREIN":"SV Moor","VORNAME":"a"},)"
        R"({"BEZIRK":"Oberes Bergland Os","GEB_JAHR":"1990","HF":"","INTERNALNR":"NU12345678901",)"
        R"("M_P":"+","NACHNAME":"Müller-Lindenbaum zu","NAME":"Müller-Lindenbaum zu,Maxi","SEX":"w",)"
        R"("TTR":"1234","VEREIN":"Turn- und Sportverein Großeich","VORNAME":"Maximiliane Cha"},)"
        R"({"BEZIRK":"Süd","GEB_JAHR":"1970","HF":"","INTERNALNR":"","M_P":"+",)"
        R"("NACHNAME":"Abcdefghijklmnopqrs","NAME":"Abcdefghijklmnopqrs,Éva","SEX":"w","TTR":"",)"
        R"("VEREIN":"TTC","VORNAME":"Éva"},)"
        R"({"BEZIRK":"","GEB_JAHR":"","HF":"","INTERNALNR":"","M_P":"+","NACHNAME":"Weiß",)"
        R"("NAME":"Weiß,Ole","SEX":"","TTR":"","VEREIN":"","VORNAME":"Ole"},)"
        R"({"BEZIRK":"","GEB_JAHR":"","HF":"","INTERNALNR":"","M_P":"+","NACHNAME":"","NAME":",",)"
        R"("SEX":"","TTR":"","VEREIN":"","VORNAME":""}])");
    // The blanks and the padding too, which the reader drops.
    EXPECT_EQ(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex(),
              "55178840af1e27967286f3f878886cf358b64909c6b21b800d8f794dbb68196c");

    // The sample list has to come out the same in each run, or this checksum could not hold.
    write_sample_rating_list(ordner, 5'000);
    EXPECT_EQ(QCryptographicHash::hash(written(), QCryptographicHash::Sha256).toHex(),
              "62462109d07dd61822fa77810e4639fe517125c77d87f2fdef0ef06f3c8b9a9a");
}

TEST_F(VerbandslisteTest, NamesTheFileAndTheFieldThatItCannotUse)
{
    // Opening alone must fail, without any row being asked for.
    const auto open = [&] { const Verbandsliste liste(ordner); };
    const QString path = ordner.path_of(datei::ttr_tabelle);
    files::replace(path, files::read(path).chopped(40));
    EXPECT_THAT(failure_of(open), AllOf(HasText("ttr_tabelle.dbf"), HasText("beschädigt")));

    // This replaces the shortened file, so the second failure has a cause of its own. The table
    // has no records, which shows that the fields are checked even when there is nothing to read.
    write_rating_list(ordner, {}, "Geb_Jahr");
    EXPECT_THAT(failure_of(open), AllOf(HasText("ttr_tabelle.dbf"), HasText("Geb_Jahr")));
}

} // namespace
