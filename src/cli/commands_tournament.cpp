// list, status, show CODE standings, recount: the selection list, the status panel, the standings
// window and the round bookkeeping.

#include "cli/command.h"
#include "core/lifecycle.h"
#include "core/status.h"
#include "core/tournament_files.h"
#include "reports/standings_view.h"

namespace swissdraw::cli {
namespace {

int listCommand(Invocation& inv) {
    for (const auto& entry : listTournaments(inv.host)) {
        inv.host.print(entry);
    }
    return kDone;
}

// refreshStatus runs first because the lines are built from the tournament it brings up to date.
int statusCommand(Invocation& inv, const std::string& code) {
    return withTournament(inv.host, code, [&](Tournament& t) {
        refreshStatus(t);
        for (const auto& line : statusLines(t)) {
            inv.host.print(line);
        }
        return kDone;
    });
}

int recountCommand(Invocation& inv, const std::string& code) {
    return withTournament(inv.host, code, [&](Tournament& t) {
        // Saved once the command ends.
        return updateRounds(t, inv.host) ? kDone : kRefused;
    });
}

// Needs at least one completed round; with none it shows the notice and counts as refused. Further
// arguments after the view name are ignored.
int showStandings(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    if (t.roundsCompleted < 1) {
        host.plain({kNoStandingsToShow});
        return kRefused;
    }
    host.print(standingsCaption(t, host.currentTime()));
    for (const auto& row : standingsGrid(t).rows) {
        printRow(host, row);
    }
    return kDone;
}

}  // namespace

void addTournamentCommands(Registry& registry) {
    registry.commands.push_back({"list", "list", listCommand});
    // The argument count is checked here, so statusCommand can take the code as given.
    registry.commands.push_back({"status", "status CODE", [](Invocation& inv) {
                                     if (inv.args.size() != 1) {
                                         return usageError(inv, "status takes a CODE");
                                     }
                                     return statusCommand(inv, inv.args[0]);
                                 }});
    registry.commands.push_back({"recount", "recount CODE", [](Invocation& inv) {
                                     if (inv.args.size() != 1) {
                                         return usageError(inv, "recount takes a CODE");
                                     }
                                     return recountCommand(inv, inv.args[0]);
                                 }});
    // The lambda keeps a reference to the registry it is stored in, so that object must outlive
    // its commands and must not be replaced by a copy or moved. The view is looked up when the
    // command runs, so views registered after this point are found too.
    registry.commands.push_back(
        {"show", "show CODE VIEW [ARG]", [&registry](Invocation& inv) {
             if (inv.args.size() < 2) {
                 return usageError(inv, "show takes a CODE and a VIEW");
             }
             const View* view = registry.findView(inv.args[1]);
             if (!view) {
                 return usageError(inv, "unknown view " + inv.args[1]);
             }
             // At least two arguments are present here, so begin() + 2 is valid. "show CODE
             // standings" gives an empty list, and "show CODE program-by-table 3" gives "3".
             const std::vector<std::string> rest(inv.args.begin() + 2, inv.args.end());
             return withTournament(inv.host, inv.args[0],
                                   [&](Tournament& t) { return view->show(inv.host, t, rest); });
         }});
    // Standings are registered as a view, not a command, so they are reached only through show.
    registry.views.push_back({"standings", showStandings});
}

}  // namespace swissdraw::cli
