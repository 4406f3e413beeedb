#pragma once
// The playoff's files in the data directory: the tournament's elim.dat and the seeding file
// zrbsepo.dat. Nothing of the playoff is loaded with the tournament; every user reads them afresh.

#include <optional>
#include <string>

#include "host/host.h"
#include "model/playoff_bracket.h"
#include "model/tournament.h"

namespace swissdraw {

// Whether the tournament's elim.dat can be opened for reading.
bool playoffFileExists(const Tournament& t, Host& host);

enum class PlayoffRead { Ok, NotFound, Damaged };
struct PlayoffFile {
    PlayoffRead status = PlayoffRead::NotFound;
    PlayoffBracket bracket;
    std::string problem;  // for a damaged file: the file's name and what is wrong
};
PlayoffFile readPlayoffFile(const Tournament& t, Host& host);
// Replaces elim.dat atomically; false after the message when it cannot be written.
bool writePlayoffFile(const Tournament& t, Host& host, const PlayoffBracket& b);
// A new pairing: the seeding file and elim.dat written together, both or neither.
bool writePairing(const Tournament& t, Host& host, const SeedingFile& f, const PlayoffBracket& b);

struct SeedingFileRead {
    PlayoffRead status = PlayoffRead::NotFound;
    SeedingFile seeding;
    std::string problem;  // for a damaged file: the file's name and what is wrong
};
// The seeding file as seeding wrote it; a file that holds anything else is damaged.
SeedingFileRead readSeedingFile(Host& host);
bool writeSeedingFile(Host& host, const SeedingFile& f);

}  // namespace swissdraw
