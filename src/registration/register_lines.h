#pragma once
// The fixed-width lines of the register's two lists and its counters.

#include <string>
#include <vector>

#include "model/tournament.h"

namespace swissdraw {

// Name in 23 characters, a blank, the sanction number right-aligned in 8 (characters 25..32; shown
// in any tournament, as an import or the ranking system delivered it), and in rating-adjusting
// tournaments the rating right-aligned in 5.
std::string preRegistrationLine(const Tournament& t, const PreRegistration& p);
// Player number in 3, a blank, name in 23, then " Deleted" for any non-zero status, or a blank and
// the sanction number right-aligned in 8 (characters 29..36) and the rating in 5 when rating
// adjusting.
std::string playerLine(const Tournament& t, int number);

std::vector<std::string> preRegistrationLines(const Tournament& t);
std::vector<std::string> playerLines(const Tournament& t);  // [0] is player 1

// The pre-registration list's order: by display line, letters compared without regard to case.
bool preRegistrationBefore(const Tournament& t, const PreRegistration& a, const PreRegistration& b);
// Puts the pre-registration table in the list's order (the file is written in table order).
void sortPreRegistrations(Tournament& t);
// Inserts a pre-registration at its place in the list; returns its index (1-based).
int insertPreRegistration(Tournament& t, PreRegistration p);

struct RegisterCounters {
    int preRegistered = 0;  // "Pre-registered players not yet enrolled"
    int enrolled = 0;       // "Enrolled players"
    int max = 0;            // "Max": PlayerLimit, MaxPlayers for 0
    int left = 0;           // "Left"
    bool overbooked = false;
};
RegisterCounters registerCounters(const Tournament& t);

}  // namespace swissdraw
