#pragma once
// The match program and the schedule of a loaded tournament checked for what no operation of the
// program can produce, although every value is within its range: a player seated twice in a round
// or against himself, a table seating the bye, two byes in a round, a schedule that disagrees with
// the tables, results and points the scoring system cannot give. Saving such tables would spread
// them into every later round, so the tournament is not started.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

// One line per fault in the drawn rounds (those the round file counts and those the next recount
// of the match program would count), naming the file, the round and the players; empty when every
// drawn round is possible.
std::vector<std::string> impossibleRoundTables(const Tournament& t);

// At start-up, after the tables are read: a loaded tournament with faults is refused with a fatal
// error listing them, and TournamentLoaded is cleared. Writes nothing.
void refuseImpossibleRoundTables(Tournament& t, Host& host);

}  // namespace swissdraw
