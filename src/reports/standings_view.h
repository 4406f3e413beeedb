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

// A position of the StandingsTable that is listed (an active player) and its running rank.
struct ListedStanding {
    int position = 0;
    int rank = 0;
};
// The positions 1..PlayerCount whose player is active, ranked 1, 2, 3, ... without gaps.
std::vector<ListedStanding> listedStandings(const Tournament& t);

// The window's caption: "Standings after round N at TIME".
std::string standingsCaption(const Tournament& t, const std::string& time);
Grid standingsGrid(const Tournament& t);

}  // namespace swissdraw
