#pragma once
// The tournament's files in the data directory: one reader and one writer each, and the round
// bookkeeping that recounts the rounds and writes the round-dependent files.
//
// Readers never leave the tables half-changed: a file is parsed in full first and taken over only
// when it is read as the format says. Writers replace their file atomically; a writer that fails
// shows a message naming the file and returns false, leaving the old file and the tables as they
// were.

#include <string>

#include "host/host.h"
#include "model/file_names.h"
#include "model/tournament.h"

namespace swissdraw {

// Full path of a file of the data directory.
std::string dataPath(Host& host, const std::string& fileName);

bool writeSetupFile(Tournament& t, Host& host);
bool writePlayerFile(Tournament& t, Host& host);
// Appends the line of player `number` to the player file in place.
bool appendPlayerLine(Tournament& t, Host& host, int number);
// Writes the pre-registrations in table order (the register keeps the table in its list's order)
// and sets nothing else; an empty table leaves the file empty.
bool writePreRegFile(Tournament& t, Host& host);
bool writeMatchProgramFile(Tournament& t, Host& host);
bool writeScheduleFile(Tournament& t, Host& host);
bool writeRoundFile(Tournament& t, Host& host);
bool writeTotalsFile(Tournament& t, Host& host);

// Reads the round file into the state and sets TournamentLoaded; false when it cannot be read.
bool readRoundFile(Tournament& t, Host& host);
// Reads and normalises the setup file. On failure: the fatal message, endProgram(), false; with
// `quiet` the caller reports the failure itself and nothing is shown.
bool readSetupFile(Tournament& t, Host& host, bool quiet = false);
// Reads the player, pre-registration, match program and schedule files; reports as the format
// says and clears TournamentLoaded on a fatal file error.
void readTournamentTables(Tournament& t, Host& host);
void readPreRegFile(Tournament& t, Host& host);

// Recounts CurrentRound and RoundsCompleted, recalculates the standings when a round has become
// complete, and writes the totals, match program, schedule and round files.
void updateRounds(Tournament& t, Host& host);

}  // namespace swissdraw
