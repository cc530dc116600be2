/*
 * Checks how running numbers are proposed and filled in, and how a typed class sets the age group.
 * The numbering tests use participants carrying nothing but a number; each class case starts
 * afresh in Herren.
 */
#include "participants/eingabe.h"
#include "participants/lfd_nr.h"
#include "tests/support/desk_test.h"

namespace {

std::vector<Teilnehmer> mit_nummern(std::initializer_list<int> nummern)
{
    std::vector<Teilnehmer> teilnehmer;
    for (const int nummer : nummern)
        teilnehmer.push_back({.lfd_nr = nummer});
    return teilnehmer;
}

TEST(LfdNr, ProposalsRunUpwardAndStartAgainAtTheBottom)
{
    auto teilnehmer = mit_nummern({1, 5, 2});
    // A deleted participant still holds its number: the first proposal is 6, and once 4 is stored
    // the next one skips 5.
    teilnehmer[1].deleted = true;
    Nummernvergabe nummern;
    EXPECT_EQ(nummern.vorschlagen(teilnehmer), 6);

    // The pairs build on each other. After 999 the search restarts at the bottom and passes 1 and
    // 2, giving 3; after 3 it passes 4 to 6, giving 7.
    const std::pair<int, int> stored_and_next[] = {{4, 6}, {6, 7}, {500, 501}, {999, 3}, {3, 7}};
    for (const auto& [stored, next] : stored_and_next) {
        EXPECT_EQ(nummern.waehlen(teilnehmer, stored), stored);
        nummern.gespeichert(stored);
        teilnehmer.push_back({.lfd_nr = stored});
        EXPECT_EQ(nummern.vorschlagen(teilnehmer), next) << "after " << stored;
    }
    EXPECT_EQ(nummern.vorschlagen({}), 1);
}

TEST(LfdNr, NumberingStopsAtTheTop)
{
    // 0 means no number yet. Filling continues from 997, so two entries get 998 and 999 and the
    // rest stay 0, although 1 and 2 are free.
    auto teilnehmer = mit_nummern({0, 997, 0, 3, 0, 0});
    EXPECT_FALSE(lfd_nr_vergeben(teilnehmer));
    EXPECT_EQ(teilnehmer, mit_nummern({998, 997, 999, 3, 0, 0}));

    teilnehmer = mit_nummern({998, 0});
    EXPECT_TRUE(lfd_nr_vergeben(teilnehmer));
    EXPECT_EQ(freie_lfd_nr(teilnehmer).back(), 997);
}

TEST(Eingabe, TheClassDecidesTheAgeGroup)
{
    struct Case {
        QString ak, internalnr, age_group;
        ClickTt click_tt = ClickTt::unberuehrt;
    };
    const Case cases[] = {
        {"Jungen", "", "Jungen"},
        {" sen ak40", "", "Senioren 40"},
        {"Sen", "NU1", "Herren"},
        {"", "NU1", "Herren"},
        {"HERREN", "NU1", "Herren"},
        {"--> o.ctt", "", "--> keine Click-tt K"},
        {"Damen", "NU1", "Damen", ClickTt::klasse_weicht_ab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ak.toStdString());
        Teilnehmer teilnehmer{.ak = "Herren", .age_group = "Herren", .internalnr = c.internalnr};
        // A differing age group is reported only alongside an internalnr: Damen with NU1 is,
        // Jungen without one isn't.
        EXPECT_EQ(eingabe_uebernehmen(teilnehmer, {.ak = c.ak}, ak_xcode_zeilen()), c.click_tt);
        EXPECT_EQ(teilnehmer.age_group, c.age_group);
        EXPECT_EQ(teilnehmer.ak, c.ak.trimmed());
    }
}

} // namespace
