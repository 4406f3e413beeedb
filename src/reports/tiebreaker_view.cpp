/*
 * Shows how a player's tiebreakers come about under point conversion. openTiebreakers guards the
 * utility, tiebreakerPlayer reads the typed number, and explainTiebreakers builds a grid with the
 * player, his opponents round by round and a line of sums. The figures are recomputed from
 * schedule and tables by playerFigures, not taken from the standings. figureRow rounds for
 * display, while the sums add up the unrounded ratios.
 */
#include "reports/tiebreaker_view.h"

#include "core/lifecycle.h"
#include "model/typed_number.h"
#include "reports/print_fields.h"

namespace swissdraw {
namespace {

constexpr int kColumns = 8;

// A ratio times 100 in the "fixed" format, or 0 when nothing was played.
std::string ratioCell(double ratio, int divisor) {
    return divisor == 0 ? "0" : twoDecimals(ratio * 100);
}

std::vector<std::string> figureRow(const Tournament& t, int player) {
    const PlayerFigures f = playerFigures(t, player);
    return {std::to_string(player),
            t.player(player).name,
            std::to_string(f.matchesPlayed),
            std::to_string(f.matchesWon),
            ratioCell(f.matchRatio(), f.matchesPlayed),
            std::to_string(f.duelsPlayed),
            std::to_string(f.duelsWon),
            ratioCell(f.duelRatio(), f.duelsPlayed)};
}

}  // namespace

PlayerFigures playerFigures(const Tournament& t, int player) {
    PlayerFigures f;
    // An unknown player gets all-zero figures instead of a lookup outside the schedule.
    if (player < 1 || player > t.playerCapacity()) {
        return f;
    }
    const int tables = std::min(t.tablesInUseLimit(), t.tableCapacity());
    for (int round = 1; round <= t.roundsCompleted; ++round) {
        const ScheduleEntry& own = t.scheduleOf(round, player);
        // Byes do not count as matches. The second test keeps the opponent's own schedule entry,
        // read below, within range.
        if (own.realOpponent() && own.opponent <= t.playerCapacity()) {
            ++f.matchesPlayed;
            // A win means more match points than the opponent in the same round; equal points
            // count as played but not won.
            if (own.matchPointsAwarded > t.scheduleOf(round, own.opponent).matchPointsAwarded) {
                ++f.matchesWon;
            }
        }
        for (int table = 1; table <= tables; ++table) {
            const TableEntry& e = t.table(round, table);
            // The player may sit on either side of the table, and the side decides which result is
            // his.
            const bool first = e.playerOne == player;
            // Tables without the player add nothing, nor do those carrying the zero-zero marker,
            // whose value must not be summed as duels.
            if ((!first && e.playerTwo != player) || e.playerOneResult == kZeroZeroMarker) {
                continue;
            }
            // Drawn duels count as played, so they lower the ratio. A player in the second seat
            // with results 1 and 2 and one draw gets 4 played and 2 won.
            f.duelsPlayed += e.playerOneResult + e.playerTwoResult + e.duelsDrawn;
            f.duelsWon += first ? e.playerOneResult : e.playerTwoResult;
        }
    }
    return f;
}

bool openTiebreakers(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return false;
    }
    if (t.setup.pointConversion != 1) {
        host.beep();
        host.plain({"This utility is for point conversion systems only", "",
                    "Please see the ReadMe (Breaking Ties) for an explanation",
                    "of how resistance points are calculated."});
        return false;
    }
    return true;
}

std::vector<std::string> tiebreakerExplanation() {
    return {
        "This utility shows the calculation of point conversion "
        "tiebreakers for a specific player.",
        "",
        "The match (win) ratio is number of matches won divided by number of matches played. "
        "The match (win) ratio tiebreaker is the sum of the player's MWR and that of his "
        "opponents. ",
        "",
        "The duels tiebreaker is number of duels won by the player.",
        "",
        "The duel (win) ratio is number of duels won divided by number of duels played. "
        "The duel (win) ratio tiebreaker is the sum of the player's DWR and that of his "
        "opponents.",
        "",
        "Please enter player number and press Enter."};
}

// Zero can stand for an unusable entry because player numbers start at 1.
int tiebreakerPlayer(const Tournament& t, const std::string& typed) {
    return wholeInRange(typed, 1, t.playerCount()).value_or(0);
}

std::optional<Grid> explainTiebreakers(const Tournament& t, Host& host, const std::string& typed) {
    const int player = tiebreakerPlayer(t, typed);
    // An unusable number gives no grid and no message; an inactive player gets both a beep and a
    // message.
    if (player == 0) {
        return std::nullopt;
    }
    if (!t.player(player).active()) {
        host.beep();
        host.plain({kPlayerNotActive});
        return std::nullopt;
    }
    Grid grid;
    grid.fixedRows = 2;
    grid.rows.push_back({"", "", "Matches", "Matches", "Match", "Duels", "Duels", "Duel"});
    grid.rows.push_back({"No.", "Name", "Played", "Won", "Ratio", "Played", "Won", "Ratio"});
    grid.rows.push_back(figureRow(t, player));
    const PlayerFigures own = playerFigures(t, player);
    // The sums start with the player's own ratios, and the loop adds those of each opponent.
    double matchRatios = own.matchRatio();
    double duelRatios = own.duelRatio();
    for (int round = 1; round <= t.roundsCompleted && player <= t.playerCapacity(); ++round) {
        const int opponent = t.scheduleOf(round, player).opponent;
        // A bye, or a round the player was not paired in, gives no row.
        if (!t.scheduleOf(round, player).realOpponent() || opponent > t.playerCount()) {
            continue;
        }
        // There is one row per round, so an opponent met twice is listed twice and counts twice in
        // the sums.
        grid.rows.push_back(figureRow(t, opponent));
        const PlayerFigures theirs = playerFigures(t, opponent);
        matchRatios += theirs.matchRatio();
        duelRatios += theirs.duelRatio();
    }
    // An empty row sets the sums apart from the figures they come from.
    grid.rows.push_back(std::vector<std::string>(kColumns));
    std::vector<std::string> sums(kColumns);
    sums[0] = std::to_string(player);
    sums[1] = "** Tiebreakers ** ";
    // A sum of ratios can pass 100: 0.75 for the player with opponents at 0.50 and 0.60 shows as
    // 185.00.
    sums[4] = twoDecimals(matchRatios * 100);
    // Duels won is the player's own count; opponents add nothing to it.
    sums[6] = std::to_string(own.duelsWon);
    sums[7] = twoDecimals(duelRatios * 100);
    grid.rows.push_back(std::move(sums));
    return grid;
}

}  // namespace swissdraw
