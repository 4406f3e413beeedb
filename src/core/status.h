#pragma once
// The status panel: where the loaded tournament stands, one value a line.

#include <string>
#include <vector>

#include "model/tournament.h"

namespace swissdraw {

// Recomputes RatingAverage when the panel's rule says so; call each time the panel is shown.
void refreshStatus(Tournament& t);

// The panel's lines as refreshStatus left them; empty when no tournament is loaded.
std::vector<std::string> statusLines(const Tournament& t);

}  // namespace swissdraw
