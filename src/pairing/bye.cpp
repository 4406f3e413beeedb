/*
 * Picks single players: any active one at random, or the one for the bye, taken from the bottom of
 * the open standings positions and closed there so that he is not paired too.
 */
#include <vector>

#include "pairing/draw_work.h"

namespace swissdraw {

int randomActivePlayer(DrawWork& w) {
    int player = 0;
    // At least one player must be active, or the loop never ends.
    do {
        player = w.host.random(w.t.playerCount());
    } while (!w.t.player(player).active());
    return player;
}

int swissBye(DrawWork& w, OpenPositions& open) {
    const Tournament& t = w.t;
    std::vector<char> hadBye(t.playerCount() + 1, 0);
    for (int r = 1; r <= t.roundsCompleted; ++r) {
        for (int p = 1; p <= t.playerCount(); ++p) {
            if (t.scheduleOf(r, p).opponent == kByeOpponent) {
                hadBye[p] = 1;
            }
        }
    }
    // From the bottom of the standings upward: only those with the points of the lowest-ranked
    // candidate are eligible.
    std::vector<int> candidates;
    double lowest = 0;
    for (int position = t.playerCount(); position >= 1; --position) {
        const int player = open.playerAt(position);
        if (player == 0 || hadBye[player]) {
            continue;
        }
        if (candidates.empty()) {
            lowest = open.pointsAt(position);
        } else if (open.pointsAt(position) > lowest) {
            // Reading upward 2, 2, 3 points, the first two positions become candidates and the 3
            // ends the scan.
            break;
        }
        candidates.push_back(position);
    }
    if (candidates.empty()) {
        return 0;
    }
    const int k = static_cast<int>(candidates.size());
    w.byeCandidates = k;
    // A lone candidate takes no random number; random(k) counts from 1, hence the - 1.
    const int position = k == 1 ? candidates[0] : candidates[w.host.random(k) - 1];
    const int player = open.playerAt(position);
    open.close(position);
    return player;
}

}  // namespace swissdraw
