/*
 * Lets two pairs of the current round trade tables while no result of it has been entered.
 * pickTable fills the two boxes from clicks on the list that tableAssignmentList built, and
 * swapTables reads those boxes back as table numbers. It checks everything first, then exchanges
 * the players, patches the list text in place, records the change and saves. The boxes and the
 * list belong to the caller and are updated through references.
 */
#include "pairing/table_swap.h"

#include <utility>

#include "core/draw_reasons_store.h"
#include "core/tournament_files.h"
#include "model/change_notes.h"
#include "model/round_lookup.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "pairing/round_guards.h"

namespace swissdraw {
namespace {

// A table of the current round that is in use: swapping with a free table would seat a pair at a
// table that is not in the round and an empty pair at one that is.
std::optional<int> tableInUse(const Tournament& t, const std::string& text) {
    // The range check comes first, so the table lookup below only gets a number from 1 to the
    // round's last table.
    const auto tableNo = wholeInRange(text, 1, lastTableOfRound(t));
    if (!tableNo || !t.table(t.currentRound, *tableNo).inUse()) {
        return std::nullopt;
    }
    return tableNo;
}

}  // namespace

bool openTableAssignment(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({"No active tournament loaded"});
        return false;
    }
    if (t.currentRound == 0 || t.currentRound == t.roundsCompleted) {
        host.plain({"No new match program yet"});
        return false;
    }
    if (currentRoundHasResults(t)) {
        host.beep();
        host.plain({kResultsEntered});
        return false;
    }
    return true;
}

std::vector<std::string> tableAssignmentLabel(const Tournament& t) {
    return {"This option allows table switching for round " + std::to_string(t.currentRound),
            "Click or enter table numbers and press Swap",
            "Must be done before announcement of pairing"};
}

std::vector<std::string> tableAssignmentList(const Tournament& t) {
    std::vector<std::string> list;
    // A round number outside the match program gives an empty list before any table is looked up.
    if (t.currentRound < 1 || t.currentRound >= static_cast<int>(t.matchProgram.size())) {
        return list;
    }
    for (int tableNo = 1; tableNo <= lastTableOfRound(t); ++tableNo) {
        const TableEntry& entry = t.table(t.currentRound, tableNo);
        if (entry.inUse()) {
            list.push_back(rightAlign(tableNo, 3) + " " +
                           nameFormat(playerName(t, entry.playerOne)) + " - " +
                           playerName(t, entry.playerTwo));
        }
    }
    return list;
}

void pickTable(SwapBoxes& boxes, int index) {
    const std::string table = std::to_string(index + 1);
    // With 3 and 5 in the boxes, a click on index 6 puts 7 in the first box and leaves 5 in the
    // second; a click on index 4 puts 5 in the first and clears the second.
    if (!isNumeric(boxes.first) || isNumeric(boxes.second)) {
        boxes.first = table;
    } else {
        boxes.second = table;
    }
    if (boxes.first == boxes.second) {
        boxes.second.clear();
    }
}

SwapReply swapTables(Tournament& t, Host& host, SwapBoxes& boxes, std::vector<std::string>& list) {
    SwapReply reply;
    // A result entered since the window opened would move with its table to other players.
    if (!openTableAssignment(t, host)) {
        return reply;
    }
    const auto a = tableInUse(t, boxes.first);
    const auto b = tableInUse(t, boxes.second);
    // Nothing has changed yet, and the boxes keep their text so that the entry can be corrected.
    if (!a || !b) {
        host.beep();
        reply.beeped = true;
        return reply;
    }
    TableEntry& tableA = t.table(t.currentRound, *a);
    TableEntry& tableB = t.table(t.currentRound, *b);
    // Only the players change places; whatever else an entry holds stays with its table number.
    std::swap(tableA.playerOne, tableB.playerOne);
    std::swap(tableA.playerTwo, tableB.playerTwo);
    if (*a <= static_cast<int>(list.size()) && *b <= static_cast<int>(list.size())) {
        std::string& entryA = list[*a - 1];
        std::string& entryB = list[*b - 1];
        // The first 4 characters, the number and its blank, stay put. The min keeps substr from
        // throwing on an entry shorter than that.
        const std::string pairA = entryA.substr(std::min<size_t>(4, entryA.size()));
        entryA = entryA.substr(0, 4) + entryB.substr(std::min<size_t>(4, entryB.size()));
        entryB = entryB.substr(0, 4) + pairA;
    }
    // Built after the exchange, so the players named for each table are the new ones.
    t.changed.describe({"Table swap",
                        "Round " + std::to_string(t.currentRound) + ": tables " +
                            std::to_string(*a) + " and " + std::to_string(*b) + " swapped",
                        true, t.currentRound, *a,
                        tablePlayers(t, tableA) + " / " + tablePlayers(t, tableB),
                        "table " + std::to_string(*a), "table " + std::to_string(*b)});
    addReasons(t, host, {{t.currentRound, *a, *b, 0, reason_tag::kSwap, {}}});
    t.changed.mark(TournamentFile::MatchProgram);
    // A failed save does not undo the exchange: swapped is still reported and only the
    // confirmation is left out.
    const bool saved = static_cast<bool>(persistNow(t, host));
    boxes = {};
    reply.swapped = true;
    reply.closeProgramViews = true;
    if (saved) {
        host.plain({"Swap of tables saved"});
    }
    return reply;
}

}  // namespace swissdraw
