#include <algorithm>
#include <cmath>
#include <vector>

#include "standings/sort_keys.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

// The running totals of one calculation, indexed by player number.
struct Accumulators {
    explicit Accumulators(int players)
        : matchPoints(players + 1),
          byePoints(players + 1),
          matchesPlayed(players + 1),
          duelsPlayed(players + 1),
          matchesWon(players + 1),
          duelsWon(players + 1),
          matchRatio(players + 1),
          duelRatio(players + 1),
          resistance(players + 1) {}

    std::vector<double> matchPoints;
    std::vector<double> byePoints;
    std::vector<double> matchesPlayed;  // rounds with a real opponent
    std::vector<double> duelsPlayed;
    std::vector<double> matchesWon;
    std::vector<double> duelsWon;
    std::vector<double> matchRatio;
    std::vector<double> duelRatio;
    std::vector<double> resistance;
};

// The completed rounds the stored schedule can answer for.
int roundsToRead(const Tournament& t) {
    const int stored = static_cast<int>(t.schedule.size()) - 1;
    return std::clamp(t.roundsCompleted, 0, std::max(stored, 0));
}

// A player beyond the schedule's capacity reads as unpaired in every round.
ScheduleEntry entryOf(const Tournament& t, int round, int playerNo) {
    return playerNo <= t.playerCapacity() ? t.scheduleOf(round, playerNo) : ScheduleEntry{};
}

bool knownPlayer(const Tournament& t, int playerNo) {
    return playerNo >= 1 && playerNo <= t.playerCount();
}

void sumMatchPoints(const Tournament& t, int rounds, Accumulators& acc) {
    for (int p = 1; p <= t.playerCount(); ++p) {
        for (int r = 1; r <= rounds; ++r) {
            const ScheduleEntry e = entryOf(t, r, p);
            acc.matchPoints[p] += e.matchPointsAwarded;
            if (e.opponent == kByeOpponent) {
                acc.byePoints[p] += e.matchPointsAwarded;
            } else if (e.realOpponent()) {
                acc.matchesPlayed[p] += 1;
            }
        }
    }
}

// Resistance: the opponents' match points without their byes, each lifted to a full tournament
// when the opponent missed rounds, the sum lifted again for the player's own missed rounds.
// The sum, the factors and their products are single precision, which decides the rounding of
// sums that fall on a half (15 x 7 x 7/6 gives 122, not 123); only the rounding is double.
void addResistance(const Tournament& t, int rounds, Accumulators& acc) {
    const float allRounds = static_cast<float>(rounds);
    for (int i = 1; i <= t.playerCount(); ++i) {
        float sum = 0.0f;
        for (int r = 1; r <= rounds; ++r) {
            const ScheduleEntry e = entryOf(t, r, i);
            if (!e.realOpponent() || !knownPlayer(t, e.opponent)) {
                continue;
            }
            const int k = e.opponent;
            const int value =
                static_cast<int>(acc.matchPoints[k]) - static_cast<int>(acc.byePoints[k]);
            const int played = static_cast<int>(acc.matchesPlayed[k]);
            if (played == rounds) {
                sum += static_cast<float>(value);
            } else if (played > 0) {
                const float uplift = allRounds / static_cast<float>(played);
                const float lifted = static_cast<float>(value) * uplift;
                sum += lifted;
            }
        }
        const int own = static_cast<int>(acc.matchesPlayed[i]);
        float result = sum;
        if (own > 0 && own < rounds) {
            const float uplift = allRounds / static_cast<float>(own);
            result = sum * uplift;
        }
        acc.resistance[i] = std::floor(static_cast<double>(result) + 0.5);
    }
}

void countDuels(const Tournament& t, int rounds, Accumulators& acc) {
    const int tables = std::min(t.tablesInUseLimit(), t.tableCapacity());
    for (int r = 1; r <= rounds && r < static_cast<int>(t.matchProgram.size()); ++r) {
        for (int n = 1; n <= tables; ++n) {
            const TableEntry& e = t.table(r, n);
            if (!e.inUse() || !knownPlayer(t, e.playerOne) || !knownPlayer(t, e.playerTwo)) {
                continue;
            }
            const int a = e.duelsWonOne();
            const int b = e.duelsWonTwo();
            const int played = a + b + e.duelsDrawn;
            acc.duelsPlayed[e.playerOne] += played;
            acc.duelsPlayed[e.playerTwo] += played;
            acc.duelsWon[e.playerOne] += a;
            acc.duelsWon[e.playerTwo] += b;
            if (a > b) {
                acc.matchesWon[e.playerOne] += 1;
            } else if (b > a) {
                acc.matchesWon[e.playerTwo] += 1;
            }
        }
    }
}

// Each opponent's ratio is taken in single precision and added to the double sum; the player's
// own ratios are double. A bye adds nothing; an opponent met twice counts twice.
void addRatios(const Tournament& t, int rounds, Accumulators& acc) {
    for (int p = 1; p <= t.playerCount(); ++p) {
        for (int r = 1; r <= rounds; ++r) {
            const ScheduleEntry e = entryOf(t, r, p);
            if (!e.realOpponent() || !knownPlayer(t, e.opponent)) {
                continue;
            }
            const int o = e.opponent;
            if (acc.matchesPlayed[o] > 0) {
                const float ratio = static_cast<float>(acc.matchesWon[o]) /
                                    static_cast<float>(acc.matchesPlayed[o]);
                acc.matchRatio[p] += ratio;
            }
            if (acc.duelsPlayed[o] > 0) {
                const float ratio =
                    static_cast<float>(acc.duelsWon[o]) / static_cast<float>(acc.duelsPlayed[o]);
                acc.duelRatio[p] += ratio;
            }
        }
        if (acc.matchesPlayed[p] > 0) {
            acc.matchRatio[p] += acc.matchesWon[p] / acc.matchesPlayed[p];
        }
        if (acc.duelsPlayed[p] > 0) {
            acc.duelRatio[p] += acc.duelsWon[p] / acc.duelsPlayed[p];
        }
    }
}

enum class Ranking { Points, Conversion, MatchesWon };

// Every key of one ranking has the same width, so comparing the texts compares the values in
// order: match points, then each tiebreaker.
std::string sortKey(Ranking ranking, const Accumulators& acc, int p) {
    switch (ranking) {
        case Ranking::Points:
            return zeroPadded(acc.matchPoints[p], 3) + zeroPadded(acc.resistance[p], 4);
        case Ranking::Conversion:
            return zeroPadded(acc.matchPoints[p], 3) + ratioKey(acc.matchRatio[p]) +
                   zeroPadded(acc.duelsWon[p], 2) + ratioKey(acc.duelRatio[p]);
        case Ranking::MatchesWon:
            return zeroPadded(acc.matchesWon[p], 2);
    }
    return {};
}

StandingsRow rowOf(Ranking ranking, const Accumulators& acc, int p) {
    StandingsRow row;
    row.playerNo = p;
    switch (ranking) {
        case Ranking::Points:
            row.matchPoints = acc.matchPoints[p];
            row.resistance = acc.resistance[p];
            break;
        case Ranking::Conversion:
            row.matchPoints = acc.matchPoints[p];
            row.matchRatio = acc.matchRatio[p];
            row.duelsWon = acc.duelsWon[p];
            row.duelRatio = acc.duelRatio[p];
            break;
        case Ranking::MatchesWon:
            row.matchPoints = acc.matchesWon[p];
            break;
    }
    return row;
}

}  // namespace

void calculateStandings(Tournament& t, StandingsOrder order) {
    const int players = std::max(t.playerCount(), 0);
    const int rounds = roundsToRead(t);
    const bool conversion = scoringSystem(t.setup) != ScoringSystem::Points;
    // Matches won are counted only where duels are entered; the draw offers match-win pairing
    // only there.
    const Ranking ranking = !conversion                           ? Ranking::Points
                            : order == StandingsOrder::MatchesWon ? Ranking::MatchesWon
                                                                  : Ranking::Conversion;

    Accumulators acc(players);
    if (rounds > 0) {
        sumMatchPoints(t, rounds, acc);
        if (conversion) {
            countDuels(t, rounds, acc);
            addRatios(t, rounds, acc);
        } else {
            addResistance(t, rounds, acc);
        }
    }

    GenSort sorter;
    for (int p = 1; p <= players; ++p) {
        sorter.add(sortKey(ranking, acc, p), p);
    }
    t.standings.assign(players + 1, StandingsRow{});
    int position = 1;
    for (const GenSort::Item& item : sorter.descending()) {
        t.standings[position++] = rowOf(ranking, acc, item.playerNo);
    }
}

}  // namespace swissdraw
