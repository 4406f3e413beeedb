/*
 * Prints for each player who is not deleted the course of the tournament: opponent, round and
 * score for every completed round, with byes and the drop-out. The command checks that a
 * tournament is loaded, asks for confirmation if it is unfinished, shows the estimated size and
 * only then opens the printer. A player's name is printed as an open line that his first round
 * completes, so the entry code tracks whether that line is still open. Opponents come from the
 * schedule, duel results from the match program.
 */
#include "reports/progress_report.h"

#include "core/lifecycle.h"
#include "model/round_lookup.h"
#include "reports/paged_report.h"
#include "reports/print_fields.h"

namespace swissdraw {
namespace {

// The width of a player's number and name at the start of his entry.
constexpr int kEntryWidth = 27;

// Decides both the W D L heading and the duel columns in score(), so heading and lines agree.
bool scoresDuels(const TournamentSetup& setup) {
    return setup.pointConversion || setup.ukScoring;
}

int opponentIn(const Tournament& t, int round, int playerNo) {
    // A round or player outside the stored schedule gives 0, which the caller handles as a round
    // without an opponent.
    if (round >= static_cast<int>(t.schedule.size()) || playerNo > t.playerCapacity()) {
        return 0;
    }
    return t.scheduleOf(round, playerNo).opponent;
}

// The first table of the round at which the player plays.
const TableEntry* tableOf(const Tournament& t, int round, int playerNo) {
    if (round >= static_cast<int>(t.matchProgram.size())) {
        return nullptr;
    }
    for (int table = 1; table <= t.tableCapacity(); ++table) {
        // Goes through the whole table capacity without stopping at a free table, and gives null
        // if the player is at none of them.
        const TableEntry& e = t.table(round, table);
        if (e.playerOne == playerNo || e.playerTwo == playerNo) {
            return &e;
        }
    }
    return nullptr;
}

// The player's own figures always come first. With 2 duels won, 1 drawn, 0 lost and 3 points
// against 0, the text holds 2 1 0 and then 3 - 0.
std::string score(const Tournament& t, int round, int playerNo, int opponent) {
    const std::string points = rightAligned(pointsAwarded(t, round, playerNo), 2) + " -" +
                               rightAligned(pointsAwarded(t, round, opponent), 2);
    if (!scoresDuels(t.setup)) {
        return blanks(2) + points;
    }
    const TableEntry* e = tableOf(t, round, playerNo);
    // Without a table there are no duels to show, and this text replaces the points as well.
    if (!e) {
        return " No results found";
    }
    const bool zeroZero = e->playerOneResult == kZeroZeroMarker &&
                          e->playerTwoResult == kZeroZeroMarker && e->duelsDrawn == 0;
    // The stored values are markers here, so zeros are written out, 8 characters wide like the
    // normal duel columns.
    if (zeroZero) {
        return "   0 0 0" + points;
    }
    // The table stores results by seat, so they are swapped when the player sits as player two.
    const bool isOne = e->playerOne == playerNo;
    const int own = isOne ? e->playerOneResult : e->playerTwoResult;
    const int other = isOne ? e->playerTwoResult : e->playerOneResult;
    return " " + rightAligned(own, 3) + rightAligned(e->duelsDrawn, 2) + rightAligned(other, 2) +
           points;
}

std::string title(const Tournament& t) {
    std::string line = t.roundsCompleted < t.setup.rounds ? blanks(4) + "Preliminary " : blanks(9);
    line += "Swiss-Draw Tournament Progress Report";
    if (t.setup.sanctioned) {
        line += " for Event " + t.setup.eventId;
    }
    return line;
}

// One player's entry; `lineOpen` while the line with his name waits for its first round.
void printPlayer(PagedReport& report, const Tournament& t, int p) {
    const PlayerRecord& player = t.player(p);
    report.continueLine(" " + rightAligned(p, 3) + nameFormat(player.name));
    bool lineOpen = true;
    for (int round = 1; round <= t.roundsCompleted; ++round) {
        const int opponent = opponentIn(t, round, p);
        if (opponent == kByeOpponent) {
            // On the line with the name the bye stands in the same columns as on a line of its
            // own.
            report.uncountedLine(blanks(lineOpen ? 32 - kEntryWidth : 32) + "Bye" + blanks(20) +
                                 rightAligned(round, 2) + blanks(8) +
                                 rightAligned(pointsAwarded(t, round, p), 2));
            lineOpen = false;
        } else if (opponent < 1) {
            // A round without an opponent is printed only when it is the drop-out round; otherwise
            // nothing is written and the name line stays open. The text starts at column 32 like
            // "Bye", and the round follows at 28 + 15 + 12 = 55, as it does for a bye (32 + 3 +
            // 20).
            if (player.status == round) {
                report.uncountedLine(blanks(lineOpen ? 28 - kEntryWidth : 28) + "    Dropped out" +
                                     blanks(12) + rightAligned(round, 2));
                lineOpen = false;
            }
        } else {
            // A player's first match continues the line with his name; later ones begin a line
            // under the name.
            const std::string start = lineOpen ? "" : blanks(kEntryWidth);
            report.line(start + " " + rightAligned(opponent, 4) +
                        nameFormat(playerName(t, opponent)) + rightAligned(round, 2) +
                        score(t, round, p, opponent));
            lineOpen = false;
        }
        // Tested after the round is printed, so a match played in the drop-out round is still
        // listed and later rounds are not.
        if (player.status == round) {
            break;
        }
    }
    // Closes the name line when no round was printed, for example before the first round is
    // completed; otherwise the separator below would end up completing it.
    if (lineOpen) {
        report.uncountedLine("");
    }
    report.line("");
}

}  // namespace

int progressReportPages(const Tournament& t) {
    // An estimate from one line per round and one separator for each player, deleted ones
    // included. It multiplies before the whole-number division: 32 players after 5 rounds give 192
    // / 53 = 3, plus 1 is 4 pages. The result is at least 1.
    return t.playerCount() * (t.roundsCompleted + 1) / 53 + 1;
}

// Asks no questions of its own, so the checks belong to the caller; false means that a printer
// dialog was cancelled.
bool printProgressReportPages(const Tournament& t, Host& host) {
    PageLayout layout;
    layout.headingBlock = {
        "", title(t), "",
        std::string("    Player                      Opponent              Round") +
            (scoresDuels(t.setup) ? " W D L Score" : " Score"),
        ""};
    auto report = PagedReport::start(host, t, std::move(layout));
    if (!report) {
        return false;
    }
    for (int p = 1; p <= t.playerCount(); ++p) {
        if (!t.player(p).deleted()) {
            printPlayer(*report, t, p);
        }
    }
    report->end();
    return true;
}

bool printProgressReport(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return false;
    }
    // For a finished tournament the first condition fails and the question is not shown.
    if (t.roundsCompleted < t.setup.rounds &&
        host.ask({"According to the Setup the tournament", "is not finished.",
                  "Print the report anyway?"},
                 Buttons::OkCancel, Icon::Question, "Progress Report") != Answer::Ok) {
        return false;
    }
    // Any answer but Ok stops here, before a print job exists.
    if (host.ask({"This report is " + std::to_string(progressReportPages(t)) + " pages"},
                 Buttons::OkCancel, Icon::Information, "Size of report") != Answer::Ok) {
        return false;
    }
    return printProgressReportPages(t, host);
}

}  // namespace swissdraw
