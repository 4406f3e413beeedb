/*
 * Keeps the rating average current and lays out the status panel as text. refreshStatus may change
 * the tournament, while statusLines only reads it, so the refresh has to come first or the panel
 * shows an old average.
 */
#include "core/status.h"

#include "model/text.h"

namespace swissdraw {

void refreshStatus(Tournament& t) {
    const int count = t.playerCount();
    // Returning on a count of 0 also protects the division below.
    if (!t.setup.ratingAdjusting || count == 0) {
        return;
    }
    const bool firstRoundUnderway = t.currentRound == 1 && t.roundsCompleted == 0;
    // Outside an unfinished round 1, an average that is already set stays: with currentRound 2 and
    // 1500 stored, later rating changes have no effect.
    if (!firstRoundUnderway && t.ratingAverage != 0) {
        return;
    }
    long long sum = 0;
    for (int p = 1; p <= count; ++p) {
        sum += t.players[p].rating;
    }
    // Integer division drops the fraction: ratings 1500 and 1501 give 1500.
    t.ratingAverage = static_cast<int>(sum / count);
}

std::vector<std::string> statusLines(const Tournament& t) {
    if (!t.tournamentLoaded) {
        return {};
    }
    const auto n = [](int value) { return rightAlign(value, 3); };
    // Before the first draw currentRound is 0, so nothing is outstanding.
    const int outstanding =
        t.currentRound > 0 && t.playerCount() > 0 ? outstandingTables(t, t.currentRound) : 0;
    std::vector<std::string> lines = {
        "",
        t.setup.tournamentName + " ",
        " Tournament Code       " + t.tournamentCode,
        " Number of rounds       " + n(t.setup.rounds),
        " Current round          " + n(t.currentRound),
        " Latest  round completed" + n(t.roundsCompleted),
        " Results Outstanding    " + n(outstanding),
        " Players (max " + std::to_string(t.setup.maxPlayers) + "):",
        "    Active              " + n(t.activeCount),
        "    Enrolled            " + n(t.playerCount()),
        "    Deleted             " + n(t.setup.deletedCount),
        "    Dropped Out         " + n(t.setup.droppedCount),
    };
    if (t.setup.ratingAdjusting && t.ratingAverage > 0) {
        lines.push_back("    Rating Average     " + rightAlign(t.ratingAverage, 4));
    }
    if (tournamentOver(t)) {
        lines.push_back(" The Swiss-Draw is over");
    }
    return lines;
}

}  // namespace swissdraw
