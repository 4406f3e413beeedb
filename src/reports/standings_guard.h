#pragma once
// View > "Current &Standings": there are standings to show once a round is complete.

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

// False (after "No standings to show") without a loaded tournament with a completed round.
bool openStandingsView(const Tournament& t, Host& host);

}  // namespace swissdraw
