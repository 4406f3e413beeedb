#pragma once
// The way on when the Swiss draw as written finds no pairing although one without rematches
// exists: the pairing without rematches closest to the Swiss order, as a perfect matching of the
// least cost over the pairs of players who have not met. A pair costs, first, the square of the
// difference of its players' points, so that one player floated far down weighs more than two
// floated a little, and score groups are kept wherever the field allows; second, the distance of
// their places in the standings order, so that among pairings equal in points the one nearest
// 1-2, 3-4 within a group wins. The second never outweighs the least difference in the first.
// Points too far apart to weigh so (as files edited by hand can hold them) give way to the ranks
// of their score groups.

#include <optional>
#include <utility>
#include <vector>

#include "pairing/met_table.h"

namespace swissdraw {

// `order`: the players to pair, in standings order; `points[player]`: the points the order was
// ranked by. The pairs, each better-ranked player first, in the order of their better-ranked
// players; nothing when no pairing without rematches exists.
std::optional<std::vector<std::pair<int, int>>> closestPairing(const std::vector<int>& order,
                                                               const std::vector<double>& points,
                                                               const MetTable& met);

// What the pairing of `order` costs in the terms closestPairing minimises.
long long closestPairingCost(const std::vector<std::pair<int, int>>& pairs,
                             const std::vector<int>& order, const std::vector<double>& points);

}  // namespace swissdraw
