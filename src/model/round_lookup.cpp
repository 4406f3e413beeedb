/*
 * Answers bounded reads about a round, so that a number out of range yields an empty name or 0
 * points instead of an access outside the vectors.
 */
#include "model/round_lookup.h"

#include <algorithm>

#include "model/text.h"

namespace swissdraw {

int lastTableOfRound(const Tournament& t) {
    return std::min(t.tablesInUseLimit(), t.tableCapacity());
}

const std::string& playerName(const Tournament& t, int playerNo) {
    // Static because the function returns a reference: an ordinary local string would be gone when
    // the caller reads it.
    static const std::string none;
    if (playerNo < 1 || playerNo > t.playerCount()) {
        return none;
    }
    return t.player(playerNo).name;
}

int pointsAwarded(const Tournament& t, int round, int playerNo) {
    if (round < 1 || round >= static_cast<int>(t.schedule.size()) || playerNo < 1 ||
        playerNo > t.playerCapacity()) {
        return 0;
    }
    return t.scheduleOf(round, playerNo).matchPointsAwarded;
}

std::string playerLabel(const Tournament& t, int playerNo) {
    return std::to_string(playerNo) + " " + trim(playerName(t, playerNo));
}

}  // namespace swissdraw
