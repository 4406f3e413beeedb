#pragma once
// Reading one tournament file of the data directory and saving a set of them, with the messages
// shown when files cannot be written, an interrupted save is mended, or a fatal file error stops a
// tournament.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/atomic_file.h"
#include "model/file_access.h"

namespace swissdraw {

inline constexpr const char* kFatalErrorTitle = "Fatal error";

using SaveResult = FileWriteResult;

// The file `fileName` of the data directory, found without regard to case.
FileContents loadTournamentFile(Host& host, const std::string& fileName);

// The name under which `fileName` is found in the data directory (its case may differ).
std::string storedFileName(Host& host, const std::string& fileName);

// Writes the files into the data directory as one transaction (see atomic_file.h). On failure shows
// "Could not write the file X" and the reason; the old files stay as they were.
SaveResult saveTournamentFiles(Host& host, const std::string& setName,
                               const std::vector<FileToWrite>& files);

// Completes or undoes the interrupted saves of the data directory, with a note for each.
void recoverInterruptedSaves(Host& host);

// A message box with the critical icon and the title "Fatal error".
void showFatalFileError(Host& host, std::vector<std::string> lines);

}  // namespace swissdraw
