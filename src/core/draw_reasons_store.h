#pragma once
// The tournament's reasons file: the reasons each draw kept with its round, read and written
// beside the tournament's other files, which it never changes.

#include <vector>

#include "host/host.h"
#include "model/draw_reasons.h"
#include "model/tournament.h"

namespace swissdraw {

// Keeps `reasons` as those of round `round`: the reasons of that round and of later ones give way,
// those of earlier rounds stay. False, after the message, when the file cannot be written.
bool keepRoundReasons(const Tournament& t, Host& host, int round,
                      const std::vector<DrawReason>& reasons);
// Adds reasons of what the organiser changed afterwards (an ordered pairing, a swap of tables).
bool addReasons(const Tournament& t, Host& host, const std::vector<DrawReason>& reasons);

// The reasons kept for the tournament; none when the file is missing or cannot be read.
std::vector<DrawReason> keptReasons(const Tournament& t, Host& host);

}  // namespace swissdraw
