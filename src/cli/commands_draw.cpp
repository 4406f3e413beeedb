// draw CODE [--match-win] [--random-tables] [--forced-random]: Perform > "&Swiss-Draw", the
// options ticked, "&Draw".

#include "cli/command.h"
#include "pairing/draw_session.h"

namespace swissdraw::cli {
namespace {

// Refusals come in two stages: what the command line alone shows to be wrong is a usage error
// before any file is read, and what depends on the tournament is kRefused inside body.
int drawCommand(Invocation& inv) {
    ArgParser parser({}, {"--match-win", "--random-tables", "--forced-random"});
    if (!parser.parse(inv.args)) {
        return usageError(inv, parser.error());
    }
    if (parser.positionals().size() != 1) {
        return usageError(inv, "draw takes a CODE");
    }
    // The options are combined as if ticked from top to bottom in the window; no value comes back
    // when one tick would clear another.
    const std::optional<DrawChoices> ticked = tickedTopToBottom(
        parser.flag("--match-win"), parser.flag("--random-tables"), parser.flag("--forced-random"));
    if (!ticked) {
        return usageError(inv,
                          "--random-tables and --forced-random exclude each other: ticking forced "
                          "random pairing clears random tables");
    }
    const DrawChoices choices = *ticked;
    return withTournament(inv.host, parser.positionals()[0], [&](Tournament& t) {
        // A box the window does not show cannot be ticked; refused before anything is asked.
        const OfferedOptions offered = offeredOptions(t);
        if (choices.matchWin && !offered.matchWin) {
            inv.host.printError(
                "--match-win: match win pairing is offered only after round 1 with point "
                "conversion");
            return kRefused;
        }
        if (choices.forcedRandom && !offered.forcedRandom) {
            inv.host.printError(
                "--forced-random: forced random pairing is offered only for round 1 of a rating "
                "adjusting tournament");
            return kRefused;
        }
        // The draw window must be open before runDraw; when it does not open, nothing is drawn.
        if (!startDraw(t, inv.host).open) {
            return kRefused;
        }
        const DrawReport report = runDraw(t, inv.host, choices);
        // An unsaved draw prints none of its lines, so pairings that are not on file are never
        // shown as the result.
        if (!report.saved) {
            return kRefused;  // the message has been shown
        }
        for (const auto& line : report.lines) {
            inv.host.print(line);
        }
        // A saved draw can still report a problem: its lines are printed first and the status is
        // then kRefused.
        return report.ok() ? kDone : kRefused;
    });
}

}  // namespace

void addDrawCommands(Registry& registry) {
    registry.commands.push_back(
        {"draw", "draw CODE [--match-win] [--random-tables] [--forced-random]", drawCommand});
}

}  // namespace swissdraw::cli
