#pragma once
// The checker of a tournament: every round of the files verified against the rules of the draw,
// the scoring and the standings, restated here from the ground up and sharing no code with the
// operations that made the round, so that a fault in either is caught by the other. It reads the
// files only and changes nothing.

#include <filesystem>
#include <string>
#include <vector>

#include "check/checked_files.h"

namespace swissdraw::check {

enum class Severity {
    Fault,    // a rule is broken: the check fails
    Warning,  // allowed, but worth the organiser's eye (a rematch an ordered pairing made)
    Note,     // what could not be checked, and why
};

struct Finding {
    Severity severity = Severity::Fault;
    std::string text;  // Windows-1252: one line naming round, table and players
};

struct CheckReport {
    std::vector<Finding> findings;
    int roundsChecked = 0;
    bool passed() const;
    int count(Severity s) const;
};

// Checks the files already read.
CheckReport checkFiles(const CheckedFiles& files);
// Reads tournament `code` of `dataDir` and checks it; a file that cannot be read is a fault.
CheckReport checkTournament(const std::filesystem::path& dataDir, const std::string& code);

// The report as lines: each finding on its own line ("Warning: ", "Note: " before those that are
// no fault), then a last line that sums up.
std::vector<std::string> reportLines(const std::string& code, const CheckReport& report);

}  // namespace swissdraw::check
