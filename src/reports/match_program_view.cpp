/*
 * Turns the stored tables of a round into what the match program views and prints show: guards,
 * round chooser entries, captions, and grids by table or by player. The table list and the bye are
 * read in one place each, and the grids, the name-sorted entries and the prints build on them. A
 * caller passes a guard first, offers the chooser entries, turns the picked index back into a
 * round and then asks for a grid.
 */
#include "reports/match_program_view.h"

#include <algorithm>

#include "model/round_lookup.h"
#include "model/round_program.h"
#include "reports/print_fields.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

bool programShown(const Tournament& t) {
    return t.tournamentLoaded && t.currentRound > 0;
}

}  // namespace

// Collects the entries in table order, sorts text keys that refer to them by index, and copies the
// entries out in key order. Numbers in the key are right-aligned because they are compared as
// text: "  2" comes before " 10", while "2" would come after "10".
std::vector<RoundEntry> roundEntriesByName(const Tournament& t, int round, RoundKey key) {
    GenSort sorter;
    std::vector<RoundEntry> entries;
    const auto add = [&](int playerNo, int table, int opponent) {
        // The key orders by name, then by table; the entry's index rides along as its number.
        sorter.add(nameFormat(playerName(t, playerNo)) +
                       (table ? rightAligned(table, 3) : blanks(3)) +
                       (key == RoundKey::WithOwnNumber ? rightAligned(playerNo, 3) : "") +
                       rightAligned(opponent, 3),
                   static_cast<int>(entries.size()));
        // The key above took the size before this push as its index, so the two steps must stay in
        // this order.
        entries.push_back({playerNo, table, opponent});
    };
    if (const int bye = byePlayerOfRound(t, round)) {
        // Table 0 becomes blanks in the key, so the bye comes before a player of the same name at
        // a table.
        add(bye, 0, kByeOpponent);
    }
    for (const int tableNo : programTables(t, round)) {
        const TableEntry& table = t.table(round, tableNo);
        // Each table gives two entries, one from each player's side.
        add(table.playerOne, tableNo, table.playerTwo);
        add(table.playerTwo, tableNo, table.playerOne);
    }
    std::vector<RoundEntry> sorted;
    for (const auto& item : sorter.ascending()) {
        // Here playerNo is the index into entries, not a player's number.
        sorted.push_back(entries[item.playerNo]);
    }
    return sorted;
}

int byePlayerOfRound(const Tournament& t, int round) {
    return RoundProgramView(t, round).byePlayer();
}

std::vector<int> programTables(const Tournament& t, int round) {
    std::vector<int> tables;
    // A round without a program gives an empty list before any table of it is read.
    if (!RoundProgramView(t, round).exists()) {
        return tables;
    }
    // The bound is tested before the table is read. A free table ends the list, so tables in use
    // must follow each other without a gap.
    for (int tableNo = 1; tableNo <= lastTableOfRound(t) && t.table(round, tableNo).inUse();
         ++tableNo) {
        tables.push_back(tableNo);
    }
    return tables;
}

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
    // The inverse of the chooser's order: with currentRound 5, index 0 is round 5 and index 4 is
    // round 1. The index is not checked, so a cancelled choice must be handled before.
    return t.currentRound - index;
}

std::string programResultText(const TableEntry& entry) {
    if (!entry.hasResult()) {
        return "   ";
    }
    // The marker pair has to be caught here, as the lines below would show it as blanks or as its
    // raw values.
    if (entry.playerOneResult == kZeroZeroMarker && entry.playerTwoResult == kZeroZeroMarker) {
        return "0-0";
    }
    // Blank only when neither player has a positive result; 0 and 2 still give "0-2".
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
    // Room for the heading, a bye row and playerCount / 2 tables: 9 players give 4 + 2 = 6. With 8
    // players and no bye it is also 6, one more than the rows filled.
    grid.rowCount = t.playerCount() / 2 + 2;
    grid.columnWidths = {500, 500, 2100, 500, 2100, 500};
    grid.centred = {true, true, false, true, false, true};
    grid.rows.push_back({"Table", "No.", "Player", "Result", "Player", "No."});
    if (const int bye = byePlayerOfRound(t, round)) {
        grid.rows.push_back({"", std::to_string(bye), playerName(t, bye), "", "*** BYE ***", ""});
    }
    for (const int tableNo : programTables(t, round)) {
        const TableEntry& entry = t.table(round, tableNo);
        grid.rows.push_back({std::to_string(tableNo), std::to_string(entry.playerOne),
                             playerName(t, entry.playerOne), programResultText(entry),
                             playerName(t, entry.playerTwo), std::to_string(entry.playerTwo)});
    }
    return grid;
}

std::string programByPlayerCaption(int round, const std::string& time) {
    return "Match Program by player for round " + std::to_string(round) + " at " + time;
}

ProgramGrid programByPlayerGrid(const Tournament& t, int round) {
    ProgramGrid grid;
    // The heading and one row per enrolled player; players not in the round leave rows unfilled.
    grid.rowCount = t.playerCount() + 1;
    grid.columnWidths = {500, 2100, 700, 2100, 500};
    grid.centred = {true, false, true, false, true};
    grid.rows.push_back({"No.", "Player", "Table", "Opponent", "No."});
    for (const RoundEntry& entry : roundEntriesByName(t, round, RoundKey::WithOwnNumber)) {
        std::vector<std::string> row = {std::to_string(entry.playerNo),
                                        playerName(t, entry.playerNo),
                                        entry.table ? std::to_string(entry.table) : ""};
        if (entry.opponent == kByeOpponent) {
            row.insert(row.end(), {"***  BYE  ***", ""});
        } else {
            row.insert(row.end(), {playerName(t, entry.opponent), std::to_string(entry.opponent)});
        }
        // Both branches above add two cells, so the row has the five cells the column settings
        // describe.
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

}  // namespace swissdraw
