#include "pairing/closest_pairing.h"

#include "pairing/growing_matching.h"

namespace swissdraw {
namespace {

bool pairable(const std::vector<int>& players, const MetTable& met) {
    GrowingMatching matching(met);
    for (int p : players) {
        matching.add(p);
    }
    return matching.perfect();
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> closestPairing(const std::vector<int>& order,
                                                               const MetTable& met) {
    if (order.size() % 2 != 0 || !pairable(order, met)) {
        return std::nullopt;
    }
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> left = order;
    std::vector<int> rest;
    while (!left.empty()) {
        const int first = left.front();
        bool paired = false;
        for (size_t i = 1; i < left.size() && !paired; ++i) {
            if (met.met(first, left[i])) {
                continue;
            }
            rest.clear();
            for (size_t j = 1; j < left.size(); ++j) {
                if (j != i) {
                    rest.push_back(left[j]);
                }
            }
            if (rest.empty() || pairable(rest, met)) {
                pairs.push_back({first, left[i]});
                left.swap(rest);
                paired = true;
            }
        }
        if (!paired) {
            return std::nullopt;  // cannot happen while the players left are pairable
        }
    }
    return pairs;
}

}  // namespace swissdraw
