// check CODE: every round of the tournament's files checked against the rules, apart from the
// operations that made them; the files are read and nothing is written.

#include "check/tournament_check.h"
#include "cli/command.h"
#include "model/file_names.h"
#include "model/text.h"

namespace swissdraw::cli {
namespace {

int checkCommand(Invocation& inv) {
    if (inv.args.size() != 1) {
        return usageError(inv, "check takes a CODE");
    }
    const std::string code = utf8ToAnsi(inv.args[0]);
    if (!isTournamentCode(code)) {
        return usageError(inv, inv.args[0] + " is not a tournament code");
    }
    const check::CheckReport report = check::checkTournament(inv.host.dataDirectory(), code);
    for (const std::string& line : check::reportLines(upper(code), report)) {
        inv.host.print(line);
    }
    return report.passed() ? kDone : kRefused;
}

}  // namespace

void addCheckCommands(Registry& registry) {
    registry.commands.push_back({"check", "check CODE", checkCommand});
}

}  // namespace swissdraw::cli
