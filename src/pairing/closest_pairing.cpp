#include "pairing/closest_pairing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pairing/weighted_matching.h"

namespace swissdraw {
namespace {

// The cost of pairing the players at places i and j (0-based) of the order.
class PairCosts {
  public:
    PairCosts(const std::vector<int>& order, const std::vector<double>& points)
        : halfPoints_(order.size()) {
        for (size_t i = 0; i < order.size(); ++i) {
            halfPoints_[i] = std::llround(2 * points[order[i]]);
        }
        // The places of n players paired in any way are at most n^2 / 4 apart in all.
        const long long n = static_cast<long long>(order.size());
        placeWeight_ = n * n / 4 + 1;
        if (!weighable(n)) {
            rankScoreGroups();
        }
    }

    long long operator()(int i, int j) const {
        const long long apart = halfPoints_[i] - halfPoints_[j];
        return apart * apart * placeWeight_ + std::abs(i - j);
    }

  private:
    // Whether the dearest pair, the highest and the lowest points, stays within what the
    // matching can weigh. Files edited by hand can hold points far beyond what play gives.
    bool weighable(long long n) const {
        if (halfPoints_.empty()) {
            return true;
        }
        const auto [low, high] = std::minmax_element(halfPoints_.begin(), halfPoints_.end());
        const long long spread = *high - *low;  // sums of 16-bit values: no overflow
        const long long room = largestMatchingCost(static_cast<int>(n)) - n;
        return spread < (1LL << 30) && spread * spread <= room / placeWeight_;
    }

    // Puts the rank of each player's score group in place of the points: the groups and their
    // order stay, and n players are at most n - 1 groups apart, which the matching weighs for
    // any field of up to a thousand players.
    void rankScoreGroups() {
        std::vector<long long> groups = halfPoints_;
        std::sort(groups.begin(), groups.end());
        groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        for (long long& value : halfPoints_) {
            value = std::lower_bound(groups.begin(), groups.end(), value) - groups.begin();
        }
    }

    std::vector<long long> halfPoints_;  // whole numbers, whatever the scoring system gives
    long long placeWeight_ = 1;
};

// The place of each player in the order, -1 for those not in it.
std::vector<int> placesOf(const std::vector<int>& order) {
    const int highest = order.empty() ? 0 : *std::max_element(order.begin(), order.end());
    std::vector<int> place(highest + 1, -1);
    for (size_t i = 0; i < order.size(); ++i) {
        place[order[i]] = static_cast<int>(i);
    }
    return place;
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> closestPairing(const std::vector<int>& order,
                                                               const std::vector<double>& points,
                                                               const MetTable& met) {
    const int n = static_cast<int>(order.size());
    const PairCosts cost(order, points);
    EdgeTable costs(n);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (!met.met(order[i], order[j])) {
                costs.set(i, j, cost(i, j));
            }
        }
    }
    const auto mate = minimumCostPerfectMatching(costs);
    if (!mate) {
        return std::nullopt;
    }
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < n; ++i) {
        if ((*mate)[i] > i) {
            pairs.emplace_back(order[i], order[(*mate)[i]]);
        }
    }
    return pairs;
}

long long closestPairingCost(const std::vector<std::pair<int, int>>& pairs,
                             const std::vector<int>& order, const std::vector<double>& points) {
    const PairCosts cost(order, points);
    const std::vector<int> place = placesOf(order);
    long long total = 0;
    for (const auto& [a, b] : pairs) {
        total += cost(place[a], place[b]);
    }
    return total;
}

}  // namespace swissdraw
