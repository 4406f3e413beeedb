#pragma once
// Reading and saving one tournament file of the data directory, with the messages shown when a
// file cannot be written or a fatal file error stops a tournament.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/file_access.h"

namespace swissdraw {

inline constexpr const char* kFatalErrorTitle = "Fatal error";

// The file `fileName` of the data directory, found without regard to case.
FileContents loadTournamentFile(Host& host, const std::string& fileName);

// Replaces the file atomically. On failure shows "Could not write the file X" and the reason, and
// returns false; the old file stays as it was.
bool saveTournamentFile(Host& host, const std::string& fileName, const std::string& bytes);
// Appends lines to the file in place, with the same message on failure.
bool appendTournamentFile(Host& host, const std::string& fileName, const std::string& lines);

// A message box with the critical icon and the title "Fatal error".
void showFatalFileError(Host& host, std::vector<std::string> lines);

}  // namespace swissdraw
