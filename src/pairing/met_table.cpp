#include "pairing/met_table.h"

#include <algorithm>

namespace swissdraw {

MetTable::MetTable(const Tournament& t, int rounds)
    : players_(t.playerCount()), words_(static_cast<size_t>(players_) / 64 + 1) {
    bits_.assign(static_cast<size_t>(players_ + 1) * words_, 0);
    const int lastRound = std::min(rounds, static_cast<int>(t.schedule.size()) - 1);
    const int lastPlayer = std::min(players_, t.playerCapacity());
    for (int r = 1; r <= lastRound; ++r) {
        for (int p = 1; p <= lastPlayer; ++p) {
            const int opponent = t.scheduleOf(r, p).opponent;
            if (opponent >= 1 && opponent <= players_ && opponent != p) {
                // Both directions: a schedule that lists a meeting on one side only still counts.
                mark(p, opponent);
                mark(opponent, p);
            }
        }
    }
}

}  // namespace swissdraw
