#pragma once
// The reasons a draw kept, worded for the organiser: each reason's numbers made into its text
// with the names of the players as the tournament has them.

#include <string>
#include <vector>

#include "model/draw_reasons.h"
#include "model/tournament.h"

namespace swissdraw {

// The text of each of `reasons`, the reasons of one round in their order (a pair's text depends
// on the round's method, options and window).
std::vector<std::string> reasonTexts(const Tournament& t, const std::vector<DrawReason>& reasons);

}  // namespace swissdraw
