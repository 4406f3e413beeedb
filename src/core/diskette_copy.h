#pragma once
// File > "Copy Files to &Diskette": every file of the loaded tournament, as it stands in the data
// directory, copied under the same name into the diskette directory, to carry the tournament to
// another computer.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kDisketteBackupTitle = "Tournament Diskette File Backup";
inline constexpr const char* kDriveNotReady = "Drive A:\\ not ready";

enum class CopyOutcome {
    NotLoaded,      // "No active tournament loaded"
    Cancelled,      // the organiser cancelled the question
    DriveNotReady,  // the first file could not be written: nothing was copied
    Copied,         // every file that exists was copied
    PartlyCopied,   // some files that exist could not be copied; `notCopied` names them
};

struct DisketteCopy {
    CopyOutcome outcome = CopyOutcome::NotLoaded;
    std::vector<std::string> notCopied;  // "name: reason"
};

// The file names copied, in order: the round file first, then setup, players, match program,
// schedule, playoff, totals and pre-registrations, the ranking-system file of a rating adjusting
// tournament, and the reasons files of the rounds drawn.
std::vector<std::string> disketteCopyFiles(const Tournament& t);

// CopyFilesToDiskette. A file that does not exist yet is skipped without a word; one that exists
// but cannot be copied is named in the closing message. Each copy is written beside its target and
// renamed over it, so a full diskette never holds a cut file.
DisketteCopy copyFilesToDiskette(const Tournament& t, Host& host);

}  // namespace swissdraw
