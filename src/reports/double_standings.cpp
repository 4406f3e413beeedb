/*
 * Builds the combined standings of a double tournament twice over: as a grid for the window and as
 * fixed-width lines for the printer. Both walk c.ranked() in its order, count the rank themselves
 * and decode each player's packed key with readCombinedKey, while the figures of a single event
 * come from c.of. Point conversion decides the columns: match points, match ratio, duels and duel
 * ratio with it, points and resistance without it. Headings and cells are built in separate
 * places, so a changed column has to be changed in both. The grid and the printing do not repeat
 * the checks of openDoubleStandings.
 */
#include "reports/double_standings.h"

#include <cmath>
#include <cstdio>

#include "model/text.h"
#include "reports/paged_report.h"

namespace swissdraw {
namespace {

// Rounds to the nearest whole number, halves away from zero: 2.5 gives "3".
std::string whole(double value) {
    return std::to_string(std::llround(value));
}

std::string twoDecimals(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

// A ratio sum read from the key (x 100000) as a percentage with two decimals.
std::string keyRatio(long long scaled) {
    // The key holds 0.66667 as 66667; divided by 1000 that is 66.667, shown as "66.67".
    return twoDecimals(static_cast<double>(scaled) / 1000.0);
}

bool conversion(const Tournament& t) {
    return t.setup.pointConversion;
}

const std::string& nameOf(const Tournament& t, int player) {
    // The function returns a reference, so the empty name for a number outside 1 to playerCount
    // must outlive the call.
    static const std::string none;
    return player >= 1 && player <= t.playerCount() ? t.player(player).name : none;
}

}  // namespace

// The checks run from the general to the special and stop at the first that fails, so the user
// sees one message.
bool openDoubleStandings(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({"No active tournament loaded"});
        return false;
    }
    if (t.activeTournament != 2) {
        host.plain({"This is not the second tournament", "of a double tournament"});
        return false;
    }
    if (t.roundsCompleted == 0) {
        host.plain({"No rounds of the second tournament completed yet"});
        return false;
    }
    return true;
}

std::string doubleStandingsCaption(const Tournament& t, const std::string& time) {
    return "Combined standings for tournaments " + t.partnerCode + " and " + t.tournamentCode +
           " at " + time;
}

Grid doubleStandingsGrid(const Tournament& t, const CombinedTotals& c) {
    Grid grid;
    grid.fixedRows = 2;
    if (conversion(t)) {
        std::vector<std::string> top = {"Rank", "No.", "Name"};
        std::vector<std::string> second = {"", "", ""};
        // Three events by four headings make twelve columns, 15 with rank, number and name; the
        // cells below are pushed in this same order.
        for (const char* event : {"Event1", "Event2", "Total"}) {
            for (const char* heading : {"Points", "M-Ratio", "Duels", "D-Ratio"}) {
                top.push_back(event);
                second.push_back(heading);
            }
        }
        grid.rows = {top, second};
    } else {
        grid.rows = {
            {"Rank", "No.", "Name", "Event1", "Event1", "Event2", "Event2", "Total", "Total"},
            {"", "", "", "Points", "Resist", "Points", "Resist", "Points", "Resist"}};
    }
    int rank = 0;
    // The rank is the place in the list: players with equal keys still get successive ranks.
    for (const auto& item : c.ranked()) {
        const int p = item.playerNo;
        std::vector<std::string> cells = {std::to_string(++rank), std::to_string(p), nameOf(t, p)};
        const KeyTotals total = readCombinedKey(item.key, c.layout);
        if (conversion(t)) {
            // The ratios of the events are fractions, hence the factor 100 (0.5 gives "50.00");
            // those of the total come scaled from the key and go through keyRatio.
            for (CombinedSet set : {kFirstEvent, kSecondEvent}) {
                const TotalsValues& v = c.of(set, p);
                cells.push_back(whole(v[kMatchPoints]));
                cells.push_back(twoDecimals(v[kMatchRatio] * 100));
                cells.push_back(whole(v[kDuelsWon]));
                cells.push_back(twoDecimals(v[kDuelRatio] * 100));
            }
            cells.push_back(std::to_string(total.matchPoints));
            cells.push_back(keyRatio(total.matchRatio));
            cells.push_back(std::to_string(total.duelsWon));
            cells.push_back(keyRatio(total.duelRatio));
        } else {
            for (CombinedSet set : {kFirstEvent, kSecondEvent}) {
                cells.push_back(whole(c.of(set, p)[kMatchPoints]));
                cells.push_back(whole(c.of(set, p)[kResistance]));
            }
            cells.push_back(std::to_string(total.matchPoints));
            cells.push_back(std::to_string(total.resistance));
        }
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

std::vector<std::string> doubleStandingsPageTop(const Tournament& t) {
    std::vector<std::string> lines = {"",
                                      "      Total standings for tournaments " + t.partnerCode +
                                          " and " + t.tournamentCode + " after round " +
                                          std::to_string(t.roundsCompleted),
                                      ""};
    // With conversion the paper shows the totals alone, unlike the grid, which has the two events
    // as well.
    if (conversion(t)) {
        lines.push_back("Rank  No Name                     Total    Total    Total    Total");
        lines.push_back("                                 Points   M-Ratio   Duels   D-Ratio");
    } else {
        lines.push_back(
            "Rank  No Name                    Event1 Event1 Event2 Event2  Total  Total");
        lines.push_back(
            "                                 Points Resist Points Resist Points Resist");
    }
    lines.push_back("");
    return lines;
}

std::vector<std::string> doubleStandingsLines(const Tournament& t, const CombinedTotals& c) {
    std::vector<std::string> lines;
    int rank = 0;
    for (const auto& item : c.ranked()) {
        const int p = item.playerNo;
        // Rank in 3 characters, number in 5, a blank and the name: these widths have to agree with
        // the headings of doubleStandingsPageTop.
        std::string line =
            rightAlign(++rank, 3) + rightAlign(p, 5) + " " + nameFormat(nameOf(t, p));
        const KeyTotals total = readCombinedKey(item.key, c.layout);
        if (conversion(t)) {
            line += rightAlign(total.matchPoints, 5) + "     " + keyRatio(total.matchRatio) +
                    rightAlign(total.duelsWon, 7) + "     " + keyRatio(total.duelRatio);
        } else {
            const TotalsValues& first = c.of(kFirstEvent, p);
            const TotalsValues& second = c.of(kSecondEvent, p);
            line += rightAlign(std::llround(first[kMatchPoints]), 5) +
                    rightAlign(std::llround(first[kResistance]), 7) +
                    rightAlign(std::llround(second[kMatchPoints]), 7) +
                    rightAlign(std::llround(second[kResistance]), 7) +
                    rightAlign(total.matchPoints, 8) + rightAlign(total.resistance, 7);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool printDoubleStandings(const Tournament& t, Host& host, const CombinedTotals& c) {
    PageLayout layout;
    layout.headingBlock = doubleStandingsPageTop(t);
    auto report = PagedReport::start(host, t, std::move(layout));
    // A cancelled dialog leaves no report, so no line is built or printed.
    if (!report) {
        return false;
    }
    for (const auto& line : doubleStandingsLines(t, c)) {
        report->line(line);
    }
    report->end();
    return true;
}

}  // namespace swissdraw
