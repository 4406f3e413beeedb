#pragma once
// What ordered pairing and table swaps share: the bottom of the round's table range and the
// refusal once a result of the current round has been entered.

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kResultsEntered = "Sorry, results for this round have been entered";

// True when a table in use of the current round holds a result.
bool currentRoundHasResults(const Tournament& t);

}  // namespace swissdraw
