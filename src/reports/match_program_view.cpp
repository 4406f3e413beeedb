#include "reports/match_program_view.h"

#include <algorithm>

#include "model/round_lookup.h"

namespace swissdraw {
namespace {

bool programShown(const Tournament& t) {
    return t.tournamentLoaded && t.currentRound > 0;
}

// The player whose opponent in the round is the bye, 0 when nobody has it.
int byePlayer(const Tournament& t, int round) {
    const int last = std::min(t.playerCount(), t.playerCapacity());
    for (int p = 1; p <= last; ++p) {
        if (t.scheduleOf(round, p).opponent == kByeOpponent) {
            return p;
        }
    }
    return 0;
}

}  // namespace

bool openProgramView(const Tournament& t, Host& host) {
    if (!programShown(t)) {
        host.plain({kNoMatchProgramToView});
        return false;
    }
    return true;
}

bool openProgramPrint(const Tournament& t, Host& host) {
    if (!programShown(t)) {
        host.plain({kNoMatchProgramToPrint});
        return false;
    }
    return true;
}

std::vector<std::string> roundChooserEntries(const Tournament& t) {
    std::vector<std::string> entries;
    for (int round = t.currentRound; round >= 1; --round) {
        entries.push_back("Round " + std::to_string(round));
    }
    return entries;
}

int chosenRound(const Tournament& t, int index) {
    return t.currentRound - index;
}

std::string programResultText(const TableEntry& entry) {
    if (!entry.hasResult()) {
        return "   ";
    }
    if (entry.playerOneResult == kZeroZeroMarker && entry.playerTwoResult == kZeroZeroMarker) {
        return "0-0";
    }
    if (entry.playerOneResult < 1 && entry.playerTwoResult <= 0) {
        return "   ";
    }
    return std::to_string(entry.playerOneResult) + "-" + std::to_string(entry.playerTwoResult);
}

std::string programByTableCaption(int round, const std::string& time) {
    return "Match Program by table for round " + std::to_string(round) + " at " + time;
}

ProgramGrid programByTableGrid(const Tournament& t, int round) {
    ProgramGrid grid;
    grid.rowCount = t.playerCount() / 2 + 2;
    grid.columnWidths = {500, 500, 2100, 500, 2100, 500};
    grid.centred = {true, true, false, true, false, true};
    grid.rows.push_back({"Table", "No.", "Player", "Result", "Player", "No."});
    if (round < 1 || round >= static_cast<int>(t.matchProgram.size())) {
        return grid;
    }
    if (const int bye = byePlayer(t, round)) {
        grid.rows.push_back({"", std::to_string(bye), playerName(t, bye), "", "*** BYE ***", ""});
    }
    for (int tableNo = 1; tableNo <= lastTableOfRound(t); ++tableNo) {
        const TableEntry& entry = t.table(round, tableNo);
        if (!entry.inUse()) {
            break;
        }
        grid.rows.push_back({std::to_string(tableNo), std::to_string(entry.playerOne),
                             playerName(t, entry.playerOne), programResultText(entry),
                             playerName(t, entry.playerTwo), std::to_string(entry.playerTwo)});
    }
    return grid;
}

}  // namespace swissdraw
