#pragma once
// The contents of each tournament file: building a file's bytes from the tables, and parsing a
// file's bytes into new values without touching the loaded state. A parser that returns false has
// set `error` to what is wrong and where ("line 12: not a whole number").

#include <string>
#include <string_view>
#include <vector>

#include "model/tournament.h"

namespace swissdraw {

using MatchProgramTable = std::vector<std::vector<TableEntry>>;
using ScheduleTable = std::vector<std::vector<ScheduleEntry>>;

// The rating a record is stored with: in a rating adjusting tournament 0 becomes the guest rating.
int storedRating(const Tournament& t, int rating);

std::string formatSetupFile(const TournamentSetup& setup);
std::string formatPlayerLine(const Tournament& t, int number);
std::string formatPlayerFile(const Tournament& t);
std::string formatPreRegFile(const Tournament& t);
std::string formatMatchProgramFile(const Tournament& t);
std::string formatScheduleFile(const Tournament& t);
std::string formatRoundFile(const Tournament& t);
std::string formatTotalsFile(const Tournament& t);

struct RoundFileValues {
    int currentRound = 0;
    int roundsCompleted = 0;
    int playerLimit = 0;
    bool playerLimitQuoted = false;
    std::string partnerCode;
    int activeTournament = 0;
};
bool parseRoundFile(std::string_view bytes, RoundFileValues& out, std::string& error);
// Takes the values of a read round file over into the state.
void applyRoundFileValues(Tournament& t, const RoundFileValues& values);

// `setup` holds the values before the read: values 17 to 23 that cannot be read keep them.
// Normalises PointConversion and MaxPlayers.
bool parseSetupFile(std::string_view bytes, TournamentSetup& setup, std::string& error);

struct PlayerFileValues {
    std::vector<PlayerRecord> players{1};
    int activeCount = 0;
};
bool parsePlayerFile(std::string_view bytes, const Tournament& t, PlayerFileValues& out,
                     std::string& error);

// Reads entries up to the first one that cannot be read; never fails.
std::vector<PreRegistration> parsePreRegFile(std::string_view bytes, const Tournament& t);

// The tables are sized by the caller for at least Int(playerCount / 2) tables and playerCount
// players in maxRounds rounds; they are filled in the files' order.
bool parseMatchProgramFile(std::string_view bytes, int playerCount, int maxRounds,
                           MatchProgramTable& table, std::string& error);
bool parseScheduleFile(std::string_view bytes, int playerCount, int maxRounds, ScheduleTable& table,
                       std::string& error);
// True when the file holds the values of at least one table (match program) or one player
// (schedule) more than playerCount players fill: it was written for more players than the player
// file holds, and tables read from it would be saved without theirs.
bool matchProgramFileHoldsMore(std::string_view bytes, int playerCount, int maxRounds);
bool scheduleFileHoldsMore(std::string_view bytes, int playerCount, int maxRounds);

}  // namespace swissdraw
