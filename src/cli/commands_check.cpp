// check CODE: every round of the tournament's files checked against the rules, apart from the
// operations that made them; the files are read and nothing is written. show CODE
// draw-explanation R [TABLE] and print CODE draw-explanation R: why the round was paired as it was.

#include "check/tournament_check.h"
#include "cli/command.h"
#include "core/draw_reasons_store.h"
#include "model/file_names.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "reports/draw_explanation_view.h"
#include "reports/match_program_view.h"

namespace swissdraw::cli {
namespace {

// Works from the data directory and the code alone, without withTournament, because that would
// select the tournament and save it again at the end.
int checkCommand(Invocation& inv) {
    if (inv.args.size() != 1) {
        return usageError(inv, "check takes a CODE");
    }
    const std::string code = utf8ToAnsi(inv.args[0]);
    // The form of the code is tested before the checker runs, so a mistyped code is a usage error
    // (2) and not a failed check (1).
    if (!isTournamentCode(code)) {
        return usageError(inv, inv.args[0] + " is not a tournament code");
    }
    const check::CheckReport report = check::checkTournament(inv.host.dataDirectory(), code);
    // The report lines are printed whether or not the check passed; only the exit status tells the
    // two apart.
    for (const std::string& line : check::reportLines(upper(code), report)) {
        inv.host.print(line);
    }
    return report.passed() ? kDone : kRefused;
}

// The round of an explanation: a drawn round, 1 to CurrentRound.
std::optional<int> drawnRound(CliHost& host, const Tournament& t, const std::string& typed) {
    // The upper limit is the tournament's current round, so with currentRound at 3 a typed 4 is
    // refused. At 0 the range is empty and no round can be chosen.
    const auto round = wholeInRange(utf8ToAnsi(typed), 1, t.currentRound);
    if (!round) {
        host.printError("refused: the rounds to choose from are 1 to " +
                        std::to_string(t.currentRound));
    }
    return round;
}

int showDrawExplanation(CliHost& host, Tournament& t, const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        host.printError(
            "usage: swissdraw-cli [OPTIONS] show CODE draw-explanation ROUND [TABLE|bye]");
        return kUsage;
    }
    // The view is opened before ROUND is read, so a tournament that does not allow it is refused
    // whatever round was typed.
    if (!openProgramView(t, host)) {
        return kRefused;
    }
    const auto round = drawnRound(host, t, args[0]);
    if (!round) {
        return kRefused;
    }
    // 0 is passed on when no TABLE was typed; typed numbers start at 1, so the two cannot be
    // confused.
    int table = 0;
    if (args.size() == 2) {
        // The text is tried as a table number first and only then as "bye", in any mix of case.
        // Anything else is refused, so kByeSelection is reached only through that word.
        const auto chosen = wholeInRange(utf8ToAnsi(args[1]), 1, t.tablesInUseLimit());
        if (!chosen && lower(args[1]) != "bye") {
            host.printError("refused: TABLE is a table number of the round or \"bye\"");
            return kRefused;
        }
        table = chosen ? *chosen : kByeSelection;
    }
    const DrawExplanation explanation =
        drawExplanation(t, keptReasons(t, host, *round), *round, table);
    // A drawn round may have no reasons kept for it. That is shown as a message and refused before
    // the caption, so no heading appears without rows.
    if (!explanation.kept) {
        host.plain({kNoReasonsKept});
        return kRefused;
    }
    host.print(drawExplanationCaption(*round));
    for (const ExplanationRow& row : explanation.rows) {
        printRow(host, {row.where, row.text});
    }
    return kDone;
}

// Takes the round only, with no TABLE, and opens the print side of the program where the view
// opens the window side. The round limits are the same because both use drawnRound.
int printDrawExplanationReport(CliHost& host, Tournament& t, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        host.printError("usage: swissdraw-cli [OPTIONS] print CODE draw-explanation ROUND");
        return kUsage;
    }
    if (!openProgramPrint(t, host)) {
        return kRefused;
    }
    const auto round = drawnRound(host, t, args[0]);
    if (!round) {
        return kRefused;
    }
    return printDrawExplanation(t, host, keptReasons(t, host, *round), *round) ? kDone : kRefused;
}

}  // namespace

// The view and the report can share a name because the Registry keeps and searches them in
// separate vectors.
void addCheckCommands(Registry& registry) {
    registry.commands.push_back({"check", "check CODE", checkCommand});
    registry.views.push_back({"draw-explanation", showDrawExplanation});
    registry.reports.push_back({"draw-explanation", printDrawExplanationReport});
}

}  // namespace swissdraw::cli
