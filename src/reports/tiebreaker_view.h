#pragma once
// View > "Tie&breakers": for one player of a point conversion tournament, his own match and duel
// figures, those of every opponent, and their sums, the three tiebreakers.

#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "reports/standings_view.h"

namespace swissdraw {

inline constexpr const char* kTiebreakerCaption = "Tiebreakers, point conversion";
inline constexpr const char* kPlayerNotActive = "This player is deleted or has dropped out";

// One player's figures over the completed rounds.
struct PlayerFigures {
    int matchesPlayed = 0;
    int matchesWon = 0;
    int duelsPlayed = 0;
    int duelsWon = 0;
    double matchRatio() const {
        return matchesPlayed == 0 ? 0 : double(matchesWon) / matchesPlayed;
    }
    double duelRatio() const { return duelsPlayed == 0 ? 0 : double(duelsWon) / duelsPlayed; }
};

PlayerFigures playerFigures(const Tournament& t, int player);

// The menu command: false without a loaded tournament, and (after a beep and the pointer to the
// manual) in a point system.
bool openTiebreakers(const Tournament& t, Host& host);

// The explanation above the grid, one piece a line.
std::vector<std::string> tiebreakerExplanation();

// The player named by the box's text, or 0 when it is not a number 1 to PlayerCount.
int tiebreakerPlayer(const Tournament& t, const std::string& typed);

// ExplainTiebreakers: the grid for the player typed; nothing when the text is not a player number
// (the focus returns to the box) or, after a beep and a message, when the player is not active.
// Two header rows; the last row is the tiebreaker row.
std::optional<Grid> explainTiebreakers(const Tournament& t, Host& host, const std::string& typed);

}  // namespace swissdraw
