#pragma once
// Why a round was paired as it was: the reasons a draw keeps with its round, built from how the
// draw chose, and kept in the tournament's reasons file beside its other files.

#include <vector>

#include "host/host.h"
#include "model/draw_reasons.h"
#include "model/tournament.h"
#include "pairing/swiss_draw.h"

namespace swissdraw {

// The reasons of round `round`, just drawn with `options` and come out as `result`.
std::vector<DrawReason> explainDraw(const Tournament& t, int round, const PairingResult& result,
                                    const DrawOptions& options);

// Keeps `reasons` as those of round `round`: the reasons of that round and of later ones give way,
// those of earlier rounds stay. False, after the message, when the file cannot be written.
bool keepRoundReasons(const Tournament& t, Host& host, int round,
                      const std::vector<DrawReason>& reasons);
// Adds reasons of what the organiser changed afterwards (an ordered pairing, a swap of tables).
bool addReasons(const Tournament& t, Host& host, const std::vector<DrawReason>& reasons);

// The reasons kept for the tournament; none when the file is missing or cannot be read.
std::vector<DrawReason> keptReasons(const Tournament& t, Host& host);

// "12 Smith": the number and the name without its padding.
std::string playerLabel(const Tournament& t, int player);

}  // namespace swissdraw
