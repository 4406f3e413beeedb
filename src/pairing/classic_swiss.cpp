#include <algorithm>
#include <vector>

#include "pairing/draw_work.h"

namespace swissdraw {
namespace {

// The first player of the next pair: drawn at random from the leading score group, which runs
// from the first open position down through the positions (up to N) that have at least its
// match points. Returns the position, 0 when nobody is left.
int drawFirstOfPair(DrawWork& w, OpenPositions& open, std::vector<int>& scoreGroup) {
    const int k = open.first(1);
    if (k == 0) {
        return 0;
    }
    int l = k;
    while (l + 1 <= w.toPair && open.pointsAt(l + 1) >= open.pointsAt(k)) {
        ++l;
    }
    scoreGroup.clear();
    if (l == k) {
        return k;
    }
    for (int p = k; p != 0 && p <= l; p = open.first(p + 1)) {
        scoreGroup.push_back(p);
    }
    return scoreGroup[w.host.random(static_cast<int>(scoreGroup.size())) - 1];
}

// The opponent of `player` among the open positions in standings order: the first one he has not
// met, or one at random among the leading run of those with the same match points when they
// have any. Returns the position, 0 when he has met everybody left.
int drawOpponent(DrawWork& w, OpenPositions& open, const MetTable& met, int player,
                 std::vector<int>& candidates) {
    int firstCandidate = 0;
    for (int p = open.first(1); p != 0; p = open.first(p + 1)) {
        if (!met.met(player, open.playerAt(p))) {
            firstCandidate = p;
            break;
        }
    }
    if (firstCandidate == 0) {
        return 0;
    }
    candidates.clear();
    const double points = open.pointsAt(firstCandidate);
    if (points <= 0) {
        return firstCandidate;
    }
    for (int p = firstCandidate; p != 0; p = open.first(p + 1)) {
        if (met.met(player, open.playerAt(p))) {
            continue;
        }
        if (open.pointsAt(p) < points) {
            break;
        }
        if (open.pointsAt(p) == points) {
            candidates.push_back(p);
        }
    }
    const int b = static_cast<int>(candidates.size());
    return b >= 2 ? candidates[w.host.random(b) - 1] : firstCandidate;
}

}  // namespace

DrawFailure pairClassicSwiss(DrawWork& w, OpenPositions& open, const MetTable& met) {
    if (open.count() != w.toPair) {
        return DrawFailure::ProgrammingError;
    }
    std::vector<int> scoreGroup;
    std::vector<int> candidates;
    for (int s = 1; s < w.toPair; s += 2) {
        const int firstPosition = drawFirstOfPair(w, open, scoreGroup);
        if (firstPosition == 0) {
            return DrawFailure::ProgrammingError;
        }
        const int player = open.playerAt(firstPosition);
        w.drawList[s] = player;
        w.trace->groupSize.push_back(scoreGroup.empty() ? 1 : static_cast<int>(scoreGroup.size()));
        open.close(firstPosition);

        // The last pair takes the one player left; with a rematch it is a dead end too.
        const int opponentPosition = drawOpponent(w, open, met, player, candidates);
        if (opponentPosition == 0) {
            return open.count() == 0 ? DrawFailure::ProgrammingError : iterateFrom(w, open, met, s);
        }
        w.drawList[s + 1] = open.playerAt(opponentPosition);
        w.trace->tiedOpponents.push_back(static_cast<int>(std::max<size_t>(candidates.size(), 1)));
        open.close(opponentPosition);
    }
    return DrawFailure::None;
}

}  // namespace swissdraw
