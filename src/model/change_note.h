#pragma once
// What an operation did, in the words of the tournament's history: the operation's name, a line a
// person reads and, for a change made by hand that a player might dispute, the round, table,
// players and the old and new values the change log lists.

#include <string>

namespace swissdraw {

struct ChangeNote {
    std::string operation;  // "Result", "Draw", "Drop-out", ...
    std::string line;       // "Round 3, table 7: 2-1 changed to 1-2"
    bool disputable = false;
    int round = 0;
    int table = 0;
    std::string players;  // "12 Smith - 40 Jones"
    std::string oldValue;
    std::string newValue;
};

}  // namespace swissdraw
