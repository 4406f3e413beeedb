#pragma once
// The match program views: the round chooser of the four match program commands and the grid of
// the match program by table.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "reports/list_grid.h"

namespace swissdraw {

inline constexpr const char* kNoMatchProgramToView = "There is not any match program yet";
inline constexpr const char* kNoMatchProgramToPrint = "No match program yet";

// The view commands' guard: false (after its message) without a loaded tournament with a round
// drawn.
bool openProgramView(const Tournament& t, Host& host);
// The same for the print commands.
bool openProgramPrint(const Tournament& t, Host& host);

// The chooser's entries, "Round N" from CurrentRound down to 1; entry `index` is round
// CurrentRound - index.
std::vector<std::string> roundChooserEntries(const Tournament& t);
int chosenRound(const Tournament& t, int index);

using ProgramGrid = ListGrid;

// One player of a round: his table (0 for the bye) and his opponent (999 for the bye).
struct RoundEntry {
    int playerNo = 0;
    int table = 0;
    int opponent = 0;
};
// What the sort key holds after the name and the table: the view puts the player's own number
// before the opponent's, the print only the opponent's.
enum class RoundKey { WithOwnNumber, OpponentOnly };
// The players of the round (both of every table in use, and the bye) in name order, without regard
// to case; equal names in table order.
std::vector<RoundEntry> roundEntriesByName(const Tournament& t, int round, RoundKey key);

// The tables of the round: 1, 2, ... up to the first table that is not in use.
std::vector<int> programTables(const Tournament& t, int round);

// The player who has the bye in the round, 0 when nobody has it.
int byePlayerOfRound(const Tournament& t, int round);

// "   " while a table has no result or only drawn duels, "0-0" for an entered 0-0, else the two
// stored values ("2-1", "6-3").
std::string programResultText(const TableEntry& entry);

std::string programByTableCaption(int round, const std::string& time);
// The bye of the round (if any) in the first row, then one row per table in use from table 1 up
// to the first table that is not.
ProgramGrid programByTableGrid(const Tournament& t, int round);

std::string programByPlayerCaption(int round, const std::string& time);
// Every player of the round in name order (equal names in table order) with table and opponent.
ProgramGrid programByPlayerGrid(const Tournament& t, int round);

}  // namespace swissdraw
