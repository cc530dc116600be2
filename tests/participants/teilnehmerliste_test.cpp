/*
 * Runs a participant list of five fixed entries through searching, paging, reordering and
 * filtering. The fixture fills the list once per test, and its helpers reduce the result to
 * running numbers: the current one and those shown. What is current is state that carries over
 * from call to call, so within a test the order of the steps matters.
 */
#include "participants/teilnehmerliste.h"
#include "tests/support/desk_test.h"

using testing::ElementsAre;

namespace {

class TeilnehmerlisteTest : public testing::Test {
protected:
    TeilnehmerlisteTest()
    {
        // The numbers are given out of order, and the entries differ in letter case, umlauts and
        // empty fields, so that each order and filter has something to tell apart. Number 4 has no
        // rating.
        liste.auffrischen({
            {.lfd_nr = 12, .name = "Müller Jörg", .verein = "TV Eichfeld", .ak = "Herren", .ttr = "980"},
            {.lfd_nr = 2, .name = "Zeder Ingo", .verein = "SV Bergblick", .ak = "HERREN", .ttr = "1200"},
            {.lfd_nr = 3, .name = "Mulde Cleo", .verein = "SV Bergblick", .ak = "Herren A", .ttr = "1500"},
            {.lfd_nr = 4, .name = "MÜHLE Anna", .verein = "-ohne Verein", .ak = ""},
            {.lfd_nr = 5, .name = "Adler Emil", .verein = "", .ak = "H*\"", .ttr = "1100"},
        });
    }

    // Zero means that nobody is current; no entry above has that number.
    int aktuelle_nr() const { return liste.aktuell() ? liste.aktuell()->lfd_nr : 0; }

    std::vector<int> gezeigte_nr() const
    {
        std::vector<int> nummern;
        for (const Teilnehmer& t : liste.gezeigte())
            nummern.push_back(t.lfd_nr);
        return nummern;
    }

    Teilnehmerliste liste;
};

TEST_F(TeilnehmerlisteTest, SearchFindsTheFirstInItsOrderAndKnowsNoPatterns)
{
    // The number is the participant expected to be current, 0 for no hit. Names match by their
    // beginning, so "JÖRG" finds nothing, and "M*" is taken literally. A running number must match
    // as a whole: "1" does not find 12.
    const std::tuple<Ordnung, QString, int> cases[] = {
        {Ordnung::name, " mü", 4},  {Ordnung::name, "MÜL", 12},  {Ordnung::name, "MUL", 3},
        {Ordnung::name, "M*", 0},   {Ordnung::name, "JÖRG", 0},  {Ordnung::verein, "SV", 3},
        {Ordnung::ak, "HERREN", 2}, {Ordnung::ak, "H*", 5},      {Ordnung::lfd_nr, "12", 12},
        {Ordnung::lfd_nr, "1", 0},  {Ordnung::lfd_nr, "12x", 0},
    };
    for (const auto& [ordnung, text, nr] : cases) {
        liste.ordnen(ordnung);
        EXPECT_EQ(liste.suchen(text), nr != 0) << text.toStdString();
        EXPECT_EQ(aktuelle_nr(), nr) << text.toStdString();
    }
}

TEST_F(TeilnehmerlisteTest, PagingStopsAtTheEndsAndStartsBehindTheLastRowWhenNobodyIsCurrent)
{
    constexpr int nobody = Teilnehmerliste::keine_zeile;
    const std::array<int, 3> from_by_to[] = {{1, 2, 3},      {3, 7, 4},       {0, -7, 0},
                                             {nobody, 1, 4}, {nobody, -1, 4}, {nobody, -3, 2}};
    for (const auto& [from, by, to] : from_by_to) {
        liste.gehe_zu(from);
        // A search without a hit is what leaves nobody current; no name or number here begins with
        // 777.
        if (from == nobody)
            liste.suchen("777");
        // With five rows, 3 + 7 stops at row 4. When nobody is current, counting starts at 5, so
        // -3 leads to row 2.
        liste.blaettern(by);
        EXPECT_EQ(liste.zeile(), to) << from << " by " << by;
    }
}

TEST_F(TeilnehmerlisteTest, ANewOrderKeepsTheCurrentParticipantUnlessLastByRating)
{
    liste.ordnung_waehlen(Ordnung::name);
    EXPECT_EQ(aktuelle_nr(), 2) << "the last row, when nobody was current";
    liste.ordnung_waehlen(Ordnung::ttr);
    // Ratings sort as numbers from high to low: 1500, 1200, 1100, 980, none. As text, 980 would
    // come first.
    EXPECT_THAT(gezeigte_nr(), ElementsAre(3, 2, 5, 12, 4));
    EXPECT_EQ(aktuelle_nr(), 2);

    liste.ordnen(Ordnung::lfd_nr);
    liste.suchen("4");
    liste.ordnung_waehlen(Ordnung::ttr);
    // Number 4 has no rating and would land in the last row, so the first row becomes current
    // instead.
    EXPECT_EQ(aktuelle_nr(), 3);
}

TEST_F(TeilnehmerlisteTest, EveryValueOnOfferShowsJustThoseItCounts)
{
    EXPECT_THAT(filter_combo1_erz(liste.alle(), Filterfeld::ak),
                ElementsAre(Filterwert{"", 1}, Filterwert{"H*\"", 1}, Filterwert{"Herren", 2},
                            Filterwert{"Herren A", 1}));

    // A value must match whole, apart from letter case: "Herren" shows 2 and 12 but not 3 with
    // "Herren A". An empty value is a choice of its own and differs from "-ohne Verein".
    const std::pair<Filter, std::vector<int>> cases[] = {
        {{Filterfeld::ak, "Herren"}, {2, 12}},
        {{Filterfeld::ak, ""}, {4}},
        {{Filterfeld::ak, "H*\""}, {5}},
        {{Filterfeld::verein, ""}, {5}},
        {{Filterfeld::verein, "-ohne Verein"}, {4}},
    };
    for (const auto& [filter, nummern] : cases) {
        liste.filtern(filter);
        EXPECT_EQ(gezeigte_nr(), nummern) << filter.wert.toStdString();
        EXPECT_EQ(aktuelle_nr(), nummern.front());
    }

    liste.filtern(std::nullopt);
    EXPECT_EQ(liste.size(), 5);
    // The last filter made number 4 current, and lifting the filter keeps it.
    EXPECT_EQ(aktuelle_nr(), 4);
}

} // namespace
