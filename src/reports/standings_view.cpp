/*
 * Turns the standings table into the rows of a grid. listedStandings picks the positions to show
 * and ranks them, and standingsGrid formats each one with either the resistance or the three
 * tiebreaker figures, depending on point conversion. Nothing is sorted here: the order is that of
 * t.standings.
 */
#include "reports/standings_view.h"

#include <cmath>

#include "reports/print_fields.h"

namespace swissdraw {
namespace {

// "###": no leading zeros, zero shows as nothing.
std::string hashFormat(double value) {
    // Rounding comes before the zero test, so 0.4 also shows as nothing.
    const long long whole = std::llround(value);
    return whole == 0 ? "" : std::to_string(whole);
}

std::string plainNumber(double value) {
    return std::to_string(std::llround(value));
}

}  // namespace

std::vector<ListedStanding> listedStandings(const Tournament& t) {
    std::vector<ListedStanding> listed;
    // Position 0 is skipped because places in the table count from 1.
    for (int pos = 1; pos < static_cast<int>(t.standings.size()); ++pos) {
        const StandingsRow& row = t.standings[pos];
        // The range tests must come before the lookup of the player; rows that name no enrolled
        // player are passed over.
        if (row.playerNo <= 0 || row.playerNo > t.playerCount() ||
            !t.player(row.playerNo).active()) {
            continue;
        }
        // Rank is the number listed so far plus one: with position 2 inactive, positions 1 and 3
        // get ranks 1 and 2.
        listed.push_back({pos, static_cast<int>(listed.size()) + 1});
    }
    return listed;
}

std::string standingsCaption(const Tournament& t, const std::string& time) {
    return "Standings after round " + std::to_string(t.roundsCompleted) + " at " + time;
}

Grid standingsGrid(const Tournament& t) {
    Grid grid;
    const bool conversion = t.setup.pointConversion;
    if (conversion) {
        // Point conversion has a two-line heading, and fixedRows must match the header rows pushed
        // here.
        grid.fixedRows = 2;
        grid.rows.push_back({"", "", "", "", "Match", "Duels", "Duel"});
        grid.rows.push_back({"Rank", "No.", "Name", "Points", "Ratio", "Won", "Ratio"});
    } else {
        grid.rows.push_back({"Rank", "No.", "Name", "Points", "Resist"});
    }
    for (const ListedStanding& listed : listedStandings(t)) {
        const StandingsRow& row = t.standings[listed.position];
        std::vector<std::string> cells = {std::to_string(listed.rank), std::to_string(row.playerNo),
                                          t.player(row.playerNo).name,
                                          plainNumber(row.matchPoints)};
        if (conversion) {
            cells.push_back(twoDecimals(row.matchRatio * 100));
            cells.push_back(plainNumber(row.duelsWon));
            cells.push_back(twoDecimals(row.duelRatio * 100));
        } else {
            cells.push_back(hashFormat(row.resistance));
        }
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

}  // namespace swissdraw
