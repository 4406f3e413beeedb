#pragma once
// Taking back what has been entered for a round: its whole match program, or only its results.

#include "model/tournament.h"

namespace swissdraw {

// Sets all six fields of tables 1..Int(PlayerCount / 2) of the round and both schedule fields of
// players 1..PlayerCount in that round to 0: the round is no longer drawn.
void clearRound(Tournament& t, int round);

// Sets the result fields of tables 1..Int(PlayerCount / 2) of the round to 0 and the match points
// of every paired player in that round to 0. A bye keeps its points: it is no result that was
// entered.
void clearRoundResults(Tournament& t, int round);

// True when some table in use among tables 1..Int(PlayerCount / 2) of the round has a result.
bool roundHasResults(const Tournament& t, int round);

}  // namespace swissdraw
