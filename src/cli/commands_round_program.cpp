// pair, swap, show CODE program-by-table R: ordered pairing, ordered table assignment and the
// match program by table.

#include "cli/command.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "pairing/ordered_pairing.h"
#include "pairing/table_swap.h"
#include "reports/match_program_view.h"
#include "results/result_grid.h"

namespace swissdraw::cli {
namespace {

// The box widths are checked before withTournament, so a number too long for its box is refused
// without opening the tournament.
int pairCommand(Invocation& inv) {
    if (inv.args.size() != 3) {
        return usageError(inv, "pair takes a CODE and two player numbers");
    }
    // The converted copies are what gets measured and typed; the messages below use the original
    // arguments, which need no conversion back.
    const std::string a = utf8ToAnsi(inv.args[1]);
    const std::string b = utf8ToAnsi(inv.args[2]);
    if (const auto problem =
            firstOverflow({boxOverflow(a, kPairingBoxLength, "first player box"),
                           boxOverflow(b, kPairingBoxLength, "second player box")})) {
        inv.host.printError(ansiToUtf8(*problem));
        return kRefused;
    }
    return withTournament(inv.host, inv.args[0], [&](Tournament& t) {
        if (!openOrderedPairing(t, inv.host)) {
            return kRefused;
        }
        const PairingReply reply = orderPairing(t, inv.host, a, b);
        if (reply.paired) {
            return kDone;
        }
        // The window only moves its focus for these refusals.
        if (reply.focus == PairingFocus::FirstBox) {
            // The focus tells which number was refused. The first must be an active player who has
            // an opponent.
            inv.host.printError("refused: " + inv.args[1] +
                                " is not an active player with an opponent");
        } else if (reply.focus == PairingFocus::SecondBox) {
            // The second number is judged relative to the first, so the message names both
            // players.
            inv.host.printError("refused: " + inv.args[2] +
                                " is not an active player at another bottom-half table than " +
                                inv.args[1]);
        }
        // Reached for each reply that did not pair. A focus on neither box adds no text here, but
        // the command still ends as refused.
        return kRefused;
    });
}

// Works like pairCommand: widths first, then the window is opened and the two boxes are handed
// over together.
int swapCommand(Invocation& inv) {
    if (inv.args.size() != 3) {
        return usageError(inv, "swap takes a CODE and two table numbers");
    }
    SwapBoxes boxes{utf8ToAnsi(inv.args[1]), utf8ToAnsi(inv.args[2])};
    if (const auto problem =
            firstOverflow({boxOverflow(boxes.first, kSwapBoxLength, "first table box"),
                           boxOverflow(boxes.second, kSwapBoxLength, "second table box")})) {
        inv.host.printError(ansiToUtf8(*problem));
        return kRefused;
    }
    return withTournament(inv.host, inv.args[0], [&](Tournament& t) {
        if (!openTableAssignment(t, inv.host)) {
            return kRefused;
        }
        // Built after the window has opened and before the swap, because swapTables works with the
        // list as well as the tournament.
        std::vector<std::string> list = tableAssignmentList(t);
        const SwapReply reply = swapTables(t, inv.host, boxes, list);
        if (reply.swapped) {
            return kDone;
        }
        // Only a refusal with a beep is explained as tables not in use. Another refusal prints
        // nothing here and shows in the exit code alone.
        if (reply.beeped) {
            inv.host.printError("refused: tables " + inv.args[1] + " and " + inv.args[2] +
                                " must both be in use in round " + std::to_string(t.currentRound));
        }
        return kRefused;
    });
}

// args holds what follows the view name, so "show CODE program-by-table 3" arrives as the single
// entry "3". A view gets no Invocation, which is why the usage line is printed directly.
int showProgramByTable(CliHost& host, Tournament& t, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        host.printError("usage: swissdraw-cli [OPTIONS] show CODE program-by-table ROUND");
        return kUsage;
    }
    if (!openProgramView(t, host)) {
        return kRefused;
    }
    // Rounds run from 1 to the current one, not to the maximum: in round 4 of 8, "5" is refused.
    const auto round = wholeInRange(utf8ToAnsi(args[0]), 1, t.currentRound);
    if (!round) {
        host.printError("refused: the rounds to choose from are 1 to " +
                        std::to_string(t.currentRound));
        return kRefused;
    }
    host.print(programByTableCaption(*round, host.currentTime()));
    for (const auto& row : programByTableGrid(t, *round).rows) {
        printRow(host, row);
    }
    return kDone;
}

}  // namespace

// The first two are commands of their own; program-by-table is a view, reached through the show
// command with its name as the second argument.
void addRoundProgramCommands(Registry& registry) {
    registry.commands.push_back({"pair", "pair CODE A B", pairCommand});
    registry.commands.push_back({"swap", "swap CODE TABLE_A TABLE_B", swapCommand});
    registry.views.push_back({"program-by-table", showProgramByTable});
}

}  // namespace swissdraw::cli
