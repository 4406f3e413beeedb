#pragma once
// The match program views: the round chooser of the four match program commands and the grid of
// the match program by table.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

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

struct ProgramGrid {
    int rowCount = 1;                            // the grid's rows, the fixed header row included
    std::vector<int> columnWidths;               // twips
    std::vector<bool> centred;                   // per column
    std::vector<std::vector<std::string>> rows;  // the header row, then the filled rows
};

// "   " while a table has no result or only drawn duels, "0-0" for an entered 0-0, else the two
// stored values ("2-1", "6-3").
std::string programResultText(const TableEntry& entry);

std::string programByTableCaption(int round, const std::string& time);
// The bye of the round (if any) in the first row, then one row per table in use from table 1 up
// to the first table that is not.
ProgramGrid programByTableGrid(const Tournament& t, int round);

}  // namespace swissdraw
