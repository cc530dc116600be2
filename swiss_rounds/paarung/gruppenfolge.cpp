#include "swiss_rounds/paarung/gruppenfolge.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::size_t hoechstens_nachbarn = 8;

// Where a variant would repeat an earlier one of its round, it is left out: the same attempt fails the same
// way. So round 3 has one variant fewer, and round 8 too.
// clang-format off
const std::map<int, std::vector<Gruppenfolge>> varianten_der_runde = {
    { 1, {{0}}}, // Everyone stands at 0:0.

    { 2, {{1, 0}}},

    { 3, {{2, 1, 0}}},

    { 4, {{3, 2, 1, 0},
          {3, 1, 2, 0},
          {3, 0, 1, 2},
          {1, 3, 0, 2}}},

    { 5, {{4, 3, 2, 1, 0},
          {4, 1, 3, 0, 2},
          {0, 1, 2, 3, 4}}},

    { 6, {{5, 4, 3, 2, 1, 0},
          {5, 2, 4, 1, 3, 0},
          {0, 1, 2, 3, 4, 5},
          {5, 3, 2, 0, 1, 4}}},

    { 7, {{6, 5, 4, 3, 2, 1, 0},
          {6, 2, 5, 1, 4, 0, 3},
          {0, 1, 2, 3, 4, 5, 6},
          {0, 1, 4, 5, 2, 3, 6}}},

    { 8, {{7, 6, 5, 4, 3, 2, 1, 0},
          {7, 2, 6, 1, 5, 0, 4, 3},
          {0, 1, 2, 3, 4, 5, 6, 7}}},

    { 9, {{8, 7, 6, 5, 4, 3, 2, 1, 0},
          {8, 3, 7, 2, 6, 1, 5, 0, 4},
          {0, 1, 2, 3, 4, 5, 6, 7, 8},
          {0, 1, 4, 5, 2, 3, 6, 7, 8}}},

    {10, {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
          {9, 4, 8, 3, 7, 2, 6, 1, 5, 0},
          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
          {0, 1, 8, 9, 2, 6, 7, 3, 5, 4}}},
};
// clang-format on

} // namespace

const std::vector<Gruppenfolge>& varianten(int runde)
{
    static const std::vector<Gruppenfolge> keine;
    return varianten_der_runde.contains(runde) ? varianten_der_runde.at(runde) : keine;
}

Gruppenfolge nachbargruppen(const Gruppenfolge& folge, std::size_t platz)
{
    Gruppenfolge nachbarn;
    for (std::size_t danach = platz + 1; danach < folge.size(); ++danach)
        nachbarn.push_back(folge[danach]);
    for (std::size_t davor = platz; davor > 0; --davor)
        nachbarn.push_back(folge[davor - 1]);
    nachbarn.resize(std::min(nachbarn.size(), hoechstens_nachbarn));
    return nachbarn;
}
