/*
 * Players are handled by their index in players_, and -1 in mate_ or parent_ stands for none.
 * add() appends a player and first looks for a free partner directly; failing that,
 * findAugmentingPath() searches outward from him and add() flips the path it left in parent_.
 * commonBase() and markBlossomPath() serve that search when it meets an odd cycle, and they rely
 * on the base_ and parent_ values it has set up.
 */
#include "pairing/growing_matching.h"

namespace swissdraw {

void GrowingMatching::add(int player) {
    const int v = size();
    players_.push_back(player);
    mate_.push_back(-1);
    // The usual case in a field with few meetings: an unmatched player he may meet.
    for (int u = 0; u < v; ++u) {
        if (mate_[u] == -1 && mayMeet(u, v)) {
            mate_[u] = v;
            mate_[v] = u;
            ++matchedPairs_;
            return;
        }
    }
    // An augmenting path joins two unmatched players: with everybody else matched there is none.
    if (2 * matchedPairs_ == v) {
        return;
    }
    int end = findAugmentingPath(v);
    if (end == -1) {
        return;
    }
    // Rematches the path from its free end back to the newcomer, whose mate_ of -1 ends the loop.
    // Example: 0-1 are matched, 2 is free, 3 is new and the path is 3-0-1-2. First 2 takes 1, then
    // 1's old mate 0 takes 3.
    while (end != -1) {
        const int previous = parent_[end];
        const int next = mate_[previous];
        mate_[end] = previous;
        mate_[previous] = end;
        end = next;
    }
    ++matchedPairs_;
}

int GrowingMatching::mateOf(int player) const {
    for (int u = 0; u < size(); ++u) {
        if (players_[u] == player) {
            return mate_[u] == -1 ? 0 : players_[mate_[u]];
        }
    }
    return 0;
}

// Marks the bases from a up to the root, the one unmatched vertex of the tree, then climbs from b
// to the first mark.
int GrowingMatching::commonBase(int a, int b) {
    onPath_.assign(players_.size(), 0);
    for (;;) {
        a = base_[a];
        onPath_[a] = 1;
        if (mate_[a] == -1) {
            break;
        }
        a = parent_[mate_[a]];
    }
    for (;;) {
        b = base_[b];
        if (onPath_[b]) {
            return b;
        }
        b = parent_[mate_[b]];
    }
}

void GrowingMatching::markBlossomPath(int v, int blossomBase, int child) {
    while (base_[v] != blossomBase) {
        inBlossom_[base_[v]] = 1;
        inBlossom_[base_[mate_[v]]] = 1;
        parent_[v] = child;
        child = mate_[v];
        v = parent_[mate_[v]];
    }
}

int GrowingMatching::findAugmentingPath(int root) {
    const int n = size();
    inTree_.assign(n, 0);
    parent_.assign(n, -1);
    base_.resize(n);
    for (int i = 0; i < n; ++i) {
        base_[i] = i;
    }
    queue_.clear();
    inTree_[root] = 1;
    queue_.push_back(root);
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int v = queue_[head];
        for (int to = 0; to < n; ++to) {
            if (!mayMeet(v, to) || base_[v] == base_[to] || mate_[v] == to) {
                continue;
            }
            // This edge reaches a vertex at even distance from the root and so closes an odd
            // cycle. The cycle shrinks to one base, and its odd vertices join the queue because
            // they can now be left by an unmatched edge too.
            if (to == root || (mate_[to] != -1 && parent_[mate_[to]] != -1)) {
                const int blossomBase = commonBase(v, to);
                inBlossom_.assign(n, 0);
                markBlossomPath(v, blossomBase, to);
                markBlossomPath(to, blossomBase, v);
                for (int i = 0; i < n; ++i) {
                    if (inBlossom_[base_[i]]) {
                        base_[i] = blossomBase;
                        if (!inTree_[i]) {
                            inTree_[i] = 1;
                            queue_.push_back(i);
                        }
                    }
                }
            } else if (parent_[to] == -1) {
                parent_[to] = v;
                if (mate_[to] == -1) {
                    return to;
                }
                inTree_[mate_[to]] = 1;
                queue_.push_back(mate_[to]);
            }
        }
    }
    return -1;
}

}  // namespace swissdraw
