#pragma once
// Print > "Current &Standings": the active players in standings order, with the columns of the
// scoring system.

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kNoRoundsCompleted = "No rounds have been completed yet";

// PrintStandings: false (after its message) without a loaded tournament with a completed round;
// otherwise PreparePrinter and the pages.
bool printStandings(const Tournament& t, Host& host);

}  // namespace swissdraw
