/*
 * Prints the standings as fixed-width text, one line per active player. printStandings checks for
 * a completed round, builds the page heading, starts the report, then walks the positions from
 * listedStandings, the same list the standings grid uses. The scoring system decides both the
 * column heading and the figures after the match points, so columnHeading and the loop have to be
 * changed together.
 */
#include "reports/standings_print.h"

#include <cmath>

#include "reports/paged_report.h"
#include "reports/print_fields.h"
#include "reports/standings_view.h"

namespace swissdraw {
namespace {

// "000.00": at least three integer digits and two decimals.
std::string ratioField(double value) {
    // The width of 6 counts the decimal point: 7.5 becomes "007.50".
    return twoDecimals(value, 6);
}

// The column heading, each line after five blanks.
std::vector<std::string> columnHeading(const Tournament& t) {
    // Point conversion and Uk headings name their tiebreakers once this is true; the Points
    // heading is the same in every round.
    const bool lastRoundDone = t.roundsCompleted >= t.setup.rounds;
    std::vector<std::string> lines;
    switch (scoringSystem(t.setup)) {
        case ScoringSystem::Points:
            lines = {"Rank   No  Name                    Points Resistance"};
            break;
        case ScoringSystem::PointConversion:
            if (lastRoundDone) {
                lines = {"                                          <--Tiebreakers-->",
                         "                                          Match Duels  Duel",
                         "Rank   No  Name                    Points Ratio  Won  Ratio"};
                break;
            }
            lines = {"Rank   No  Name                    Points"};
            break;
        case ScoringSystem::Uk:
            if (lastRoundDone) {
                lines = {"                                          Match",
                         "Rank   No  Name                    Points Ratio"};
                break;
            }
            lines = {"Rank   No  Name                    Points"};
            break;
    }
    for (auto& line : lines) {
        line = blanks(5) + line;
    }
    return lines;
}

}  // namespace

bool printStandings(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded || t.roundsCompleted < 1) {
        host.plain({kNoRoundsCompleted});
        return false;
    }
    const std::string round = std::to_string(t.roundsCompleted);
    PageLayout layout;
    // The title says "Final" when the completed rounds equal the rounds set up. The differing
    // indents keep the longer title roughly centred.
    layout.headingBlock = {"",
                           t.roundsCompleted == t.setup.rounds
                               ? blanks(14) + "Final standings after round " + round
                               : blanks(20) + "Standings after round " + round,
                           ""};
    const std::vector<std::string> heading = columnHeading(t);
    layout.headingBlock.insert(layout.headingBlock.end(), heading.begin(), heading.end());
    layout.headingBlock.push_back("");
    // A heading of more than one line counts one line on every page.
    layout.firstPageCount = layout.laterPageCount = heading.size() > 1 ? 1 : 0;
    auto report = PagedReport::start(host, t, std::move(layout));
    // A cancelled printer dialog still returns true; false is kept for the refusal above, where a
    // message was shown.
    if (!report) {
        return true;
    }
    Hourglass busy(host);
    const bool points = scoringSystem(t.setup) == ScoringSystem::Points;
    for (const ListedStanding& listed : listedStandings(t)) {
        // position indexes the table and rank is what gets printed. They differ as soon as an
        // inactive player stands higher up.
        const StandingsRow& row = t.standings[listed.position];
        std::string line = blanks(5) + rightAligned(listed.rank, 3) +
                           rightAligned(row.playerNo, 6) + blanks(2) +
                           nameFormat(t.player(row.playerNo).name) +
                           rightAligned(std::llround(row.matchPoints), 5);
        // Points are rounded to whole numbers, halves away from zero, so 12.5 prints as 13.
        if (points) {
            line += rightAligned(std::llround(row.resistance), 9);
        } else {
            // Ratios are stored as fractions and printed as percentages: 0.6667 becomes "066.67".
            line += blanks(2) + ratioField(row.matchRatio * 100) +
                    rightAligned(std::llround(row.duelsWon), 4) + blanks(2) +
                    ratioField(row.duelRatio * 100);
        }
        report->line(line);
    }
    report->end();
    return true;
}

}  // namespace swissdraw
