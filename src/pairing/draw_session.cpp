/*
 * Runs a draw from the menu command to the saved round. startDraw makes the refusals and, through
 * prepareRedraw, takes back a round already drawn; runDraw then lets makeSwissDraw pair the next
 * round and, when that was not possible, hands over to offerClosestPairing. Both ways to success
 * end in finishDraw, which saves the round with its reasons and recalculates the standings. The
 * functions share their state through the Tournament: currentRound + 1 is the round to draw, so a
 * redraw works by setting currentRound back to roundsCompleted.
 */
#include "pairing/draw_session.h"

#include <algorithm>
#include <optional>

#include "core/draw_reasons_store.h"
#include "core/tournament_files.h"
#include "model/round_program.h"
#include "pairing/draw_explanation.h"
#include "pairing/round_guards.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

std::vector<std::string> failureLines(const Tournament& t, DrawFailure failure) {
    switch (failure) {
        case DrawFailure::TooFewPlayers:
            return {"Too few players for a Swiss-Draw.",
                    "Minimum number of players is " + std::to_string(minimumPlayers(t))};
        case DrawFailure::NotPossible:
            // Another try is suggested only above the minimum number of active players; otherwise
            // the third line stays empty.
            return {"It was not possible to make a full match program according",
                    "to the classic Swiss method.",
                    t.activeCount > minimumPlayers(t) ? " Please try again." : ""};
        default:
            return {"The programmer regrets a severe programming error.",
                    "You may try again, but prepare for manual continuation."};
    }
}

// A drawn round: its status lines, the save of the round with its reasons, the standings and the
// box the user confirms.
void finishDraw(Tournament& t, Host& host, DrawReport& report, const DrawOptions& options,
                int round, DrawView& shown) {
    report.lines = outcomeLines(report.pairing);
    shown.showStatus(report.lines);
    shown.greenLight(false);
    // The round's reasons are saved with the round.
    keepRoundReasons(t, host, round, explainDraw(t, round, report.pairing, options));
    t.changed.describe(
        {"Draw", "Round " + std::to_string(round) + " drawn", false, round, 0, "", "", ""});
    report.saved = static_cast<bool>(updateRoundsNow(t, host));
    // Recalculated even when the save failed, because the drawn round still stands in memory.
    calculateStandings(t);
    if (!report.saved) {
        return;  // the message has been shown; the tables are not updated on disk
    }
    // Completes the last line from outcomeLines, giving " Updating tables....finished.".
    report.lines.back() += "finished.";
    shown.showStatus(report.lines);
    host.plain({});
}

// A recalculation the user waits for shows the hourglass.
void recalculateBusy(Tournament& t, Host& host) {
    Hourglass busy(host);
    calculateStandings(t);
}

}  // namespace

std::vector<std::string> outcomeLines(const PairingResult& result) {
    std::vector<std::string> lines{"", " Match Program successfully completed", ""};
    switch (result.method) {
        case DrawMethod::ClassicSwiss:
            lines.push_back(" Classic Swiss Method used");
            break;
        case DrawMethod::RandomDraw:
            lines.push_back(" Random Draw used");
            lines.push_back("");
            break;
        case DrawMethod::SplitMethod:
            lines.push_back(" Split Method used");
            lines.push_back("");
            break;
        case DrawMethod::ClosestPairing:
            lines.push_back(" Pairing without rematches closest to the Swiss order used");
            lines.push_back("");
            break;
    }
    if (result.randomTables) {
        lines.push_back(" Tables assigned randomly");
    }
    if (result.iterationLevel > 1) {
        lines.push_back("");
        lines.push_back(" Iteration level " + std::to_string(result.iterationLevel));
    }
    lines.push_back("");
    lines.push_back(" Updating tables....");
    return lines;
}

DrawReport makeSwissDraw(Tournament& t, Host& host, const DrawOptions& options, DrawView* view,
                         const DrawTuning& tuning) {
    DrawView silent;
    DrawView& shown = view ? *view : silent;
    host.randomize();
    // Held in an optional so that a failure can end the hourglass before its message box.
    std::optional<Hourglass> busy(std::in_place, host);
    DrawReport report;
    // Taken before pairNextRound, so that it stays the number of the drawn round whatever the draw
    // does to currentRound.
    const int round = t.currentRound + 1;
    report.pairing = pairNextRound(t, host, options, tuning);

    if (!report.ok()) {
        const DrawFailure failure = report.pairing.failure;
        if (failure == DrawFailure::TooFewPlayers) {
            shown.greenLight(false);
        } else {
            calculateStandings(t);  // the draw has consumed the standings order
        }
        busy.reset();
        host.beep();
        shown.clearStatus();
        host.plain(failureLines(t, failure));
        return report;
    }

    finishDraw(t, host, report, options, round, shown);
    return report;
}

void clickForcedRandom(DrawChoices& choices, bool ticked) {
    choices.forcedRandom = ticked;
    choices.randomTables = false;
}

std::optional<DrawChoices> tickedTopToBottom(bool matchWin, bool randomTables, bool forcedRandom) {
    DrawChoices choices{matchWin, randomTables, false};
    if (forcedRandom) {
        clickForcedRandom(choices, true);
    }
    // They differ only when both options were asked for: forced random has cleared the tables
    // option, so false meets true.
    if (choices.randomTables != randomTables) {
        return std::nullopt;
    }
    return choices;
}

DrawReport runDraw(Tournament& t, Host& host, const DrawChoices& choices, DrawView* view) {
    if (view) {
        view->greenLight(true);
    }
    // With too few active players the draw refuses without recalculating, so the standings are
    // not reordered by matches won for it: they would stay that way.
    if (choices.matchWin && t.activeCount >= minimumPlayers(t)) {
        Hourglass busy(host);
        // The draw works from the standings order, so that order is set to matches won first. Once
        // the draw has run, the standings are calculated again in the default order, after success
        // by finishDraw and after a failure by makeSwissDraw itself.
        calculateStandings(t, StandingsOrder::MatchesWon);
    }
    const DrawOptions options{choices.forcedRandom, choices.randomTables, choices.matchWin};
    DrawReport report = makeSwissDraw(t, host, options, view);
    // By now makeSwissDraw has shown the failure's message and recalculated the standings, so the
    // offer starts from the default order.
    if (report.pairing.failure == DrawFailure::NotPossible) {
        return offerClosestPairing(t, host, report, options, view);
    }
    return report;
}

DrawReport offerClosestPairing(Tournament& t, Host& host, const DrawReport& failed,
                               const DrawOptions& options, DrawView* view) {
    DrawReport report;
    {
        Hourglass busy(host);
        // Sought before the question, so that the user is asked only when such a pairing exists;
        // the inner block ends the hourglass before the box opens.
        report.pairing = closestToSwiss(t, failed.pairing);
    }
    if (!report.ok() ||
        host.ask({"A pairing without rematches exists, though not by the classic Swiss method.",
                  "Pair the round without rematches, as close to the Swiss order as possible?"},
                 Buttons::OkCancel, Icon::Question, "Swiss-Draw") != Answer::Ok) {
        return failed;
    }
    DrawView silent;
    // Taken before writeClosestPairing, for the same reason as in makeSwissDraw.
    const int round = t.currentRound + 1;
    writeClosestPairing(t, host, report.pairing, options);
    finishDraw(t, host, report, options, round, view ? *view : silent);
    return report;
}

// Takes the round back in one of two ways. With results entered, the round is cleared and passed
// to updateRounds; without, the match program is left in place and only currentRound moves. Both
// end by marking the rounds file and calling persist, so false can mean a failed write as well as
// Cancel.
bool prepareRedraw(Tournament& t, Host& host) {
    const int round = t.currentRound;
    host.beep();
    if (currentRoundHasResults(t)) {
        const Answer answer = host.ask(
            {"Match results have been entered for round " + std::to_string(round),
             "A new draw now will delete all match results from this round",
             "Do you still want to make a new draw?"},
            Buttons::OkCancel, Icon::Question, "Delete current round including match results?");
        if (answer != Answer::Ok) {
            return false;
        }
        recalculateBusy(t, host);
        // Counted before clear() empties the round; each table in use with a result adds 1.
        int withResults = 0;
        for (int table = 1; table <= t.tableCapacity(); ++table) {
            withResults += t.table(round, table).inUse() && t.table(round, table).hasResult();
        }
        t.changed.describe({"Redraw",
                            "Round " + std::to_string(round) + " drawn again (results of " +
                                std::to_string(withResults) + " tables deleted)",
                            true, round, 0, "", "", ""});
        RoundProgram(t, round).clear();
        // Not a save point: the command line saves the deletion with the new draw, in one save.
        if (!updateRounds(t, host)) {
            return false;  // the message has been shown; the round stays as the files hold it
        }
        // Reached only when updateRounds succeeded. With 3 rounds completed and round 4 current,
        // this gives 3, and the next draw is for round 4 again.
        t.currentRound = t.roundsCompleted;
        ChangedFiles::SavedNotice deleted{{"OK. The match program for round " +
                                           std::to_string(t.roundsCompleted + 1) + " is deleted."},
                                          "Current round deleted"};
        // The command line saves the deletion with the new draw: the box waits for that save.
        if (t.changed.held()) {
            t.changed.noticeWhenSaved(std::move(deleted));
        } else {
            host.ask(std::move(deleted.lines), Buttons::Ok, Icon::Information,
                     std::move(deleted.title));
        }
    } else {
        const Answer answer =
            host.ask({"Please confirm a NEW DRAW of round " + std::to_string(round),
                      "Answering OK will delete the match program"},
                     Buttons::OkCancel, Icon::Question, "New draw of current round");
        if (answer != Answer::Ok) {
            return false;
        }
        recalculateBusy(t, host);
        // The old match program stays in memory until the draw clears the round.
        t.currentRound = t.roundsCompleted;
        t.changed.describe({"Redraw", "Round " + std::to_string(round) + " drawn again", true,
                            round, 0, "", "", ""});
    }
    t.changed.mark(TournamentFile::Rounds);
    return static_cast<bool>(persist(t, host));
}

OfferedOptions offeredOptions(const Tournament& t) {
    // roundsCompleted separates the two, so they are never offered together: 0 allows forced
    // random, anything above allows match win.
    return {t.roundsCompleted == 0 && t.setup.ratingAdjusting,
            t.roundsCompleted > 0 && t.setup.pointConversion};
}

DrawWindowState startDraw(Tournament& t, Host& host) {
    // open starts as false, so each early return below reports the command as refused.
    DrawWindowState state;
    if (!t.tournamentLoaded) {
        host.plain({"No active tournament loaded"});
        return state;
    }
    const int minimum = minimumPlayers(t);
    // Counts inactive players too, while the check in runDraw counts active ones, so the window
    // can open and the draw still be refused for too few players.
    if (t.playerCount() < minimum) {
        host.plain(
            {"Too few players for a Swiss-Draw", std::to_string(minimum) + " players is minimum"});
        return state;
    }
    // Compares the completed rounds, so the last round can still be redrawn while it is current.
    if (t.roundsCompleted == t.setup.rounds) {
        std::vector<std::string> lines{"The tournament is over"};
        if (t.setup.rounds < t.setup.maxRounds) {
            lines.push_back("If you wish to increase the number of");
            lines.push_back("rounds please do it from the Setup menu");
        }
        host.plain(lines);
        return state;
    }
    // A current round beyond the completed ones has been drawn but not completed, so it must be
    // taken back first. After a successful prepareRedraw both counters are equal, and the caption
    // below names the same round again.
    if (t.roundsCompleted < t.currentRound && !prepareRedraw(t, host)) {
        return state;
    }
    // Until a round is completed the standings are recalculated here, after any redraw, so the
    // first draw starts from a fresh order.
    if (t.roundsCompleted == 0) {
        recalculateBusy(t, host);
    }
    const OfferedOptions offered = offeredOptions(t);
    state.open = true;
    state.offerForcedRandom = offered.forcedRandom;
    state.offerMatchWin = offered.matchWin;
    state.caption = "Round " + std::to_string(t.currentRound + 1);
    state.statusLines = {"", " As long as green light is on the draw", " module is working."};
    return state;
}

}  // namespace swissdraw
