#pragma once
// Where the players of a round sit, as the published pages and the projector show it: each
// player's table, opponent and result from his own side.

#include <string>
#include <vector>

#include "model/tournament.h"

namespace swissdraw {

struct Seat {
    int table = 0;       // 0: not at a table
    bool first = false;  // the table's first player
};

// Indexed by player number.
std::vector<Seat> seatsOfRound(const Tournament& t, int round);
// The player's opponent in the schedule: 0 not paired, 999 the bye.
int scheduledOpponent(const Tournament& t, int round, int playerNo);
int opponentAt(const TableEntry& entry, bool first);
// The result as the player sees it, his own duels first ("2-1"); empty without one.
std::string resultFor(const TableEntry& entry, bool first);

struct PairingLine {
    int playerNo = 0;
    int table = 0;  // 0: the bye
    int opponent = 0;
    std::string result;
};

// Every player at a table of the round or with its bye, by name (then number).
std::vector<PairingLine> pairingsByName(const Tournament& t, int round);

}  // namespace swissdraw
