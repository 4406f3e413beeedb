#pragma once
// What the checker reads: a tournament's files as they lie in the data directory, read afresh and
// apart from the loaded state, with the reasons each draw kept beside them.

#include <filesystem>
#include <string>
#include <vector>

#include "model/draw_reasons.h"
#include "model/tournament.h"

namespace swissdraw::check {

// One line of the totals file: a player and his stored standings values, in the stored order.
struct StoredStanding {
    int playerNo = 0;
    double matchPoints = 0, resistance = 0, matchRatio = 0, duelsWon = 0, duelRatio = 0;
};

struct CheckedFiles {
    std::string code;
    TournamentSetup setup;
    std::vector<PlayerRecord> players{1};
    int currentRound = 0;
    int roundsCompleted = 0;
    std::vector<std::vector<TableEntry>> matchProgram;  // [round][table]
    std::vector<std::vector<ScheduleEntry>> schedule;   // [round][player]
    bool totalsRead = false;
    std::vector<StoredStanding> totals;
    std::vector<DrawReason> reasons;  // empty when no draw kept any
    // Reasons files that could not be read (the file and what is wrong): the rounds are checked
    // all the same, only not from their reasons.
    std::vector<std::string> unreadableReasons;

    int playerCount() const { return static_cast<int>(players.size()) - 1; }
    int lastTable() const { return playerCount() / 2; }
};

// Reads the tournament `code` of `dataDir`. False with `why` (the file and what is wrong) when a
// file the checks need cannot be read.
bool readCheckedFiles(const std::filesystem::path& dataDir, const std::string& code,
                      CheckedFiles& out, std::string& why);

}  // namespace swissdraw::check
