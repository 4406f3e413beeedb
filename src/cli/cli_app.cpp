#include "cli/cli_app.h"

#include <ostream>

namespace swissdraw::cli {

int run(const std::vector<std::string>&, std::ostream& out, std::ostream&) {
    out << "swissdraw-cli\n";
    return 0;
}

}  // namespace swissdraw::cli
