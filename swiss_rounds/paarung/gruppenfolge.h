#pragma once

#include <cstddef>
#include <vector>

/// Score groups, each named by its wins: in round 4, the group 2 holds those who stand at 2:1.
using Gruppenfolge = std::vector<int>;

/// The orders in which the score groups of a round are paired, one variant after the other.
/// There is none for a round after the tenth.
const std::vector<Gruppenfolge>& varianten(int runde);

/// The groups from which the group at this place may take players, in the order in which they are asked:
/// those after it, then those before it from the nearest back. Eight at most.
Gruppenfolge nachbargruppen(const Gruppenfolge& folge, std::size_t platz);
