#pragma once
// Why a round was paired as it was: the reasons a draw keeps with its round, taken as numbers from
// how the draw chose (reports/draw_reason_text.h words them when they are shown).

#include <vector>

#include "model/draw_reasons.h"
#include "model/tournament.h"
#include "pairing/swiss_draw.h"

namespace swissdraw {

// The reasons of round `round`, just drawn with `options` and come out as `result`.
std::vector<DrawReason> explainDraw(const Tournament& t, int round, const PairingResult& result,
                                    const DrawOptions& options);

}  // namespace swissdraw
