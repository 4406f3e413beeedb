#pragma once
// A maximum matching of the may-meet graph of a growing set of players (general graph, Edmonds'
// blossom method). Players are added one at a time; the matching stays maximum after every
// addition, because an augmenting path can then only start at the newcomer.

#include <vector>

#include "pairing/met_table.h"

namespace swissdraw {

class GrowingMatching {
  public:
    explicit GrowingMatching(const MetTable& met) : met_(met) {}

    void add(int player);
    int size() const { return static_cast<int>(players_.size()); }
    // Every player of the set can be paired with one he has not met.
    bool perfect() const { return 2 * matchedPairs_ == size(); }
    // The player matched with `player` (one of the set), 0 when he is not matched.
    int mateOf(int player) const;

  private:
    bool mayMeet(int u, int v) const { return u != v && !met_.met(players_[u], players_[v]); }
    int findAugmentingPath(int root);
    int commonBase(int a, int b);
    void markBlossomPath(int v, int blossomBase, int child);

    const MetTable& met_;
    std::vector<int> players_;
    std::vector<int> mate_;
    std::vector<int> parent_;
    std::vector<int> base_;
    std::vector<int> queue_;
    std::vector<char> inTree_;
    std::vector<char> inBlossom_;
    std::vector<char> onPath_;
    int matchedPairs_ = 0;
};

}  // namespace swissdraw
