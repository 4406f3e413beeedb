#include "pairing/weighted_matching.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace swissdraw {
namespace {

// The primal-dual blossom method. Nodes 1..n are the vertices, nodes above n the blossoms (odd
// cycles shrunk to one node), 0 is "none". Every vertex and blossom carries a dual value; an
// edge is tight when its slack, dual(u) + dual(v) - 2 * weight, is 0 (weights are doubled so
// that all dual steps stay whole numbers). Each stage grows alternating trees from the unmatched
// nodes over tight edges, shrinking blossoms and expanding them, and changes the duals when no
// tight edge is left, until a path between two trees enlarges the matching.
class BlossomMatching {
  public:
    explicit BlossomMatching(const EdgeTable& weights)
        : n_(weights.vertices()),
          capacity_(n_ + n_ / 2 + 2),
          edges_(static_cast<size_t>(capacity_) * capacity_),
          fromVertex_(static_cast<size_t>(capacity_) * (n_ + 1), 0),
          dual_(capacity_, 0),
          mate_(capacity_, 0),
          slackFrom_(capacity_, 0),
          top_(capacity_, 0),
          parent_(capacity_, 0),
          label_(capacity_, kFree),
          seen_(capacity_, 0),
          members_(capacity_) {
        long long heaviest = 0;
        for (int u = 1; u <= n_; ++u) {
            for (int v = 1; v <= n_; ++v) {
                const long long w =
                    u != v && weights.has(u - 1, v - 1) ? weights.at(u - 1, v - 1) : 0;
                edge(u, v) = {u, v, std::max(w, 0LL)};
                heaviest = std::max(heaviest, w);
            }
        }
        for (int u = 0; u < capacity_; ++u) {
            top_[u] = u;
        }
        for (int u = 1; u <= n_; ++u) {
            subnodeOf(u, u) = u;
            dual_[u] = heaviest;
        }
        nodes_ = n_;
    }

    std::vector<int> run() {
        while (augmentOnce()) {
        }
        std::vector<int> mate(n_, -1);
        for (int u = 1; u <= n_; ++u) {
            if (mate_[u]) {
                mate[u - 1] = mate_[u] - 1;
            }
        }
        return mate;
    }

  private:
    // The labels of a node in the alternating trees.
    static constexpr int kFree = -1, kOuter = 0, kInner = 1;

    struct Edge {
        int u = 0, v = 0;  // the vertices it joins: for a blossom's edge, one inside it
        long long weight = 0;
    };

    Edge& edge(int a, int b) { return edges_[static_cast<size_t>(a) * capacity_ + b]; }
    // The member of blossom b (a vertex or a blossom) that holds vertex x, 0 when none.
    int& subnodeOf(int b, int x) { return fromVertex_[static_cast<size_t>(b) * (n_ + 1) + x]; }

    long long slack(const Edge& e) const { return dual_[e.u] + dual_[e.v] - 2 * e.weight; }

    void noteSlack(int u, int x) {
        if (!slackFrom_[x] || slack(edge(u, x)) < slack(edge(slackFrom_[x], x))) {
            slackFrom_[x] = u;
        }
    }

    // The outer vertex with the tightest edge to node x.
    void findSlack(int x) {
        slackFrom_[x] = 0;
        for (int u = 1; u <= n_; ++u) {
            if (edge(u, x).weight > 0 && top_[u] != x && label_[top_[u]] == kOuter) {
                noteSlack(u, x);
            }
        }
    }

    void enqueue(int x) {
        if (x <= n_) {
            queue_.push_back(x);
            return;
        }
        for (int member : members_[x]) {
            enqueue(member);
        }
    }

    void setTop(int x, int b) {
        top_[x] = b;
        if (x > n_) {
            for (int member : members_[x]) {
                setTop(member, b);
            }
        }
    }

    // The position of member xr in blossom b's cycle, counted the way that makes it even
    // (reversing the cycle after its base when needed).
    int evenPosition(int b, int xr) {
        std::vector<int>& cycle = members_[b];
        const int position =
            static_cast<int>(std::find(cycle.begin(), cycle.end(), xr) - cycle.begin());
        if (position % 2 == 1) {
            std::reverse(cycle.begin() + 1, cycle.end());
            return static_cast<int>(cycle.size()) - position;
        }
        return position;
    }

    // Matches node u over its edge to node v, rematching inside u when it is a blossom so that
    // the vertex at the edge becomes its base.
    void match(int u, int v) {
        mate_[u] = edge(u, v).v;
        if (u <= n_) {
            return;
        }
        const int xr = subnodeOf(u, edge(u, v).u);
        const int position = evenPosition(u, xr);
        std::vector<int>& cycle = members_[u];
        for (int i = 0; i < position; ++i) {
            match(cycle[i], cycle[i ^ 1]);
        }
        match(xr, v);
        std::rotate(cycle.begin(), cycle.begin() + position, cycle.end());
    }

    // Flips the tree path from node u to its root, u being matched to node v at the end.
    void augment(int u, int v) {
        for (;;) {
            const int next = top_[mate_[u]];
            match(u, v);
            if (!next) {
                return;
            }
            match(next, top_[parent_[next]]);
            u = top_[parent_[next]];
            v = next;
        }
    }

    // The nearest common ancestor of outer nodes u and v in their tree, 0 when in two trees.
    int commonAncestor(int u, int v) {
        for (++visit_; u || v; std::swap(u, v)) {
            if (u == 0) {
                continue;
            }
            if (seen_[u] == visit_) {
                return u;
            }
            seen_[u] = visit_;
            u = top_[mate_[u]];
            if (u) {
                u = top_[parent_[u]];
            }
        }
        return 0;
    }

    // Shrinks the odd cycle through outer nodes u and v and their common ancestor into a new
    // outer blossom whose base is the ancestor.
    void addBlossom(int u, int ancestor, int v) {
        int b = n_ + 1;
        while (b <= nodes_ && top_[b]) {
            ++b;
        }
        if (b > nodes_) {
            ++nodes_;
        }
        dual_[b] = 0;
        label_[b] = kOuter;
        mate_[b] = mate_[ancestor];
        std::vector<int>& cycle = members_[b];
        cycle.assign(1, ancestor);
        for (int x = u, y; x != ancestor; x = top_[parent_[y]]) {
            cycle.push_back(x);
            cycle.push_back(y = top_[mate_[x]]);
            enqueue(y);
        }
        std::reverse(cycle.begin() + 1, cycle.end());
        for (int x = v, y; x != ancestor; x = top_[parent_[y]]) {
            cycle.push_back(x);
            cycle.push_back(y = top_[mate_[x]]);
            enqueue(y);
        }
        setTop(b, b);
        for (int x = 1; x <= nodes_; ++x) {
            edge(b, x).weight = edge(x, b).weight = 0;
        }
        for (int x = 1; x <= n_; ++x) {
            subnodeOf(b, x) = 0;
        }
        // The blossom's edge to each node is the tightest of its members' edges to it.
        for (int member : cycle) {
            for (int x = 1; x <= nodes_; ++x) {
                if (edge(member, x).weight > 0 &&
                    (edge(b, x).weight == 0 || slack(edge(member, x)) < slack(edge(b, x)))) {
                    edge(b, x) = edge(member, x);
                    edge(x, b) = edge(x, member);
                }
            }
            for (int x = 1; x <= n_; ++x) {
                if (subnodeOf(member, x)) {
                    subnodeOf(b, x) = member;
                }
            }
        }
        findSlack(b);
    }

    // Expands inner blossom b whose dual has come to 0: the members on the even path from the
    // edge it was reached by to its base stay in the tree, the others are set free.
    void expandBlossom(int b) {
        for (int member : members_[b]) {
            setTop(member, member);
        }
        const int xr = subnodeOf(b, edge(b, parent_[b]).u);
        const int position = evenPosition(b, xr);
        const std::vector<int>& cycle = members_[b];
        for (int i = 0; i < position; i += 2) {
            const int inner = cycle[i], outer = cycle[i + 1];
            parent_[inner] = edge(outer, inner).u;
            label_[inner] = kInner;
            label_[outer] = kOuter;
            slackFrom_[inner] = 0;
            findSlack(outer);
            enqueue(outer);
        }
        label_[xr] = kInner;
        parent_[xr] = parent_[b];
        for (size_t i = position + 1; i < cycle.size(); ++i) {
            label_[cycle[i]] = kFree;
            findSlack(cycle[i]);
        }
        top_[b] = 0;
    }

    // A tight edge from an outer vertex: grows the tree, shrinks a blossom or, between two
    // trees, enlarges the matching (true).
    bool onTightEdge(const Edge& e) {
        const int u = top_[e.u], v = top_[e.v];
        if (label_[v] == kFree) {
            parent_[v] = e.u;
            label_[v] = kInner;
            const int next = top_[mate_[v]];
            slackFrom_[v] = slackFrom_[next] = 0;
            label_[next] = kOuter;
            enqueue(next);
        } else if (label_[v] == kOuter) {
            const int ancestor = commonAncestor(u, v);
            if (!ancestor) {
                augment(u, v);
                augment(v, u);
                return true;
            }
            addBlossom(u, ancestor, v);
        }
        return false;
    }

    // One stage: true when the matching has grown by one edge, false when it is of the largest
    // weight.
    bool augmentOnce() {
        std::fill(label_.begin(), label_.begin() + nodes_ + 1, kFree);
        std::fill(slackFrom_.begin(), slackFrom_.begin() + nodes_ + 1, 0);
        queue_.clear();
        for (int x = 1; x <= nodes_; ++x) {
            if (top_[x] == x && !mate_[x]) {
                parent_[x] = 0;
                label_[x] = kOuter;
                enqueue(x);
            }
        }
        if (queue_.empty()) {
            return false;
        }
        for (;;) {
            for (size_t head = 0; head < queue_.size(); ++head) {
                const int u = queue_[head];
                if (label_[top_[u]] == kInner) {
                    continue;
                }
                for (int v = 1; v <= n_; ++v) {
                    if (edge(u, v).weight > 0 && top_[u] != top_[v]) {
                        if (slack(edge(u, v)) == 0) {
                            if (onTightEdge(edge(u, v))) {
                                return true;
                            }
                        } else {
                            noteSlack(u, top_[v]);
                        }
                    }
                }
            }
            queue_.clear();
            if (!changeDuals()) {
                return false;
            }
            for (int x = 1; x <= nodes_; ++x) {
                if (top_[x] == x && slackFrom_[x] && top_[slackFrom_[x]] != x &&
                    slack(edge(slackFrom_[x], x)) == 0 && onTightEdge(edge(slackFrom_[x], x))) {
                    return true;
                }
            }
            for (int b = n_ + 1; b <= nodes_; ++b) {
                if (top_[b] == b && label_[b] == kInner && dual_[b] == 0) {
                    expandBlossom(b);
                }
            }
        }
    }

    // The largest dual step that keeps every edge's slack and every blossom's dual at 0 or
    // more; false when an unmatched vertex's dual would come to 0 first, which leaves the
    // matching of the largest weight.
    bool changeDuals() {
        long long step = std::numeric_limits<long long>::max();
        for (int b = n_ + 1; b <= nodes_; ++b) {
            if (top_[b] == b && label_[b] == kInner) {
                step = std::min(step, dual_[b] / 2);
            }
        }
        for (int x = 1; x <= nodes_; ++x) {
            if (top_[x] == x && slackFrom_[x]) {
                if (label_[x] == kFree) {
                    step = std::min(step, slack(edge(slackFrom_[x], x)));
                } else if (label_[x] == kOuter) {
                    step = std::min(step, slack(edge(slackFrom_[x], x)) / 2);
                }
            }
        }
        for (int u = 1; u <= n_; ++u) {
            if (label_[top_[u]] == kOuter && dual_[u] <= step) {
                return false;
            }
        }
        for (int u = 1; u <= n_; ++u) {
            if (label_[top_[u]] == kOuter) {
                dual_[u] -= step;
            } else if (label_[top_[u]] == kInner) {
                dual_[u] += step;
            }
        }
        for (int b = n_ + 1; b <= nodes_; ++b) {
            if (top_[b] == b) {
                if (label_[b] == kOuter) {
                    dual_[b] += 2 * step;
                } else if (label_[b] == kInner) {
                    dual_[b] -= 2 * step;
                }
            }
        }
        return true;
    }

    const int n_;
    const int capacity_;  // vertices, at most n / 2 blossoms at a time, and node 0
    int nodes_ = 0;       // the highest node in use
    std::vector<Edge> edges_;
    std::vector<int> fromVertex_;
    std::vector<long long> dual_;
    std::vector<int> mate_;       // [node]: the vertex it is matched to, 0 when unmatched
    std::vector<int> slackFrom_;  // [node]: the outer vertex of its tightest edge, 0 when none
    std::vector<int> top_;        // [node]: the outermost blossom holding it (itself at the top)
    std::vector<int> parent_;     // [node]: the outer vertex it was reached from in its tree
    std::vector<int> label_;
    std::vector<int> seen_;
    int visit_ = 0;
    std::vector<std::vector<int>> members_;  // [blossom]: its cycle of nodes, base first
    std::vector<int> queue_;                 // outer vertices whose edges are to be scanned
};

}  // namespace

std::vector<int> maximumWeightMatching(const EdgeTable& weights) {
    return BlossomMatching(weights).run();
}

long long largestMatchingCost(int vertices) {
    const long long size = std::max(vertices, 1);
    return (1LL << 60) / size / size;
}

std::optional<std::vector<int>> minimumCostPerfectMatching(const EdgeTable& costs) {
    const int n = costs.vertices();
    if (n % 2 != 0) {
        return std::nullopt;
    }
    long long dearest = 0;
    for (int u = 0; u < n; ++u) {
        for (int v = 0; v < n; ++v) {
            if (u != v && costs.has(u, v)) {
                dearest = std::max(dearest, costs.at(u, v));
            }
        }
    }
    // Every edge weighs `base` less its cost, with base more than the cost of any n / 2 edges:
    // one edge more then always outweighs any saving in cost, so the heaviest matching has the
    // most edges and, among those, the least cost.
    if (dearest > largestMatchingCost(n)) {
        throw std::overflow_error("matching costs too large");
    }
    const long long base = (n / 2) * dearest + 1;
    EdgeTable weights(n);
    for (int u = 0; u < n; ++u) {
        for (int v = u + 1; v < n; ++v) {
            if (costs.has(u, v)) {
                weights.set(u, v, base - costs.at(u, v));
            }
        }
    }
    std::vector<int> mate = maximumWeightMatching(weights);
    if (std::find(mate.begin(), mate.end(), -1) != mate.end()) {
        return std::nullopt;
    }
    return mate;
}

}  // namespace swissdraw
