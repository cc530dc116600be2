#include "participants/verbandsliste.h"
#include "platform_adapters/code_page.h"
#include "platform_adapters/collation.h"
#include "tests/support/desk_test.h"

#include <QJsonArray>

using testing::AllOf;
using testing::ElementsAre;

namespace {

using Feld = Verbandsliste::Feld;
using Jahrgaenge = Spielerfilter::Jahrgaenge;

class VerbandslisteTest : public DeskTest {
protected:
    VerbandslisteTest()
    {
        write_rating_list(
            ordner,
            {{"Zeder", "a", "SV Moor", "Süd", "m", "2008", "950", "NU5"},
             {"Öztal", "b", "TTC Ahorn", "SÜDWEST", "w", "1970", "1800", "NU10"},
             {"adler", "c", "SV Moor", "Süd", "m", "", "", ""},
             {"Birke", "d", "Turnverein Eichfeld Nord", "Oberes Bergland Ost", "w", "2009", "950", "NU7"},
             {"Birke", "e", "Turnverein Eichfeld Süd", "Oberes Bergland West", "m", "2007", "1000", "NU6"},
             {"Esche", "f", "DJK Tal", "Süd", "m", "2008", "1200", "NU8"}});
    }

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
    const auto key = [&](int zeile) {
        return std::pair(cp1252::encode(liste.text(zeile, Feld::Bezirk)),
                         cp1252::encode(liste.text(zeile, Feld::Verein)));
    };
    EXPECT_TRUE(liste.sortiert(Feld::Bezirk) == sorted_by(liste.sortiert(Feld::m_P), key));
}

TEST_F(VerbandslisteTest, FiltersByBeginningsAndYears)
{
    const Verbandsliste liste(ordner);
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

    EXPECT_EQ(jahrgang_vorschlag({2025, 6, 30}), 2008);
    EXPECT_EQ(jahrgang_vorschlag({2025, 7, 1}), 2007);
}

TEST_F(VerbandslisteTest, CountsDistrictsAndClubs)
{
    using Z = Spielerzahl;
    const Verbandsliste liste(ordner);
    EXPECT_THAT(liste.bezirke(), ElementsAre(Z{"Oberes Bergland Ost", 1}, Z{"Oberes Bergland West", 1},
                                             Z{"SÜDWEST", 1}, Z{"Süd", 3}));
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
    const QJsonObject record = read_with_dbfread(ordner.path_of("ctt_Wahl.dbf"))["records"][0].toObject();
    EXPECT_EQ(record["M_P"].toString(), "+");
    EXPECT_EQ(record["NAME"].toString(), "Müller-Lindenbaum zu,Maxi");
    EXPECT_EQ(record["VORNAME"].toString(), "Maximiliane Cha");
}

TEST_F(VerbandslisteTest, NamesTheFileAndTheFieldThatItCannotUse)
{
    const auto open = [&] { const Verbandsliste liste(ordner); };
    const QString path = ordner.path_of(datei::ttr_tabelle);
    files::replace(path, files::read(path).chopped(40));
    EXPECT_THAT(failure_of(open), AllOf(HasText("ttr_tabelle.dbf"), HasText("beschädigt")));

    write_rating_list(ordner, {}, "Geb_Jahr");
    EXPECT_THAT(failure_of(open), AllOf(HasText("ttr_tabelle.dbf"), HasText("Geb_Jahr")));
}

} // namespace
