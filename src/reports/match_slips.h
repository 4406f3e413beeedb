#pragma once
// Match slips: for one round, a slip per table for the players to fill in and sign (the round,
// the table, both players' numbers and names, a box for each player's result and, where the
// scoring system counts them, one for the drawn duels, and two signature lines), several to a
// page, never one cut by a page break.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr int kMatchSlipLines = 10;

// The lines of one table's slip, the cutting line last.
std::vector<std::string> matchSlipLines(const Tournament& t, int round, int tableNo);

// Prints the slips of `round` through a print job. False without a loaded tournament with that
// round drawn (after its message) or when a print dialog was cancelled.
bool printMatchSlips(const Tournament& t, Host& host, int round);

}  // namespace swissdraw
