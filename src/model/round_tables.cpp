/*
 * Resizes the rows of both round tables in place, so that entries inside the new sizes survive and
 * those beyond are dropped.
 */
#include "model/round_tables.h"

namespace swissdraw {

void resizeRoundTablesKeepingData(Tournament& t, int tables, int players) {
    const size_t rounds = static_cast<size_t>(t.setup.maxRounds) + 1;
    t.matchProgram.resize(rounds);
    t.schedule.resize(rounds);
    for (auto& round : t.matchProgram) {
        round.resize(static_cast<size_t>(tables) + 1);
        round.shrink_to_fit();
    }
    for (auto& round : t.schedule) {
        round.resize(static_cast<size_t>(players) + 1);
        round.shrink_to_fit();
    }
}

void trimRoundTablesToPlayers(Tournament& t) {
    // For 9 players this asks for 9 / 2 + 1 = 5 tables.
    resizeRoundTablesKeepingData(t, t.playerCount() / 2 + 1, t.playerCount());
}

}  // namespace swissdraw
