#pragma once
// Weighted matchings of a general graph given by a dense table of edges: Edmonds' blossom method
// with dual variables, O(n^3) for n vertices. The table holds one value per pair of vertices, or
// none where the two may not be matched.

#include <optional>
#include <vector>

namespace swissdraw {

class EdgeTable {
  public:
    explicit EdgeTable(int vertices)
        : vertices_(vertices), values_(static_cast<size_t>(vertices) * vertices, kAbsent) {}

    int vertices() const { return vertices_; }
    // The edge between u and v (u != v) with a value of 0 or more, the same both ways.
    void set(int u, int v, long long value) { values_[index(u, v)] = values_[index(v, u)] = value; }
    bool has(int u, int v) const { return values_[index(u, v)] != kAbsent; }
    long long at(int u, int v) const { return values_[index(u, v)]; }

  private:
    static constexpr long long kAbsent = -1;
    size_t index(int u, int v) const { return static_cast<size_t>(u) * vertices_ + v; }

    int vertices_;
    std::vector<long long> values_;
};

// A matching of the largest total weight, as mate[v] for every vertex (-1: unmatched). Edges of
// weight 0 add nothing and are left out. The weights times the number of vertices must stay
// below 2^60.
std::vector<int> maximumWeightMatching(const EdgeTable& weights);

// The largest cost of an edge minimumCostPerfectMatching weighs for `vertices` vertices: the
// cost times the square of the number of vertices stays within 2^60.
long long largestMatchingCost(int vertices);

// A perfect matching of the least total cost, as mate[v] for every vertex, or nothing when the
// table's edges admit no perfect matching. std::overflow_error for a cost above
// largestMatchingCost.
std::optional<std::vector<int>> minimumCostPerfectMatching(const EdgeTable& costs);

}  // namespace swissdraw
