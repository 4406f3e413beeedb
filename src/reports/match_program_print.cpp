/*
 * Prints the pairings of one round, either a line per table or a line per player in name order.
 * Both prints first open a paged report, which writes the first page's heading or gives nothing
 * when a dialog was cancelled, then walk the lists that the program view also uses, and close the
 * report with end(). The print by table can add match points taken from the standings, but just
 * for the round that programPointsShown accepts.
 */
#include "reports/match_program_print.h"

#include <cmath>
#include <vector>

#include "model/round_lookup.h"
#include "reports/match_program_view.h"
#include "reports/paged_report.h"
#include "reports/print_fields.h"

namespace swissdraw {
namespace {

std::string roundTitle(const char* arrangement, int round) {
    return blanks(15) + "Match Program " + arrangement + " for round " + std::to_string(round);
}

// MatchPoints of each player's StandingsTable position, by player number.
std::vector<long long> matchPointsByPlayer(const Tournament& t) {
    // One element more than there are players, so that a player number is its own index; a player
    // without a standings position keeps 0.
    std::vector<long long> points(t.playerCount() + 1, 0);
    for (int pos = 1; pos < static_cast<int>(t.standings.size()); ++pos) {
        const int p = t.standings[pos].playerNo;
        // A position whose player number is out of range is skipped, since it could write outside
        // the vector.
        if (p > 0 && p <= t.playerCount()) {
            points[p] = std::llround(t.standings[pos].matchPoints);
        }
    }
    return points;
}

}  // namespace

bool programPointsShown(const Tournament& t, int round) {
    // The standings hold one set of points, not one per round, so an older round gets none. With 5
    // rounds set up, 2 completed and currentRound 3, round 3 shows points and round 2 does not.
    return round == t.currentRound && round >= 2 && t.roundsCompleted < t.setup.rounds;
}

void printProgramByTable(const Tournament& t, Host& host, int round) {
    const bool points = programPointsShown(t, round);
    auto report = PagedReport::start(
        host, t,
        {{"", roundTitle("by table", round), "",
          points ? "Table No Player                 Points No Player               Points"
                 : "Table No Player                        No Player",
          ""}});
    if (!report) {
        return;
    }
    Hourglass busy(host);
    if (const int bye = byePlayerOfRound(t, round)) {
        report->uncountedLine(blanks(4) + rightAligned(bye, 4) + " " + playerName(t, bye) +
                              " ** BYE **  ");
        report->uncountedLine("");
        // Accounts for the two uncounted lines above. count() never makes a page due by itself;
        // that is checked at the next counted line.
        report->count(2);
    }
    const std::vector<long long> matchPoints = matchPointsByPlayer(t);
    const auto pointsOf = [&](int p) {
        return p > 0 && p < static_cast<int>(matchPoints.size()) ? matchPoints[p] : 0;
    };
    for (const int tableNo : programTables(t, round)) {
        const TableEntry& table = t.table(round, tableNo);
        // Without points, 4 blanks keep the column after player one, so player two stands in the
        // same place either way.
        report->line(rightAligned(tableNo, 3) + rightAligned(table.playerOne, 5) + " " +
                     nameFormat(playerName(t, table.playerOne)) +
                     (points ? rightAligned(pointsOf(table.playerOne), 4) : blanks(4)) +
                     rightAligned(table.playerTwo, 5) + " " +
                     nameFormat(playerName(t, table.playerTwo)) +
                     (points ? rightAligned(pointsOf(table.playerTwo), 3) : ""));
    }
    report->end();
}

void printProgramByPlayer(const Tournament& t, Host& host, int round) {
    auto report = PagedReport::start(
        host, t,
        {{"", roundTitle("by player", round), "",
          "    No Player                  Table Opponent                  No", ""}});
    if (!report) {
        return;
    }
    Hourglass busy(host);
    for (const RoundEntry& entry : roundEntriesByName(t, round, RoundKey::OpponentOnly)) {
        std::string line = " " + rightAligned(entry.playerNo, 6) +
                           nameFormat(playerName(t, entry.playerNo)) +
                           (entry.table ? rightAligned(entry.table, 5) : blanks(5));
        // The bye is a marker and not a player number, so it is tested before a name is looked up.
        if (entry.opponent == kByeOpponent) {
            line += "  ***  BYE  ***";
        } else {
            line += blanks(2) + nameFormat(playerName(t, entry.opponent)) +
                    rightAligned(entry.opponent, 6);
        }
        report->line(line);
    }
    report->end();
}

}  // namespace swissdraw
