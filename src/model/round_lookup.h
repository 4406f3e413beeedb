#pragma once
// Looking up what a round's tables hold: the last table a round can use, a player's name, the
// points a player was awarded.

#include <string>

#include "model/tournament.h"

namespace swissdraw {

// Tables 1..Int(PlayerCount / 2) as far as the match program has room for them.
int lastTableOfRound(const Tournament& t);
// The name of a player number, or "" for a number that names nobody.
const std::string& playerName(const Tournament& t, int playerNo);
// "12 Smith": the player number and the name without its padding.
std::string playerLabel(const Tournament& t, int playerNo);
// MatchPointsAwarded of a player in a round, 0 outside the schedule.
int pointsAwarded(const Tournament& t, int round, int playerNo);

}  // namespace swissdraw
