#pragma once
// The tournament's reasons files, one per round: the reasons each draw kept with its round, beside
// the tournament's other files, which they never change. A round's reasons are read when first
// needed and saved with the files of the operation that changed them, in the same save. Reasons
// of a round after the current one are leftovers of a draw deleted or taken back: never shown.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/atomic_file.h"
#include "model/draw_reasons.h"
#include "model/tournament.h"

namespace swissdraw {

// Keeps `reasons` as those of round `round`, in place of what the round had. Marks the round's
// file for the next save.
void keepRoundReasons(Tournament& t, Host& host, int round, std::vector<DrawReason> reasons);
// Adds reasons of what the organiser changed afterwards (an ordered pairing, a swap of tables),
// each to the reasons of its round.
void addReasons(Tournament& t, Host& host, const std::vector<DrawReason>& reasons);

// The reasons kept for round `round`; none when its file is missing or cannot be read, or the
// round is not drawn.
const std::vector<DrawReason>& keptReasons(Tournament& t, Host& host, int round);
// The reasons kept for every drawn round, in round order.
std::vector<DrawReason> keptReasons(Tournament& t, Host& host);

// The rounds whose reasons changed since the last save, and the names and bytes of their files.
std::vector<int> roundsWithChangedReasons(const Tournament& t);
std::vector<FileToWrite> changedReasonsFiles(const Tournament& t);
void clearChangedReasons(Tournament& t);

}  // namespace swissdraw
