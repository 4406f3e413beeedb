#pragma once
// Reading pre-registrations from the diskette file "zrbplay.dat": first record the tournament
// code, then one player record per name (or per name and sanction number). A successful reading
// replaces every pre-registration; a file that cannot be read as a whole changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kPlayerImportFile = "zrbplay.dat";
// A file of 998 players takes some 40 KB; one far beyond that is refused before it is read.
inline constexpr std::uintmax_t kMaxPlayerImportFileSize = 1024u * 1024u;

enum class ImportLayout { JustName, NameAndNumber };

struct PlayerImportOutcome {
    bool imported = false;  // the pre-registrations were replaced
    int accepted = 0;
    int bypassed = 0;
};

// "Players, &Diskette": false (with its message) when the import is not possible now.
bool openPlayerImport(const Tournament& t, Host& host);

// The explanation text of the import window, and the warning shown for the second layout.
std::vector<std::string> playerImportExplanation(const Tournament& t);
std::string playerImportWarning(const Tournament& t, ImportLayout layout);

// What the bytes of an import file give: the players to pre-register in file order, or the
// message that refuses the whole file. Changes nothing.
struct PlayerImportReading {
    std::vector<std::string> refusal;  // empty: the file can be imported
    std::vector<PreRegistration> players;
    int bypassed = 0;
};
PlayerImportReading readPlayerImport(const Tournament& t, const std::string& bytes,
                                     ImportLayout layout);

// "&Read diskette".
PlayerImportOutcome importPlayers(Tournament& t, Host& host, ImportLayout layout);

}  // namespace swissdraw
