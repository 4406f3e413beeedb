#pragma once
// swissdraw-cli: parses the command line and runs one command over the core's operations.

#include <iosfwd>
#include <string>
#include <vector>

namespace swissdraw::cli {

// Runs the command line (arguments without the program name), writing to out and err; returns the
// exit status: 0 done, 1 refused or failed, 2 not understood.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace swissdraw::cli
