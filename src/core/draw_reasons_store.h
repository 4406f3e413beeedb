#pragma once
// The tournament's reasons file: the reasons each draw kept with its round, beside the
// tournament's other files, which it never changes. The reasons are read when first needed and
// saved with the files of the operation that changed them, in the same save.

#include <vector>

#include "host/host.h"
#include "model/draw_reasons.h"
#include "model/tournament.h"

namespace swissdraw {

// Keeps `reasons` as those of round `round`: the reasons of that round and of later ones give way,
// those of earlier rounds stay. Marks the reasons file for the next save.
void keepRoundReasons(Tournament& t, Host& host, int round, std::vector<DrawReason> reasons);
// Adds reasons of what the organiser changed afterwards (an ordered pairing, a swap of tables).
void addReasons(Tournament& t, Host& host, const std::vector<DrawReason>& reasons);

// The reasons kept for the tournament; none when the file is missing or cannot be read.
const std::vector<DrawReason>& keptReasons(Tournament& t, Host& host);

}  // namespace swissdraw
