// Perform > "&Check Tournament": every round of the loaded tournament's files checked against the
// rules by the checker, which reads the files apart from the loaded state; its findings in a
// message box, each on a line of its own.

#include "check/tournament_check.h"
#include "core/lifecycle.h"
#include "model/text.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

// A message box has room for this many findings; the last line sums them all up.
constexpr size_t kShownFindings = 30;

void checkTournament(MainWindow& main) {
    Tournament& t = main.tournament();
    Host& host = main.host();
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return;
    }
    check::CheckReport report;
    {
        Hourglass busy(host);
        report = check::checkTournament(host.dataDirectory(), t.tournamentCode);
    }
    std::vector<std::string> lines = check::reportLines(upper(t.tournamentCode), report);
    if (lines.size() > kShownFindings + 1) {
        const size_t hidden = lines.size() - 1 - kShownFindings;
        lines.erase(lines.begin() + static_cast<long>(kShownFindings), lines.end() - 1);
        lines.insert(lines.end() - 1, "... and " + std::to_string(hidden) + " more");
    }
    host.message({lines, Buttons::Ok, report.passed() ? Icon::Information : Icon::Exclamation,
                  "Check Tournament"});
}

}  // namespace

void addCheckCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("performCheckTournament"), [&main] { checkTournament(main); });
}

}  // namespace swissdraw::ui
