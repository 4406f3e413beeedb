#pragma once
// swissdraw-cli: parses the command line and runs one command over the core's operations.

#include <iosfwd>
#include <string>
#include <vector>

namespace swissdraw {
struct Settings;
}

namespace swissdraw::cli {

// Runs the command line (arguments without the program name), writing to out and err; returns the
// exit status: 0 done, 1 refused or failed, 2 not understood.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with the settings given instead of the installation's (tests give their own).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Settings& settings);

}  // namespace swissdraw::cli
