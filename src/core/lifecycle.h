#pragma once
// Starting and leaving a tournament: the selection list, selecting and starting a tournament, the
// save on leaving, and the guards of the creation and setup commands.

#include <string>
#include <vector>

#include "core/file_reporting.h"
#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kNoFiles = "No files";
inline constexpr const char* kNoTournamentFiles = "No tournament files";
inline constexpr const char* kNoActiveTournament = "No active tournament loaded";

// Sets what start-up sets in the loaded state (GuestRating).
void startUp(Tournament& t);

// The selection list: "CODE Name" per setup file found, in file-name order; or the single entry
// "No tournament files", or "No files" for an empty directory.
std::vector<std::string> listTournaments(Host& host);

// A click on a list entry: reads the round file of the chosen tournament and starts it. Returns
// true when the tournament is loaded afterwards.
bool selectTournament(Tournament& t, Host& host, const std::string& entry);

// Loads the tournament whose round file has been read (TournamentLoaded set).
void startTournament(Tournament& t, Host& host);

// Saves the loaded tournament: what its operations changed, the player and setup files where they
// differ from the files and, after a change of a drawn round, the round bookkeeping.
SaveResult saveTournament(Tournament& t, Host& host);

// StayInTournament: the save failed (its message has been shown) and the tournament stays loaded.
enum class ExitChoice { LoadAnother, EndProgram, StayInTournament };
// "E&xit Tournament": asks "Load another tournament?", saves, and with Yes resets the loaded state
// and enables the eight commands a tournament can disable.
ExitChoice exitTournament(Tournament& t, Host& host);
// The same after the question has been answered; a failed save leaves the tournament loaded.
SaveResult leaveTournament(Tournament& t, Host& host, ExitChoice choice);

// "&Create NewTournament" guard: false (with its message) while a tournament is loaded.
bool beginCreation(const Tournament& t, Host& host);
// The guard of a command that needs a loaded tournament: false (with "No active tournament
// loaded") without one.
bool requireLoadedTournament(const Tournament& t, Host& host);
// "Tournament &Setup" guard: false (with its message) when no tournament is loaded.
bool openSetup(const Tournament& t, Host& host);

}  // namespace swissdraw
