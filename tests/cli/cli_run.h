#pragma once
// Runs swissdraw-cli in process and keeps what it printed.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

namespace swissdraw::test {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

inline CliRun runCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::run(args, out, err);
    return {status, out.str(), err.str()};
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace swissdraw::test
