/*
 * Skips closed positions through next_, a chain of forward links that first() shortens as it
 * walks. close() also sets playerNo to 0 in the caller's own standings, so the rows stay changed
 * afterwards.
 */
#include "pairing/draw_work.h"

namespace swissdraw {

OpenPositions::OpenPositions(std::vector<StandingsRow>& standings) : standings_(standings) {
    const int positions = static_cast<int>(standings_.size()) - 1;
    next_.resize(positions + 2);
    for (int p = 1; p <= positions; ++p) {
        const bool isOpen = standings_[p].playerNo != 0;
        next_[p] = isOpen ? p : p + 1;
        open_ += isOpen ? 1 : 0;
    }
    next_[0] = 1;
    // Pointing to itself, it stops the loop in first().
    next_[positions + 1] = positions + 1;  // the end marker
}

int OpenPositions::first(int from) {
    const int end = static_cast<int>(next_.size()) - 1;
    if (from < 1) {
        from = 1;
    }
    if (from >= end) {
        return 0;
    }
    int p = from;
    while (next_[p] != p) {
        next_[p] = next_[next_[p]];  // path halving
        p = next_[p];
    }
    return p == end ? 0 : p;
}

void OpenPositions::close(int position) {
    // Closing a position twice lowers the count once.
    if (next_[position] == position && standings_[position].playerNo != 0) {
        --open_;
    }
    standings_[position].playerNo = 0;
    next_[position] = position + 1;
}

}  // namespace swissdraw
