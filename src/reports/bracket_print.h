#pragma once
// The playoff bracket print: the round-1 pairing of the latest seeding in the data directory,
// drawn with characters on one page, from the seeding file.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/playoff_bracket.h"
#include "model/tournament.h"

namespace swissdraw {

// The bracket's lines for 4, 8 or 16 entries (5, 11 or 23 lines); nothing for any other number.
std::vector<std::string> bracketLines(const std::vector<SeedingEntry>& entries);

// The page: the heading, the title and method, and the bracket after eight empty lines.
std::vector<std::string> bracketPage(const SeedingFile& seeding, const std::string& reportHeading,
                                     const std::string& time);

// "&Print" of the seeding window. Abandoned without a message when the seeding file cannot be
// read or holds no bracket, or a dialog of PreparePrinter is cancelled; true when printed.
bool printBracket(const Tournament& t, Host& host);

}  // namespace swissdraw
