/*
 * Reads and changes one round through two classes bound to the same tournament: the view holds a
 * const reference and the editing class adds a mutable one, so a query made after a change sees it
 * at once. For a round without room lastTable() and lastPlayer() give 0, which makes the loops
 * built on them run zero times. A pairing is stored by table and by player, and pair() writes both
 * sides so that they agree.
 */
#include "model/round_program.h"

#include <algorithm>

#include "model/round_lookup.h"

namespace swissdraw {

bool RoundProgramView::exists() const {
    return round_ >= 1 && round_ < static_cast<int>(t_.matchProgram.size()) &&
           round_ < static_cast<int>(t_.schedule.size());
}

int RoundProgramView::lastTable() const {
    return exists() ? lastTableOfRound(t_) : 0;
}

int RoundProgramView::lastPlayer() const {
    return exists() ? std::min(t_.playerCount(), t_.playerCapacity()) : 0;
}

// Table 1 alone decides: a round with only table 2 filled counts as not drawn. The capacity is
// tested before table 1 is read, since that slot may not be there.
bool RoundProgramView::drawn() const {
    return exists() && t_.tableCapacity() >= 1 && t_.table(round_, 1).inUse();
}

int RoundProgramView::outstandingTables() const {
    if (!drawn()) {
        return 0;
    }
    int count = 0;
    for (int table = 1; table <= lastTable(); ++table) {
        if (t_.table(round_, table).outstanding()) {
            ++count;
        }
    }
    return count;
}

bool RoundProgramView::complete() const {
    // outstandingTables() is also 0 for a round not drawn, so without the first test such a round
    // would pass as complete.
    return drawn() && outstandingTables() == 0;
}

int RoundProgramView::lastTableInUse() const {
    // Searching from the end copes with gaps: with tables 1, 2 and 4 in use this gives 4, while
    // firstFreeTable() gives 3.
    for (int table = lastTable(); table >= 1; --table) {
        if (t_.table(round_, table).inUse()) {
            return table;
        }
    }
    return 0;
}

int RoundProgramView::firstFreeTable() const {
    for (int table = 1; table <= lastTable(); ++table) {
        if (!t_.table(round_, table).inUse()) {
            return table;
        }
    }
    return 0;
}

bool RoundProgramView::hasResults() const {
    for (int table = 1; table <= lastTable(); ++table) {
        const TableEntry& e = t_.table(round_, table);
        if (e.inUse() && e.hasResult()) {
            return true;
        }
    }
    return false;
}

int RoundProgramView::byePlayer() const {
    for (int p = 1; p <= lastPlayer(); ++p) {
        if (t_.scheduleOf(round_, p).opponent == kByeOpponent) {
            return p;
        }
    }
    return 0;
}

void RoundProgram::pair(int table, int playerOne, int playerTwo) {
    if (!exists() || table < 1 || table > edit_.tableCapacity()) {
        return;
    }
    edit_.table(round_, table) = {table, playerOne, playerTwo, 0, 0, 0};
    // Runs once from each side: pair(3, 5, 8) enters 8 as the opponent of 5, then 5 as the
    // opponent of 8.
    for (const auto& [player, opponent] :
         {std::pair{playerOne, playerTwo}, {playerTwo, playerOne}}) {
        if (player >= 1 && player <= edit_.playerCapacity()) {
            edit_.scheduleOf(round_, player) = {opponent, 0};
        }
    }
}

void RoundProgram::bye(int player) {
    if (exists() && player >= 1 && player <= edit_.playerCapacity()) {
        edit_.scheduleOf(round_, player) = {kByeOpponent, edit_.setup.byePoints};
    }
}

void RoundProgram::rescoreByes() {
    for (int p = 1; p <= lastPlayer(); ++p) {
        ScheduleEntry& s = edit_.scheduleOf(round_, p);
        if (s.opponent == kByeOpponent) {
            s.matchPointsAwarded = edit_.setup.byePoints;
        }
    }
}

void RoundProgram::clear() {
    if (!exists()) {
        return;
    }
    // The whole round, past Int(PlayerCount / 2) and PlayerCount too: nothing of an old draw may
    // come back when the player count grows.
    std::fill(edit_.matchProgram[round_].begin() + 1, edit_.matchProgram[round_].end(),
              TableEntry{});
    // begin() + 1 passes over the unused slot 0; a row holding only that slot gives an empty
    // range.
    std::fill(edit_.schedule[round_].begin() + 1, edit_.schedule[round_].end(), ScheduleEntry{});
}

void RoundProgram::clearResults() {
    for (int table = 1; table <= lastTable(); ++table) {
        TableEntry& e = edit_.table(round_, table);
        e.playerOneResult = 0;
        e.playerTwoResult = 0;
        e.duelsDrawn = 0;
    }
    for (int p = 1; p <= lastPlayer(); ++p) {
        ScheduleEntry& s = edit_.scheduleOf(round_, p);
        if (s.opponent != kByeOpponent) {
            s.matchPointsAwarded = 0;
        }
    }
}

}  // namespace swissdraw
