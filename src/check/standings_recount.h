#pragma once
// The standings recounted by the checker from the files alone: match points and the tiebreakers
// of the scoring system over the completed rounds, and the ranking key they give. Written apart
// from the program's own calculation so that a fault in either shows as a difference.

#include <string>
#include <vector>

#include "check/checked_files.h"

namespace swissdraw::check {

struct RecountedStanding {
    double matchPoints = 0;
    double resistance = 0;
    double matchRatio = 0;
    double duelsWon = 0;
    double duelRatio = 0;
    int matchesWon = 0;
    // The ranking key: match points, then the tiebreakers, each at the precision the ranking uses.
    std::string key;
};

// One entry per player 1..PlayerCount (index 0 unused), over rounds 1..`rounds`. With
// `byMatchesWon` the key is the matches won alone, as match win pairing ranks.
std::vector<RecountedStanding> recountStandings(const CheckedFiles& f, int rounds,
                                                bool byMatchesWon = false);

}  // namespace swissdraw::check
