/*
 * Recounts the standings in two stages: a tally per player from the schedule and, with converted
 * or UK scoring, from the tables, then the tiebreakers and key. The tallies must be complete
 * before the second stage, because a player's tiebreakers read those of the opponents. The setup
 * decides between resistance and the two ratios, and the values of the system not in use stay 0.
 * Players without a single round still get an entry, so callers can index the result by player
 * number.
 */
#include "check/standings_recount.h"

#include <cmath>
#include <cstdio>

namespace swissdraw::check {
namespace {

// The marker for a zero-zero result is no duel count and must not enter the sums.
int duels(int stored) {
    return stored == kZeroZeroMarker ? 0 : stored;
}

bool realOpponent(int opponent) {
    return opponent != 0 && opponent != kByeOpponent;
}

// Pads with zeros, 7 at width 3 giving 007, so that keys compared as text order like numbers. The
// width is a minimum: a longer value is not cut.
std::string digits(long long value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
    return buffer;
}

// A ratio as "00.000": rounded to three decimals, two integer digits.
std::string ratioDigits(double value) {
    // The width of six includes the point: 1.5 gives 01.500.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%06.3f", value);
    return buffer;
}

// Running sums of one player. The bye points are contained in matchPoints as well; the match and
// duel counts are filled only with converted or UK scoring.
struct Tally {
    double matchPoints = 0;
    int byePoints = 0;
    int met = 0;  // rounds with a real opponent
    int matchesPlayed = 0, duelsPlayed = 0, matchesWon = 0, duelsWon = 0;
};

}  // namespace

std::vector<RecountedStanding> recountStandings(const CheckedFiles& f, int rounds,
                                                bool byMatchesWon) {
    const int players = f.playerCount();
    // Index 0 of the schedule stands for no round, so the size less one is the last round
    // available.
    const int lastRound = std::min(rounds, static_cast<int>(f.schedule.size()) - 1);
    std::vector<Tally> tally(players + 1);
    for (int r = 1; r <= lastRound; ++r) {
        for (int p = 1; p <= players; ++p) {
            const ScheduleEntry& e = f.schedule[r][p];
            tally[p].matchPoints += e.matchPointsAwarded;
            if (e.opponent == kByeOpponent) {
                tally[p].byePoints += e.matchPointsAwarded;
            } else if (realOpponent(e.opponent)) {
                ++tally[p].met;
            }
        }
    }
    const bool conversion = f.setup.pointConversion || f.setup.ukScoring;
    if (conversion) {
        for (int r = 1; r <= lastRound; ++r) {
            for (int table = 1; table <= f.lastTable(); ++table) {
                const TableEntry& e = f.matchProgram[r][table];
                if (e.tableNumber <= 0 || e.playerOne <= 0 || e.playerTwo <= 0) {
                    continue;
                }
                const int a = duels(e.playerOneResult), b = duels(e.playerTwoResult);
                // Both players are charged with every duel of the table: 2-1 with one drawn gives
                // each 4 played, with 2 and 1 won.
                for (int p : {e.playerOne, e.playerTwo}) {
                    tally[p].duelsPlayed += a + b + e.duelsDrawn;
                }
                tally[e.playerOne].duelsWon += a;
                tally[e.playerTwo].duelsWon += b;
                // Equal duels give neither player a win, yet the match still counts as played
                // through met.
                if (a > b) {
                    ++tally[e.playerOne].matchesWon;
                } else if (b > a) {
                    ++tally[e.playerTwo].matchesWon;
                }
            }
        }
        for (int p = 1; p <= players; ++p) {
            tally[p].matchesPlayed = tally[p].met;
        }
    }

    std::vector<RecountedStanding> out(players + 1);
    for (int p = 1; p <= players; ++p) {
        RecountedStanding& s = out[p];
        const Tally& own = tally[p];
        s.matchPoints = own.matchPoints;
        s.matchesWon = own.matchesWon;
        if (!conversion) {
            // Resistance: the opponents' points without their byes, lifted for missed rounds, in
            // single precision as the ranking has always counted it.
            float sum = 0;
            for (int r = 1; r <= lastRound; ++r) {
                const int k = f.schedule[r][p].opponent;
                // The number indexes the tally, so one above the player count is passed over.
                if (!realOpponent(k) || k > players) {
                    continue;
                }
                // The points lose their fraction before the byes come off.
                const float value = static_cast<float>(
                    static_cast<long long>(tally[k].matchPoints) - tally[k].byePoints);
                const int l = tally[k].met;
                // An opponent who missed rounds is scaled up: 6 points from 2 of 3 rounds count as
                // 9. One with no real opponent at all adds nothing.
                if (l == lastRound) {
                    sum += value;
                } else if (l > 0) {
                    sum += value * (static_cast<float>(lastRound) / static_cast<float>(l));
                }
            }
            float result = sum;
            // The player's own missed rounds lift the sum the same way: 12 over 2 of 3 rounds
            // becomes 18.
            if (own.met > 0 && own.met < lastRound) {
                result = sum * (static_cast<float>(lastRound) / static_cast<float>(own.met));
            }
            // Rounds halves up, 10.5 to 11.
            s.resistance = std::floor(static_cast<double>(result) + 0.5);
        } else {
            for (int r = 1; r <= lastRound; ++r) {
                const int o = f.schedule[r][p].opponent;
                if (!realOpponent(o) || o > players) {
                    continue;
                }
                const Tally& opp = tally[o];
                if (opp.matchesPlayed > 0) {
                    // Ratios are summed, not averaged, and the player's own joins below: opponents
                    // at 1 of 2 and 2 of 2 with an own 1 of 2 give 2.0.
                    s.matchRatio +=
                        static_cast<float>(opp.matchesWon) / static_cast<float>(opp.matchesPlayed);
                }
                if (opp.duelsPlayed > 0) {
                    s.duelRatio +=
                        static_cast<float>(opp.duelsWon) / static_cast<float>(opp.duelsPlayed);
                }
            }
            if (own.matchesPlayed > 0) {
                s.matchRatio += static_cast<double>(own.matchesWon) / own.matchesPlayed;
            }
            if (own.duelsPlayed > 0) {
                s.duelRatio += static_cast<double>(own.duelsWon) / own.duelsPlayed;
            }
            s.duelsWon = own.duelsWon;
        }
        if (byMatchesWon) {
            s.key = digits(conversion ? own.matchesWon : 0, 2);
        } else if (!conversion) {
            // 12 points with resistance 30 give 0120030.
            s.key = digits(static_cast<long long>(s.matchPoints), 3) +
                    digits(static_cast<long long>(s.resistance), 4);
        } else {
            // 9 points, match ratio 1.5, 4 duels and duel ratio 1.25 give 00901.5000401.250.
            s.key = digits(static_cast<long long>(s.matchPoints), 3) + ratioDigits(s.matchRatio) +
                    digits(static_cast<long long>(s.duelsWon), 2) + ratioDigits(s.duelRatio);
        }
    }
    return out;
}

}  // namespace swissdraw::check
