#pragma once
// Print > "Match Program by &Table" and "Match Program by &Player" for a chosen round.

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

// PrintProgramByTable and PrintProgramByPlayer of round r (1..CurrentRound): PreparePrinter, then
// the pages. The round chooser has passed the print commands' guard.
void printProgramByTable(const Tournament& t, Host& host, int round);
void printProgramByPlayer(const Tournament& t, Host& host, int round);

// Whether the print by table shows the players' match points: for the newest round from round 2
// on, while the tournament is not over.
bool programPointsShown(const Tournament& t, int round);

}  // namespace swissdraw
