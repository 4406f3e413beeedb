#pragma once
// The change log: the changes made by hand that a player might dispute (results changed, ordered
// pairings, table swaps, drop-outs, deletions, re-entries, late enrolments, redraws, setup
// changes), from the tournament's history, with time, round, table, players and the old and new
// values; as a grid and as a print.

#include <string>

#include "host/host.h"
#include "model/tournament.h"
#include "reports/list_grid.h"

namespace swissdraw {

std::string changeLogCaption(const std::string& time);
inline constexpr int kChangeLogWidth = 11000;

ListGrid changeLogGrid(const Tournament& t, Host& host);

// Print > "&Change Log": the pages. False when the command was refused (no tournament loaded).
bool printChangeLog(const Tournament& t, Host& host);

}  // namespace swissdraw
