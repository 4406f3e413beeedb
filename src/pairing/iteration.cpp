// The iteration procedure: at a dead end the tail of the draw list is reshuffled at random in an
// ever larger window until a shuffle has no rematch in it. A window gets m cubed attempts; when
// they all fail it grows by the pair above it, up to 0.6 x N players.
//
// Two shortcuts keep this fast without changing which pairings can come out:
// - an attempt stops at its first rematch instead of finishing the shuffle it has already lost;
// - a window whose players cannot be paired without a rematch at all (no perfect matching in
//   their may-meet graph) is widened at once, as its m cubed attempts would all fail.
// Both leave the random generator at a different place than a full run of every attempt would.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pairing/draw_work.h"
#include "pairing/growing_matching.h"

namespace swissdraw {
namespace {

// One window's attempts. Each builds a uniform random permutation of the window's players by
// drawing random(m) again until it hits an entry not used yet; the pairs are checked as they
// form. On success the window is written into the draw list.
bool shuffleWindow(DrawWork& w, const MetTable& met, int start, int m) {
    const std::vector<int> copy(w.drawList.begin() + start, w.drawList.begin() + start + m);
    std::vector<int> shuffled(m);
    std::vector<std::uint64_t> usedIn(m, 0);
    const std::uint64_t attempts = static_cast<std::uint64_t>(m) * m * m;
    for (std::uint64_t attempt = 1; attempt <= attempts; ++attempt) {
        bool rematch = false;
        for (int j = 0; j < m && !rematch; ++j) {
            int drawn = 0;
            do {
                drawn = w.host.random(m) - 1;
            } while (usedIn[drawn] == attempt);
            usedIn[drawn] = attempt;
            shuffled[j] = copy[drawn];
            rematch = (j % 2 == 1) && met.met(shuffled[j - 1], shuffled[j]);
        }
        if (!rematch) {
            std::copy(shuffled.begin(), shuffled.end(), w.drawList.begin() + start);
            w.trace->attempts += static_cast<long long>(attempt);
            w.trace->windowStartPair = (start + 1) / 2;
            w.trace->windowPlayers = m;
            return true;
        }
    }
    w.trace->attempts += static_cast<long long>(attempts);
    return false;
}

}  // namespace

DrawFailure iterateFrom(DrawWork& w, OpenPositions& open, const MetTable& met, int s) {
    const int n = w.toPair;
    int fill = s + 1;
    for (int p = open.first(1); p != 0; p = open.first(p + 1)) {
        w.drawList[fill++] = open.playerAt(p);
        open.close(p);
    }
    if (fill != n + 1) {
        return DrawFailure::ProgrammingError;
    }
    w.iterationLevel = n - s - 1;
    w.iterated = true;
    int start = n - s > 4 ? s : n - 3;
    int m = n - start + 1;
    if (start < 1) {  // fewer than four players to pair: no window to shuffle
        return DrawFailure::NotPossible;
    }

    GrowingMatching matching(met);
    if (w.tuning.skipUnpairableWindows) {
        for (int p = start; p <= n; ++p) {
            matching.add(w.drawList[p]);
        }
    }
    for (;;) {
        const bool pairable = !w.tuning.skipUnpairableWindows || matching.perfect();
        if (pairable && shuffleWindow(w, met, start, m)) {
            return DrawFailure::None;
        }
        start -= 2;
        m += 2;
        ++w.iterationLevel;
        if (5 * m > 3 * n) {  // m > 0.6 x N
            return DrawFailure::NotPossible;
        }
        if (w.tuning.skipUnpairableWindows) {
            matching.add(w.drawList[start]);
            matching.add(w.drawList[start + 1]);
        }
    }
}

}  // namespace swissdraw
