#include "pairing/closest_pairing.h"

#include <algorithm>

#include "pairing/growing_matching.h"

namespace swissdraw {
namespace {

// A pairing without rematches of `players` as mate[player], or nothing when none exists.
std::optional<std::vector<int>> perfectPairing(const std::vector<int>& players, const MetTable& met,
                                               int playerCount) {
    GrowingMatching matching(met);
    for (int p : players) {
        matching.add(p);
    }
    if (!matching.perfect()) {
        return std::nullopt;
    }
    // The mates, read back in one pass over the set.
    std::vector<int> mate(playerCount + 1, 0);
    for (int p : players) {
        if (mate[p] == 0) {
            const int other = matching.mateOf(p);
            mate[p] = other;
            mate[other] = p;
        }
    }
    return mate;
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> closestPairing(const std::vector<int>& order,
                                                               const MetTable& met) {
    if (order.size() % 2 != 0) {
        return std::nullopt;
    }
    const int playerCount = order.empty() ? 0 : *std::max_element(order.begin(), order.end());
    // A pairing without rematches of the players left, kept up to date: most choices of the
    // top-down pass are seen to leave the rest pairable by exchanging two of its pairs.
    auto mate = perfectPairing(order, met, playerCount);
    if (!mate) {
        return std::nullopt;
    }
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> left = order;
    std::vector<int> rest;
    while (!left.empty()) {
        const int first = left.front();
        bool paired = false;
        for (size_t i = 1; i < left.size() && !paired; ++i) {
            const int second = left[i];
            if (met.met(first, second)) {
                continue;
            }
            const int firstsMate = (*mate)[first], secondsMate = (*mate)[second];
            rest.clear();
            for (size_t j = 1; j < left.size(); ++j) {
                if (j != i) {
                    rest.push_back(left[j]);
                }
            }
            if (firstsMate == second) {
                paired = true;
            } else if (!met.met(firstsMate, secondsMate)) {
                (*mate)[firstsMate] = secondsMate;
                (*mate)[secondsMate] = firstsMate;
                paired = true;
            } else if (auto other = perfectPairing(rest, met, playerCount)) {
                mate = std::move(other);
                paired = true;
            }
            if (paired) {
                pairs.push_back({first, second});
                left.swap(rest);
            }
        }
        if (!paired) {
            return std::nullopt;  // cannot happen while the players left are pairable
        }
    }
    return pairs;
}

}  // namespace swissdraw
