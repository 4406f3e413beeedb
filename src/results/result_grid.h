#pragma once
// The grid of the result entry window: one fixed-pitch line per table in use of a round.

#include <string>
#include <vector>

#include "model/round_lookup.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kResultGridHeading = "Table Points   Players ";

// The line of `tableNo` of `round` in the all-matches grid: the table number, the points awarded
// (" 0-0 " for a point-system 0-0, blanks while nobody has points) and the two names.
std::string resultGridLine(const Tournament& t, int round, int tableNo);
// The line of `tableNo` in the outstanding-only grid: the table number and the two names.
std::string outstandingGridLine(const Tournament& t, int round, int tableNo);

// The lines of `round`: every table in use, or with `outstandingOnly` only the tables without a
// result.
std::vector<std::string> resultGridLines(const Tournament& t, int round, bool outstandingOnly);

}  // namespace swissdraw
