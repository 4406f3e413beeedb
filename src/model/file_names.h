#pragma once
// The names of a tournament's files, built from its code and fixed suffixes only.

#include <string>

#include "model/tournament.h"

namespace swissdraw {

// The single-instance lock of a data directory; never a tournament file.
inline constexpr const char* kInstanceLockFileName = "swissdraw.lock";

// Builds the eight file names from TournamentCode (upper case). A code that is not a letter and a
// number 100 to 999 gives no names, so no other text can become part of a path.
void setFileNames(Tournament& t);
// One letter A to Z (either case) followed by a number 100 to 999.
bool isTournamentCode(const std::string& code);
}  // namespace swissdraw
