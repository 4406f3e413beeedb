#pragma once
// "&Players, Keyboard": the register opens only for a loaded tournament.

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kNoTournamentActive = "No tournament is active";

// False (after a beep and "No tournament is active") when no tournament is loaded.
bool openPlayerRegister(const Tournament& t, Host& host);

}  // namespace swissdraw
