#pragma once
// The way on when the Swiss draw as written finds no pairing although one without rematches
// exists: the pairing without rematches closest to the Swiss order. Top-down, each player meets
// the first player below him in the standings order he has not met, provided the players left can
// still all be paired without a rematch (the maximum matching of their may-meet graph says so);
// score groups are so kept wherever the field allows.

#include <optional>
#include <utility>
#include <vector>

#include "pairing/met_table.h"

namespace swissdraw {

// `order`: the players to pair, in standings order. Nothing when no pairing without rematches
// exists.
std::optional<std::vector<std::pair<int, int>>> closestPairing(const std::vector<int>& order,
                                                               const MetTable& met);

}  // namespace swissdraw
