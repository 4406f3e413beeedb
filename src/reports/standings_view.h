#pragma once
// The standings window's grid: header rows and one row per active player in standings order.

#include <string>
#include <vector>

#include "model/tournament.h"

namespace swissdraw {

struct Grid {
    int fixedRows = 1;
    std::vector<std::vector<std::string>> rows;  // header rows first
};

inline constexpr const char* kNoStandingsToShow = "No standings to show";

// The "fixed" format: at least one integer digit and exactly two decimals.
std::string fixedFormat(double value);

// The window's caption: "Standings after round N at TIME".
std::string standingsCaption(const Tournament& t, const std::string& time);
Grid standingsGrid(const Tournament& t);

}  // namespace swissdraw
