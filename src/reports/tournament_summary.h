#pragma once
// The tournament summary: the playoff's final result, the top eight of the Swiss standings with
// their tiebreakers and opposition, ordered pairing, byes, drop-outs and the player counts; shown
// in the list of tsummary and printed.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kLessThanEightActive = "Less than 8 active players left";

// View > "Tournament S&ummary": its checks and messages, the standings calculated afresh, and the
// list's items (an empty line is an item holding one blank). Nothing when refused.
std::optional<std::vector<std::string>> viewTournamentSummary(Tournament& t, Host& host);

// Print > "Tournament S&ummary": its checks, the standings calculated afresh, the pages. False
// when refused or abandoned in a dialog.
bool printTournamentSummary(Tournament& t, Host& host);

}  // namespace swissdraw
