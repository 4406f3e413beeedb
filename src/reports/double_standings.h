#pragma once
// The combined standings of a double tournament: the menu commands' guard, the grid of the
// "Double Tournament" window and the lines of the printed total standings.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "reports/standings_view.h"
#include "standings/combined_totals.h"

namespace swissdraw {

inline constexpr const char* kDoubleStandingsCaption = "Double Tournament";

// View and Print "&Double Total Standings": false after the message when no second tournament of
// a double tournament with a completed round is loaded.
bool openDoubleStandings(const Tournament& t, Host& host);

// "Combined standings for tournaments X and Y at TIME".
std::string doubleStandingsCaption(const Tournament& t, const std::string& time);
// Two fixed heading rows, then one row per ranked player, best first.
Grid doubleStandingsGrid(const Tournament& t, const CombinedTotals& c);

// What follows the page heading line on every printed page: an empty line, the title with the
// round, an empty line, the two column headings and an empty line.
std::vector<std::string> doubleStandingsPageTop(const Tournament& t);
// One line per ranked player, best first.
std::vector<std::string> doubleStandingsLines(const Tournament& t, const CombinedTotals& c);

// Print > "&Double Total Standings" once the totals are calculated and rank somebody:
// PreparePrinter and the pages. False when a dialog was cancelled.
bool printDoubleStandings(const Tournament& t, Host& host, const CombinedTotals& c);

}  // namespace swissdraw
