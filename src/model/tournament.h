#pragma once
// The loaded tournament: setup, player and pre-registration tables, match program, schedule,
// standings and the state values that say where the tournament stands.
//
// Every table is indexed from 1 as the files and the round/table/player numbers count; index 0 of
// each vector is an unused slot. Texts hold Windows-1252 bytes, one byte per character.

#include <string>
#include <vector>

#include "model/changed_files.h"
#include "model/draw_reasons.h"

namespace swissdraw {

inline constexpr const char* kProgramTitle = "Pelorin Swiss-Draw 2.28";
inline constexpr const char* kMessageTitle = "zrb 2.28";
inline constexpr int kMaxPlayers = 998;
inline constexpr int kMaxRoundsLimit = 20;
inline constexpr int kGuestRating = 1600;
inline constexpr int kPageLines = 50;
inline constexpr int kNameWidth = 23;
inline constexpr int kByeOpponent = 999;
inline constexpr int kZeroZeroMarker = 99;
inline constexpr int kDeletedStatus = 99;

struct TournamentSetup {
    std::string tournamentName = " ";
    std::string numberSystemName = " ";
    int rounds = 8;
    bool pointConversion = false;
    int duelsPerMatch = 3;
    int duelWonPoints = 3;
    int duelDrawnPoints = 1;
    int duelUnfinishedPoints = 0;
    int byePoints = 6;
    int maxPlayers = kMaxPlayers;
    int maxRounds = kMaxRoundsLimit;
    bool ratingAdjusting = false;
    bool sanctioned = false;
    int nextJoeNumber = 1;
    int nextTempNumber = 1;
    std::string eventId;
    int matchWonPoints = 0;
    int matchDrawnPoints = 0;
    int matchUnfinishedPoints = 0;
    bool ukScoring = false;
    int orderedPairingCount = 0;
    int deletedCount = 0;
    int droppedCount = 0;

    bool operator==(const TournamentSetup&) const = default;
};

struct PlayerRecord {
    int number = 0;
    std::string name;
    int rating = 0;
    int status = 0;  // 0 active, 1..98 dropped out (first round not played), 99 deleted
    int sysId = 0;
    std::string sanctionNumber;

    bool active() const { return status == 0; }
    bool deleted() const { return status == kDeletedStatus; }
    bool droppedOut() const { return status >= 1 && status <= 98; }

    bool operator==(const PlayerRecord&) const = default;
};

struct PreRegistration {
    std::string name;
    int rating = 0;
    int sysId = 0;  // 32-bit in the pre-registration file
    std::string sanctionNumber;

    bool operator==(const PreRegistration&) const = default;
};

// One table of one round. All result fields 0 means no result yet; 99 in both result fields is an
// entered 0-0.
struct TableEntry {
    int tableNumber = 0;
    int playerOne = 0;
    int playerTwo = 0;
    int playerOneResult = 0;
    int playerTwoResult = 0;
    int duelsDrawn = 0;

    bool inUse() const { return tableNumber > 0; }
    bool hasResult() const {
        return playerOneResult != 0 || playerTwoResult != 0 || duelsDrawn != 0;
    }
    bool outstanding() const { return inUse() && !hasResult(); }
    // Duels won as every reader counts them: the 0-0 marker reads as 0.
    int duelsWonOne() const { return playerOneResult == kZeroZeroMarker ? 0 : playerOneResult; }
    int duelsWonTwo() const { return playerTwoResult == kZeroZeroMarker ? 0 : playerTwoResult; }

    bool operator==(const TableEntry&) const = default;
};

struct ScheduleEntry {
    int opponent = 0;  // 999 bye, 0 not paired
    int matchPointsAwarded = 0;

    bool realOpponent() const { return opponent != 0 && opponent != kByeOpponent; }

    bool operator==(const ScheduleEntry&) const = default;
};

struct StandingsRow {
    double matchPoints = 0;
    double resistance = 0;
    int playerNo = 0;  // 0 = taken by a draw in progress
    double matchRatio = 0;
    double duelsWon = 0;
    double duelRatio = 0;
};

// The file names of the loaded tournament (code + fixed suffix), relative to the data directory.
struct FileNames {
    std::string setup, players, preRegistrations, matchProgram, schedule, rounds, totals, playoff;
};

// The eight menu commands a tournament's options can disable; true = enabled.
struct MenuState {
    bool viewDoubleStandings = true;
    bool printDoubleStandings = true;
    bool viewSanctionedMasterList = true;
    bool viewSanctionedReport = true;
    bool saveSanctionedReports = true;
    bool printSanctionedMasterList = true;
    bool printSanctionedReport = true;
    bool saveRankingResults = true;
};

struct Tournament {
    TournamentSetup setup;
    std::vector<PlayerRecord> players{1};              // [1..PlayerCount]
    std::vector<PreRegistration> preRegistrations{1};  // [1..PreRegCount]
    // matchProgram[round][table], round 1..MaxRounds, table 1..tableCapacity()
    std::vector<std::vector<TableEntry>> matchProgram;
    // schedule[round][player], round 1..MaxRounds, player 1..playerCapacity()
    std::vector<std::vector<ScheduleEntry>> schedule;
    std::vector<StandingsRow> standings{1};  // [1..PlayerCount], position order

    std::string tournamentCode = "    ";
    std::string partnerCode = "    ";
    int activeTournament = 0;
    bool tournamentLoaded = false;
    int currentRound = 0;
    int roundsCompleted = 0;
    int activeCount = 0;
    int playerLimit = 0;
    bool playerLimitQuoted = false;  // last set from a text entry: written in quotes
    bool validationActive = false;
    int ratingAverage = 0;
    std::string reportHeading;
    int guestRating = kGuestRating;
    int pageLines = kPageLines;
    FileNames files;
    MenuState menus;
    ChangedFiles changed;  // what the next save writes
    // drawReasons[round]: the reasons its draw kept, read from the round's file when first needed.
    std::vector<RoundReasons> drawReasons;

    int playerCount() const { return static_cast<int>(players.size()) - 1; }
    int preRegCount() const { return static_cast<int>(preRegistrations.size()) - 1; }
    int tablesInUseLimit() const { return playerCount() / 2; }
    int maxRounds() const { return setup.maxRounds; }

    PlayerRecord& player(int number) { return players[number]; }
    const PlayerRecord& player(int number) const { return players[number]; }
    TableEntry& table(int round, int tableNo) { return matchProgram[round][tableNo]; }
    const TableEntry& table(int round, int tableNo) const { return matchProgram[round][tableNo]; }
    ScheduleEntry& scheduleOf(int round, int playerNo) { return schedule[round][playerNo]; }
    const ScheduleEntry& scheduleOf(int round, int playerNo) const {
        return schedule[round][playerNo];
    }
    int tableCapacity() const {
        return matchProgram.empty() ? 0 : static_cast<int>(matchProgram[1].size()) - 1;
    }
    int playerCapacity() const {
        return schedule.empty() ? 0 : static_cast<int>(schedule[1].size()) - 1;
    }
};

// Scoring family of the loaded setup.
enum class ScoringSystem { Points, PointConversion, Uk };
ScoringSystem scoringSystem(const TournamentSetup& setup);

// Sizes the match program and schedule: room for `tables` tables and `players` players in each of
// MaxRounds rounds, all zero.
void sizeRoundTables(Tournament& t, int tables, int players);
// Sizes them for a tournament with no completed round (room for MaxPlayers).
void sizeRoundTablesForNoCompletedRound(Tournament& t);
// Sizes them to what PlayerCount needs once a round is complete.
void sizeRoundTablesToPlayers(Tournament& t);

// Predicates.
bool roundDrawn(const Tournament& t, int round);
bool roundComplete(const Tournament& t, int round);
bool tournamentOver(const Tournament& t);
int outstandingTables(const Tournament& t, int round);

// ValidationActive: the validated 3-1-0 point system of three duels.
bool validationRule(const TournamentSetup& setup);

// Empties the loaded state as leaving a tournament does. PlayerLimit and ReportHeading are kept.
void resetState(Tournament& t);

// Pads a name with blanks on the right to 23 characters.
std::string nameFormat(const std::string& name);

// Recounts ActiveCount from the player table.
int countActive(const Tournament& t);

}  // namespace swissdraw
