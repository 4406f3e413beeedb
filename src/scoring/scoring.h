#pragma once
// Result validation and scoring of one match under the three scoring systems.

#include <string>

#include "model/tournament.h"

namespace swissdraw {

enum class ResultSource { Keyboard, Diskette };

// Which entered value a failed validation points at (the keyboard reports the failing box).
enum class ResultField { None, First, Second, Draws };

struct ResultCheck {
    bool valid = false;
    ResultField failing = ResultField::None;
};

// Values as typed or read: texts, because a value that is not a whole number is refused (first and
// second) or read as 0 draws.
ResultCheck resultIsValid(const Tournament& t, const std::string& first, const std::string& second,
                          const std::string& draws, ResultSource source);

// True when (a, b) is one of the 19 point pairs one match of three duels can give at 3-1-0.
bool isValidResultPair(int a, int b);

// Stores an accepted result at a table of a round and scores both players; overwrites an earlier
// result of the table.
void scoreMatch(Tournament& t, int round, int table, int a, int b, int drawn);

// Points of the UK table for a match with duels won a and b and d drawn duels.
struct MatchPoints {
    int first = 0;
    int second = 0;
};
MatchPoints ukPoints(int a, int b, int drawn);
MatchPoints conversionPoints(const TournamentSetup& s, int a, int b, int drawn);

}  // namespace swissdraw
