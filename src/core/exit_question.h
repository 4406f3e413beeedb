#pragma once
// The question of "E&xit Tournament", asked before the tournament is saved and its windows closed.

#include "core/lifecycle.h"
#include "host/host.h"

namespace swissdraw {

// "Load another tournament?" (Yes: back to the selection, No: the program ends).
ExitChoice askExitTournament(Host& host);

}  // namespace swissdraw
