#pragma once
// Resizing the match program and schedule without losing what they hold.

#include "model/tournament.h"

namespace swissdraw {

// Gives every one of the MaxRounds rounds room for `tables` tables and `players` players. Entries
// within the new sizes keep their values; new entries are zero.
void resizeRoundTablesKeepingData(Tournament& t, int tables, int players);

// Trims the tables to what PlayerCount needs, keeping their contents.
void trimRoundTablesToPlayers(Tournament& t);

}  // namespace swissdraw
