#pragma once
// The guard of the views that list players: a loaded tournament with enrolled players.

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

// False without a loaded tournament ("No active tournament loaded") or, after `noPlayers`, without
// enrolled players.
bool loadedWithPlayers(const Tournament& t, Host& host, const char* noPlayers);

}  // namespace swissdraw
