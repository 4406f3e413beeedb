#pragma once
// Runs swissdraw-cli in process and keeps what it printed.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "model/tournament.h"
#include "platform/settings.h"

namespace swissdraw::test {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// The settings of a test run: the program's defaults, no data directory (a test names its own).
inline Settings testSettings() {
    Settings settings;
    settings.organiserName = kProgramTitle;
    return settings;
}

inline CliRun runCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::run(args, out, err, testSettings());
    return {status, out.str(), err.str()};
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace swissdraw::test
