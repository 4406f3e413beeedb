/*
 * Turns one round of the match program into fixed-width text lines, with points or for outstanding
 * tables only. The list builder walks the table numbers upwards and passes each table it shows to
 * one of two line formatters, which check round and table themselves and return an empty string
 * for a bad one.
 */
#include "results/result_grid.h"

#include <algorithm>

#include "model/text.h"

namespace swissdraw {

namespace {

// Index 0 of matchProgram is never accepted as a round: a size of 4 allows rounds 1 to 3.
bool validTable(const Tournament& t, int round, int tableNo) {
    return round >= 1 && round < static_cast<int>(t.matchProgram.size()) && tableNo >= 1 &&
           tableNo <= t.tableCapacity();
}

std::string names(const Tournament& t, const TableEntry& entry) {
    return playerName(t, entry.playerOne) + " - " + playerName(t, entry.playerTwo);
}

}  // namespace

std::string resultGridLine(const Tournament& t, int round, int tableNo) {
    if (!validTable(t, round, tableNo)) {
        return {};
    }
    const TableEntry& entry = t.table(round, tableNo);
    std::string text = rightAlign(tableNo, 3) + " ";
    const int first = pointsAwarded(t, round, entry.playerOne);
    const int second = pointsAwarded(t, round, entry.playerTwo);
    // Tested before the totals, because two zeros alone cannot tell a marked 0-0 from a match
    // without points.
    if (scoringSystem(t.setup) == ScoringSystem::Points &&
        entry.playerOneResult == kZeroZeroMarker && entry.playerTwoResult == kZeroZeroMarker) {
        text += " 0-0 ";
    } else if (first > 0 || second > 0) {
        text += rightAlign(first, 2) + "-" + std::to_string(second);
    } else {
        text += "     ";
    }
    // Table 12 at 6-3 gives " 12  6-3", eight characters, while 10-10 fills nine; the added blank
    // keeps the names in one column.
    if (text.size() < 9) {
        text += " ";
    }
    return text + " " + names(t, entry);
}

std::string outstandingGridLine(const Tournament& t, int round, int tableNo) {
    if (!validTable(t, round, tableNo)) {
        return {};
    }
    return rightAlign(tableNo, 3) + "     " + " " + names(t, t.table(round, tableNo));
}

std::vector<std::string> resultGridLines(const Tournament& t, int round, bool outstandingOnly) {
    std::vector<std::string> lines;
    if (round < 1 || round >= static_cast<int>(t.matchProgram.size())) {
        return lines;
    }
    for (int tableNo = 1; tableNo <= lastTableOfRound(t); ++tableNo) {
        const TableEntry& entry = t.table(round, tableNo);
        if (!entry.inUse()) {
            continue;
        }
        if (outstandingOnly) {
            if (!entry.hasResult()) {
                lines.push_back(outstandingGridLine(t, round, tableNo));
            }
        } else {
            lines.push_back(resultGridLine(t, round, tableNo));
        }
    }
    return lines;
}

}  // namespace swissdraw
