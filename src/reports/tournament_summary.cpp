/*
 * Builds the tournament summary as a list of text lines and delivers it in two forms, list items
 * for the screen and pages for the printer. Both entry points check the tournament and recalculate
 * the standings first, because the top-eight table is read straight from t.standings. One shared
 * routine then assembles the lines in order: playoff result, top eight, pairing note, byes,
 * drop-outs and counts. An unfinished tournament can be viewed, without the playoff section, but
 * not printed.
 */
#include "reports/tournament_summary.h"

#include <optional>

#include "core/lifecycle.h"
#include "model/csv_writer.h"
#include "model/round_lookup.h"
#include "reports/match_outcomes.h"
#include "reports/paged_report.h"
#include "reports/print_fields.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

// Facts on one of the first eight positions. A playerNo of 0 stands for a position that the
// standings do not fill.
struct TopEightRow {
    int playerNo = 0;
    bool metLeader = false;
    int topEightOpponents = 0;
    bool hadBye = false;
};

// Positions count from 1 and are used directly as index, so element 0 of the standings is not a
// position. Beyond the end the answer is 0, no player.
int positionPlayer(const Tournament& t, int position) {
    return position < static_cast<int>(t.standings.size()) ? t.standings[position].playerNo : 0;
}

// Bounds are tested before the schedule is read. A round or player outside it gives 0, while a bye
// comes back as kByeOpponent, so callers must tell three cases apart.
int opponentIn(const Tournament& t, int round, int playerNo) {
    if (round < 1 || round >= static_cast<int>(t.schedule.size()) || playerNo < 1 ||
        playerNo > t.playerCapacity()) {
        return 0;
    }
    return t.scheduleOf(round, playerNo).opponent;
}

// Returns eight rows whatever the number of players, so that row k - 1 belongs to position k. The
// player numbers are collected first because each row is compared with all eight of them.
std::vector<TopEightRow> topEight(const Tournament& t) {
    std::vector<int> topPlayers;
    for (int k = 1; k <= 8; ++k) {
        topPlayers.push_back(positionPlayer(t, k));
    }
    std::vector<TopEightRow> rows;
    for (int k = 1; k <= 8; ++k) {
        TopEightRow row;
        row.playerNo = topPlayers[k - 1];
        // Only completed rounds count, and an unfilled position skips the loop and keeps its
        // default values.
        for (int round = 1; round <= t.roundsCompleted && row.playerNo > 0; ++round) {
            const int opponent = opponentIn(t, round, row.playerNo);
            if (opponent == kByeOpponent) {
                row.hadBye = true;
                continue;
            }
            // The test for a positive number keeps a missing opponent (0) from matching an
            // unfilled position, which is also 0 in topPlayers.
            if (opponent > 0 && opponent == topPlayers[0]) {
                row.metLeader = true;
            }
            for (int top : topPlayers) {
                if (opponent > 0 && opponent == top) {
                    // Counts meetings, not different opponents: with player 5 in the top eight,
                    // opponents 5, 12 and 5 over three rounds give 2. The break limits a round to
                    // one count.
                    ++row.topEightOpponents;
                    break;
                }
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::string number(double value) {
    return formatReal(value);
}

// "Round NN: PPP Name".
std::string roundPlayerLine(const Tournament& t, int round, int playerNo) {
    return "Round " + rightAligned(round, 2) + ": " + rightAligned(playerNo, 3) + " " +
           playerName(t, playerNo);
}

// The summary's lines after its title; "" is an empty line. `playerSummaryAt` receives the index
// of the line before which the print checks for room for the player summary.
struct SummaryBody {
    std::vector<std::string> lines;
    size_t playerSummaryAt = 0;
};

// Reads the last column of the bracket: rows 1 and 2 are the final, rows 3 and 4 the match for
// third place. The section ends early while the final has no winner.
void addPlayoffSection(SummaryBody& body, const Tournament& t, const PlayoffBracket& b,
                       bool forPrint) {
    auto& out = body.lines;
    const int c = b.rounds();
    const auto name = [&](int row) { return playerName(t, b.at(row, playerColumn(c))); };
    const auto result = [&](int row) { return b.at(row, resultColumn(c)); };
    out.insert(out.end(), {"Final result:", "=============", ""});
    const int top = result(1), bottom = result(2);
    // Equal figures, such as 0 and 0 before the final is entered, mean that there is no winner to
    // name. The printed line then starts with the "Winner" label, the viewed one does not.
    if (top == bottom) {
        out.push_back(std::string(forPrint ? "Winner     " : "") +
                      "Single-elimination not completed.");
        out.push_back("");
        return;
    }
    // The higher figure wins and is written first: 1 in row 1 and 2 in row 2 names the player of
    // row 2, "won 2-1".
    if (bottom < top) {
        out.push_back("Winner     " + name(1) + " (won " + std::to_string(top) + "-" +
                      std::to_string(bottom) + ")");
        out.push_back("Runner-up  " + name(2));
    } else {
        out.push_back("Winner     " + name(2) + " (won " + std::to_string(bottom) + "-" +
                      std::to_string(top) + ")");
        out.push_back("Runner-up: " + name(1));
    }
    const int third = result(3), fourth = result(4);
    // With 0 in both rows nothing is said about third place.
    if (third > 0 || fourth > 0) {
        // A 9 in both rows stands for a match that was not played, and both players are listed as
        // third. A single 9 or two equal figures print no places at all.
        if (third == 9 && fourth == 9) {
            out.push_back("3rd place  " + name(3) + " (not played)");
            out.push_back("3rd place  " + name(4) + " (not played)");
        } else if (third != 9 && fourth != 9 && third != fourth) {
            const bool upperThird = fourth < third;
            out.push_back("3rd place  " + name(upperThird ? 3 : 4) + " (won " +
                          std::to_string(std::max(third, fourth)) + "-" +
                          std::to_string(std::min(third, fourth)) + ")");
            out.push_back("4th place  " + name(upperThird ? 4 : 3));
        }
    }
    out.insert(out.end(), {"",
                           "The final rounds was a single-elimination with " +
                               std::to_string(b.size) + " players.",
                           ""});
}

// Expects freshly calculated standings. `provisory` leaves out the playoff, and `forPrint` changes
// nothing but the wording of an unfinished final.
SummaryBody summaryBody(const Tournament& t, Host& host, bool provisory, bool forPrint) {
    SummaryBody body;
    auto& out = body.lines;
    // True for UK scoring as well as point conversion, so both get the ratio columns. Points
    // tournaments show the resistance instead.
    const bool conversion = scoringSystem(t.setup) != ScoringSystem::Points;
    out.push_back(blanks(conversion ? 10 : 15) +
                  "Number of Swiss rounds completed: " + std::to_string(t.roundsCompleted));
    out.push_back("");
    if (!provisory) {
        // Without a bracket from readPlayoffForReports the summary simply goes on with the Swiss
        // part.
        if (const auto bracket = readPlayoffForReports(t, host)) {
            addPlayoffSection(body, t, *bracket, forPrint);
        }
    }
    out.insert(out.end(), {"Swiss-Draw Top 8:", "================="});
    if (conversion) {
        out.insert(out.end(),
                   {"                                      <--Tiebreakers-->",
                    "                                      Match Duels  Duel <Opponents>",
                    "   No  Name                    Points Ratio  Won  Ratio No.1 Top-8 Bye"});
    } else {
        out.insert(out.end(), {"                                                 <Opponents>",
                               "   No  Name                    Points Resistance No.1 Top-8 Bye"});
    }
    out.push_back("");
    const auto rows = topEight(t);
    for (int k = 1; k <= 8; ++k) {
        const TopEightRow& row = rows[k - 1];
        // Unfilled positions and inactive players are left out without renumbering: if the player
        // in position 3 is inactive, the lines run 1, 2, 4.
        if (row.playerNo <= 0 || row.playerNo > t.playerCount() ||
            !t.player(row.playerNo).active()) {
            continue;
        }
        // Index k exists here, since positionPlayer returns a positive number only for a position
        // inside the standings.
        const StandingsRow& s = t.standings[k];
        std::string line = std::to_string(k) + rightAligned(row.playerNo, 4) + blanks(2) +
                           nameFormat(t.player(row.playerNo).name) +
                           rightAligned(number(s.matchPoints), 5);
        if (conversion) {
            // Ratios are held as fractions and shown as percentages, so 0.75 is passed on as 75.
            line += blanks(2) + twoDecimals(s.matchRatio * 100, 6) +
                    rightAligned(number(s.duelsWon), 4) + blanks(2) +
                    twoDecimals(s.duelRatio * 100, 6);
        } else {
            line += rightAligned(number(s.resistance), 9) + blanks(4);
        }
        // The leader cannot have met himself, so the first position gets a dash instead of Yes or
        // No.
        line += k == 1 ? "  -  " : row.metLeader ? "  Yes" : "  No ";
        line += rightAligned(row.topEightOpponents, 4);
        line += row.hadBye ? "   Yes" : "   No";
        out.push_back(line);
    }
    out.push_back("");
    out.push_back(t.setup.orderedPairingCount == 0
                      ? "Ordered pairing was not used."
                      : "Ordered pairing was used " + std::to_string(t.setup.orderedPairingCount) +
                            " time(s).");

    out.insert(out.end(), {"", "Byes:", "=====", ""});
    // The size is noted after the heading, so that an unchanged size after the loops means no bye
    // was found and "None" is written.
    const size_t byesStart = out.size();
    // Byes are listed by player and then by round, the drop-outs below by round and then by
    // player.
    for (int p = 1; p <= t.playerCount(); ++p) {
        for (int round = 1; round <= t.roundsCompleted; ++round) {
            if (opponentIn(t, round, p) == kByeOpponent) {
                out.push_back(roundPlayerLine(t, round, p));
            }
        }
    }
    if (out.size() == byesStart) {
        out.push_back("None");
    }
    out.insert(out.end(), {"", "Drop-outs:", "==========", ""});
    const size_t dropsStart = out.size();
    for (int round = 1; round <= t.roundsCompleted; ++round) {
        for (int p = 1; p <= t.playerCount(); ++p) {
            // A status equal to a round number marks a drop-out in that round; other status values
            // match no completed round and are not listed.
            if (t.player(p).status == round) {
                out.push_back(roundPlayerLine(t, round, p));
            }
        }
    }
    if (out.size() == dropsStart) {
        out.push_back("None");
    }
    // Points at the empty line before the heading, so a page break made there takes the whole
    // block along.
    body.playerSummaryAt = out.size();
    out.insert(out.end(), {"", "Player Summary:", "===============", ""});
    out.push_back("Enrolled              " + rightAligned(t.playerCount(), 3));
    out.push_back("Deleted               " + rightAligned(t.setup.deletedCount, 3));
    out.push_back("Drop-outs             " + rightAligned(t.setup.droppedCount, 3));
    out.push_back("Played the last round " + rightAligned(t.activeCount, 3));
    return body;
}

std::string summaryTitle(const Tournament& t) {
    return t.setup.sanctioned ? blanks(10) + "Tournament Summary for Event " + t.setup.eventId
                              : blanks(15) + "Tournament Summary";
}

bool enoughActivePlayers(const Tournament& t, Host& host) {
    // Seven active players are refused and eight accepted, in line with a table of eight
    // positions.
    if (t.activeCount <= 7) {
        host.beep();
        host.plain({kLessThanEightActive});
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> viewTournamentSummary(Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return std::nullopt;
    }
    const bool provisory = t.roundsCompleted < t.setup.rounds;
    // The notice does not stop the view; it goes on with the rounds completed so far.
    if (provisory) {
        host.ask({"According to your Setup the", "tournament is not completed yet."}, Buttons::Ok,
                 Icon::Information, "Provisory Tournament Summary");
    }
    if (!enoughActivePlayers(t, host)) {
        return std::nullopt;
    }
    Hourglass busy(host);
    // Must come before summaryBody, which reads the positions and tiebreakers from the standings.
    calculateStandings(t);
    std::vector<std::string> items = {" ", summaryTitle(t), " ", " "};
    for (const auto& line : summaryBody(t, host, provisory, false).lines) {
        items.push_back(line.empty() ? " " : line);
    }
    items.push_back(" ");
    return items;
}

bool printTournamentSummary(Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return false;
    }
    // Unlike the view, printing stops here, which is why the body below can be built with
    // `provisory` false.
    if (t.roundsCompleted < t.setup.rounds) {
        host.beep();
        host.ask({"According to your Setup the", "tournament is not completed yet"}, Buttons::Ok,
                 Icon::Information, "Tournament not completed");
        return false;
    }
    if (!enoughActivePlayers(t, host)) {
        return false;
    }
    calculateStandings(t);
    PageLayout layout;
    layout.headingBlock = {"", summaryTitle(t), ""};
    auto report = PagedReport::start(host, t, std::move(layout));
    // No report means that printing was not started, and nothing has been written yet.
    if (!report) {
        return false;
    }
    report->line("");
    const SummaryBody body = summaryBody(t, host, false, true);
    for (size_t i = 0; i < body.lines.size(); ++i) {
        // The break is decided before the block's first line goes out. With 60 lines a page, a
        // count of 54 starts a new page and 53 does not.
        if (i == body.playerSummaryAt && report->lineCount() > t.pageLines - 7) {
            report->newPage();
        }
        report->line(body.lines[i]);
    }
    report->end();
    return true;
}

}  // namespace swissdraw
