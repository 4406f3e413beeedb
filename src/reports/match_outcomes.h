#pragma once
// The match outcomes the office reports and the ranking-system file are made of: every Swiss
// table with a result, and every playoff match that was played, each as winner and loser.

#include <optional>
#include <vector>

#include "host/host.h"
#include "model/playoff_bracket.h"
#include "model/tournament.h"

namespace swissdraw {

struct MatchOutcome {
    int round = 0;
    int winner = 0;
    int loser = 0;
    bool draw = false;
};

// The tables of rounds 1..lastRound, tables 1..Int(PlayerCount / 2) in order, that are in use
// and hold a result (an entered 0-0 included, as a draw). Player two wins when player one has
// less; otherwise player one stands first.
std::vector<MatchOutcome> swissOutcomes(const Tournament& t, int lastRound);
// The same for one round.
std::vector<MatchOutcome> roundOutcomes(const Tournament& t, int round);

// Whether a playoff match counts as played: at least one result above 0 and neither 9.
bool playoffMatchPlayed(int upperResult, int lowerResult);

// The played playoff matches with both players known, in the order of the playoff rounds and,
// within a round, from the top row down; each carries `round` and never a draw. The upper player
// wins with the higher result, otherwise the lower player stands first.
std::vector<MatchOutcome> playoffOutcomes(const PlayoffBracket& b, int round);

// elim.dat as the reports read it: nothing when it is missing or cannot be read.
std::optional<PlayoffBracket> readPlayoffForReports(const Tournament& t, Host& host);

}  // namespace swissdraw
