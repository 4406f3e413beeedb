/*
 * Passes the question on to a view of the current round.
 */
#include "pairing/round_guards.h"

#include "model/round_program.h"

namespace swissdraw {

bool currentRoundHasResults(const Tournament& t) {
    return RoundProgramView(t, t.currentRound).hasResults();
}

}  // namespace swissdraw
