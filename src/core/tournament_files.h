#pragma once
// The tournament's files in the data directory: one reader each, the one save that writes what
// the operations have changed, and the round bookkeeping that recounts the rounds.
//
// Readers never leave the tables half-changed: a file is parsed in full first and taken over only
// when it is read as the format says. Operations mark the files they change (Tournament::changed);
// `persist` writes the marked files as one transaction, skipping any whose bytes the file already
// holds. A failed save shows a message naming the file; the old files stay and the marks are kept
// for the next save.

#include <string>

#include "core/file_reporting.h"
#include "host/host.h"
#include "model/file_names.h"
#include "model/tournament.h"

namespace swissdraw {

// Full path of a file of the data directory.
std::string dataPath(Host& host, const std::string& fileName);

// Writes every marked file (nothing while the marks are held).
SaveResult persist(Tournament& t, Host& host);
// Writes every marked file now, held marks too: the save point of an operation that is about to
// say its change is saved or deleted, so the message follows the write that makes it true. Later
// saves skip what it wrote unless it changes again.
SaveResult persistNow(Tournament& t, Host& host);
// Writes the one file `file` now, marked or not (a fixture's or a fresh tournament's file). The
// pre-registrations are written in table order (the register keeps the table in its list's
// order); an empty table leaves the file empty.
SaveResult saveFile(Tournament& t, Host& host, TournamentFile file);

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
// complete and marks the totals, match program, schedule and round files.
void bookRounds(Tournament& t, Host& host);
// bookRounds, then saves what is marked.
SaveResult updateRounds(Tournament& t, Host& host);
// bookRounds, then saves what is marked now (persistNow).
SaveResult updateRoundsNow(Tournament& t, Host& host);

}  // namespace swissdraw
