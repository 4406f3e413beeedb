#include "core/tournament_files.h"

#include <algorithm>

#include "core/file_reporting.h"
#include "model/file_formats.h"
#include "model/text.h"

namespace swissdraw {
namespace {

// Room for `tables` tables and `players` players in every round, all zero.
struct RoundTables {
    MatchProgramTable matchProgram;
    ScheduleTable schedule;

    RoundTables(int rounds, int tables, int players)
        : matchProgram(rounds + 1, std::vector<TableEntry>(tables + 1)),
          schedule(rounds + 1, std::vector<ScheduleEntry>(players + 1)) {}
};

std::vector<std::string> damagedFileLines(const std::string& firstLine, const std::string& fileName,
                                          const FileContents& file, const std::string& error) {
    return {firstLine, fileName + ": " + (file.status == ReadStatus::Ok ? error : file.reason)};
}

std::string morePlayersThanRead(int playerCount) {
    return "it holds the tables of more than the " + std::to_string(playerCount) +
           " players of the file of players";
}

// The second tournament takes its partner's players over on every start before its first draw;
// the players enrolled in it since the first takeover stand in its own file after the partner's
// and are kept, numbers and all.
void keepPlayersEnrolledHere(const Tournament& t, Host& host, PlayerFileValues& taken) {
    const FileContents own = loadTournamentFile(host, t.files.players);
    PlayerFileValues ownValues;
    std::string error;
    if (own.status != ReadStatus::Ok || !parsePlayerFile(own.bytes, t, ownValues, error)) {
        return;
    }
    for (size_t p = taken.players.size(); p < ownValues.players.size(); ++p) {
        if (ownValues.players[p].active()) {
            ++taken.activeCount;
        }
        taken.players.push_back(std::move(ownValues.players[p]));
    }
}

}  // namespace

bool readRoundFile(Tournament& t, Host& host) {
    const FileContents file = loadTournamentFile(host, t.files.rounds);
    RoundFileValues values;
    std::string error;
    if (file.status != ReadStatus::Ok || !parseRoundFile(file.bytes, values, error)) {
        return false;
    }
    applyRoundFileValues(t, values);
    t.tournamentLoaded = true;
    return true;
}

bool readSetupFile(Tournament& t, Host& host, bool quiet) {
    const FileContents file = loadTournamentFile(host, t.files.setup);
    TournamentSetup setup = t.setup;
    std::string error;
    if (file.status != ReadStatus::Ok || !parseSetupFile(file.bytes, setup, error)) {
        if (quiet) {
            return false;
        }
        host.beep();
        showFatalFileError(host, {"Tournament setup not found", "The program must stop"});
        host.endProgram();
        return false;
    }
    t.setup = std::move(setup);
    t.validationActive = validationRule(t.setup);
    return true;
}

void readPreRegFile(Tournament& t, Host& host) {
    const FileContents file = loadTournamentFile(host, t.files.preRegistrations);
    if (file.status != ReadStatus::Ok) {
        t.preRegistrations.assign(1, PreRegistration{});
        return;
    }
    t.preRegistrations = parsePreRegFile(file.bytes, t);
}

void readTournamentTables(Tournament& t, Host& host) {
    // The round counters index the round tables: they must fit the setup just read.
    if (t.currentRound > t.setup.rounds || t.roundsCompleted > t.currentRound) {
        showFatalFileError(host, {"The round file does not fit the tournament setup",
                                  t.files.rounds + ": round " + std::to_string(t.currentRound) +
                                      " of " + std::to_string(t.setup.rounds) + " rounds"});
        t.tournamentLoaded = false;
        return;
    }

    // The second tournament of a double tournament starts with its partner's players.
    const bool partnersPlayers = t.activeTournament == 2 && t.currentRound == 0;
    std::string playerFile = t.files.players;
    if (partnersPlayers) {
        playerFile = isTournamentCode(t.partnerCode) ? upper(t.partnerCode) + "delt.dat" : "";
    }
    const FileContents players = loadTournamentFile(host, playerFile);
    PlayerFileValues playerValues;
    std::string error;
    // A player file with nothing in it holds no players: once a round is drawn that is a lost
    // file, and going on would save the round tables without their players.
    const bool blank = players.status == ReadStatus::Ok &&
                       players.bytes.find_first_not_of(" \t\r\n") == std::string::npos;
    if (players.status == ReadStatus::NotFound || (blank && t.currentRound > 0)) {
        if (t.currentRound > 0) {
            showFatalFileError(host, {"File of players not found"});
            t.tournamentLoaded = false;
            return;
        }
    } else if (players.status == ReadStatus::Failed ||
               !parsePlayerFile(players.bytes, t, playerValues, error)) {
        // A damaged player file stops the start whatever the round: going on with an empty table
        // would overwrite the players on the next save.
        showFatalFileError(host, damagedFileLines("The file of players cannot be read", playerFile,
                                                  players, error));
        t.tournamentLoaded = false;
        return;
    }
    const bool playersRead = players.status == ReadStatus::Ok;
    if (partnersPlayers && playersRead) {
        keepPlayersEnrolledHere(t, host, playerValues);
    }

    const int playerCount = static_cast<int>(playerValues.players.size()) - 1;
    const int capacity = std::clamp(t.setup.maxPlayers, 0, kMaxPlayers);
    const int rounds = std::clamp(t.setup.maxRounds, 0, kMaxRoundsLimit);
    const bool trimmed = playersRead && t.roundsCompleted > 0;
    const int tables = (trimmed ? playerCount : capacity) / 2 + 1;
    const int scheduleRoom = trimmed ? playerCount : capacity;
    RoundTables tablesRead(rounds, tables, scheduleRoom);

    if (playersRead) {
        const FileContents match = loadTournamentFile(host, t.files.matchProgram);
        if (match.status != ReadStatus::Ok ||
            !parseMatchProgramFile(match.bytes, playerCount, rounds, tablesRead.matchProgram,
                                   error)) {
            if (t.currentRound > 0) {
                showFatalFileError(
                    host, match.status == ReadStatus::NotFound
                              ? std::vector<std::string>{"Match file not found or wrong format"}
                              : damagedFileLines("Match file not found or wrong format",
                                                 t.files.matchProgram, match, error));
                t.tournamentLoaded = false;
                return;
            }
            tablesRead.matchProgram = RoundTables(rounds, tables, 0).matchProgram;
        }
        // Once a round is drawn, the round files must not hold tables of players the player file
        // has lost: the next save would drop them.
        if (t.currentRound > 0 && matchProgramFileHoldsMore(match.bytes, playerCount, rounds)) {
            showFatalFileError(
                host, damagedFileLines("Match file not found or wrong format", t.files.matchProgram,
                                       match, morePlayersThanRead(playerCount)));
            t.tournamentLoaded = false;
            return;
        }
        const FileContents schedule = loadTournamentFile(host, t.files.schedule);
        if (t.currentRound > 0 && schedule.status == ReadStatus::Ok &&
            scheduleFileHoldsMore(schedule.bytes, playerCount, rounds)) {
            showFatalFileError(
                host,
                damagedFileLines("Match records not found or wrong file format", t.files.schedule,
                                 schedule, morePlayersThanRead(playerCount)));
            t.tournamentLoaded = false;
            return;
        }
        if (schedule.status != ReadStatus::Ok ||
            !parseScheduleFile(schedule.bytes, playerCount, rounds, tablesRead.schedule, error)) {
            if (t.roundsCompleted > 0) {
                showFatalFileError(
                    host,
                    schedule.status == ReadStatus::NotFound
                        ? std::vector<std::string>{"Match records not found or wrong file format"}
                        : damagedFileLines("Match records not found or wrong file format",
                                           t.files.schedule, schedule, error));
                t.tournamentLoaded = false;
                return;
            }
            tablesRead.schedule = RoundTables(rounds, 0, scheduleRoom).schedule;
        }
    }

    // Everything is read: the tables are taken over at once.
    t.players = std::move(playerValues.players);
    t.activeCount = playerValues.activeCount;
    t.matchProgram = std::move(tablesRead.matchProgram);
    t.schedule = std::move(tablesRead.schedule);
    if (!playersRead || t.activeTournament != 2) {
        readPreRegFile(t, host);
    }
    // Tournament 2 keeps its partner's players; a start that cannot store them does not happen.
    if (partnersPlayers && playersRead && !saveFile(t, host, TournamentFile::Players)) {
        t.tournamentLoaded = false;
    }
}

}  // namespace swissdraw
