#pragma once
// The setup values a save of the setup may change, and the words the history uses for those that
// did: "Rounds 6 changed to 7; Bye points 3 changed to 2".

#include <string>

#include "model/tournament.h"

namespace swissdraw {

struct SetupValues {
    TournamentSetup setup;
    int playerLimit = 0;
};

SetupValues setupValues(const Tournament& t);

struct SetupChanges {
    std::string line;       // "Rounds 6 changed to 7; Bye points 3 changed to 2"
    std::string oldValues;  // "Rounds 6; Bye points 3"
    std::string newValues;  // "Rounds 7; Bye points 2"
    bool any() const { return !line.empty(); }
};

SetupChanges setupChanges(const SetupValues& before, const SetupValues& after);

}  // namespace swissdraw
