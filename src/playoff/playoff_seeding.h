#pragma once
// The playoff pairing: the top 4, 8 or 16 of the standings (in the second tournament of a double
// tournament, of the combined standings) seeded by the cup order, written to elim.dat with every
// later match number prepared and to the seeding file the bracket is printed from.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kPlayoffCaption = "Playoff";

// The standings positions in bracket order, row 1 downwards; rows 2k-1 and 2k meet in match k.
const std::vector<int>& seedOrder(int size);

// Per&form > "&Playoff Pairing": the checks and questions before the seeding window opens. True
// when it opens.
bool openPlayoffPairing(const Tournament& t, Host& host);

struct SeedingReply {
    bool made = false;              // elim.dat and the seeding file were written
    bool printEnabled = false;      // "&Print" is enabled after any number, refused or not
    std::vector<std::string> list;  // the pairing as the window lists it, when made
    std::string refusal;            // why the size was refused or nothing was written
};

// MakePlayoffPairing with the size box's text. A refused size shows no message (the focus goes
// back to the size box); `refusal` says why for the command line.
SeedingReply makePlayoffPairing(Tournament& t, Host& host, const std::string& sizeText);

// "Enter &Results" of the seeding window: true when elim.dat exists, else false after the message.
bool seedingToResults(const Tournament& t, Host& host);

}  // namespace swissdraw
