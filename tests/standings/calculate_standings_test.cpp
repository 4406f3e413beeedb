#include <gtest/gtest.h>

#include <vector>

#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

Tournament withPlayers(int players, int roundsCompleted) {
    Tournament t;
    t.players.resize(players + 1);
    for (int p = 1; p <= players; ++p) {
        t.players[p].number = p;
    }
    sizeRoundTablesToPlayers(t);
    t.roundsCompleted = roundsCompleted;
    return t;
}

// One player's schedule from round 1 on: opponent (999 bye, 0 unpaired) and points.
void plays(Tournament& t, int playerNo, const std::vector<ScheduleEntry>& rounds) {
    for (size_t r = 0; r < rounds.size(); ++r) {
        t.scheduleOf(static_cast<int>(r) + 1, playerNo) = rounds[r];
    }
}

std::vector<int> order(const Tournament& t) {
    std::vector<int> out;
    for (int pos = 1; pos < static_cast<int>(t.standings.size()); ++pos) {
        out.push_back(t.standings[pos].playerNo);
    }
    return out;
}

const StandingsRow& rowOf(const Tournament& t, int playerNo) {
    for (const StandingsRow& row : t.standings) {
        if (row.playerNo == playerNo) {
            return row;
        }
    }
    static const StandingsRow missing;
    ADD_FAILURE() << "player " << playerNo << " not in the standings";
    return missing;
}

constexpr int kBye = kByeOpponent;

TEST(Resistance, OpponentsByeSubtractedAndLiftedOwnByeLiftedToo) {
    // Four rounds. Player 2 has 9 match points, 3 of them from a bye, and three real opponents:
    // he contributes 6 x 4/3 = 8. Player 3 played every round for 7 points.
    Tournament t = withPlayers(6, 4);
    plays(t, 1, {{kBye, 3}, {2, 0}, {3, 0}, {4, 0}});
    plays(t, 2, {{5, 3}, {1, 3}, {kBye, 3}, {5, 0}});
    plays(t, 3, {{6, 3}, {5, 3}, {1, 1}, {6, 0}});
    plays(t, 4, {{6, 0}, {6, 0}, {6, 0}, {1, 0}});
    plays(t, 5, {{2, 0}, {3, 0}, {6, 0}, {2, 0}});
    plays(t, 6, {{3, 0}, {4, 0}, {5, 0}, {3, 0}});
    calculateStandings(t);
    // Player 1: (8 + 7 + 0) x 4/3 = 20. Player 5 met player 2 twice: (8 + 8 + 7 + 0) = 23.
    EXPECT_EQ(rowOf(t, 1).resistance, 20);
    EXPECT_EQ(rowOf(t, 5).resistance, 23);
    EXPECT_EQ(rowOf(t, 1).matchPoints, 3);
    EXPECT_EQ(rowOf(t, 2).matchPoints, 9);
    EXPECT_EQ(rowOf(t, 1).matchRatio, 0);
    EXPECT_EQ(order(t), (std::vector<int>{2, 3, 1, 5, 6, 4}));
}

struct Uplift {
    int rounds;          // R
    int opponentPlayed;  // l: rounds the opponent had a real opponent
    int ownPlayed;       // j: rounds the player had a real opponent
    int opponentValue;   // the opponent's match points, no byes among them
    int resistance;
};

void PrintTo(const Uplift& u, std::ostream* os) {
    *os << "R " << u.rounds << " l " << u.opponentPlayed << " j " << u.ownPlayed << " value "
        << u.opponentValue;
}

class ResistanceUplift : public testing::TestWithParam<Uplift> {};

TEST_P(ResistanceUplift, SinglePrecisionStepsThenHalvesUp) {
    const Uplift& u = GetParam();
    Tournament t = withPlayers(3, u.rounds);
    // Player 1 meets player 2 in round 1, then the pointless player 3, then nobody.
    std::vector<ScheduleEntry> one(u.rounds), two(u.rounds), three(u.rounds);
    for (int r = 0; r < u.rounds; ++r) {
        one[r] = r == 0            ? ScheduleEntry{2, 0}
                 : r < u.ownPlayed ? ScheduleEntry{3, 0}
                                   : ScheduleEntry{};
        two[r] = r == 0                 ? ScheduleEntry{1, u.opponentValue}
                 : r < u.opponentPlayed ? ScheduleEntry{3, 0}
                                        : ScheduleEntry{};
        three[r] = {1, 0};
    }
    plays(t, 1, one);
    plays(t, 2, two);
    plays(t, 3, three);
    calculateStandings(t);
    EXPECT_EQ(rowOf(t, 1).resistance, u.resistance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResistanceUplift,
    testing::Values(Uplift{4, 4, 4, 6, 6},
                    // An opponent who dropped out after round 2 of 4: x 4/2.
                    Uplift{4, 2, 4, 6, 12},
                    // 5 x 3/2 = 7.5: halves go up.
                    Uplift{3, 3, 2, 5, 8},
                    // 15 x 7 x 7/6 is 122.5 exactly, but 122.49999 in single precision.
                    Uplift{7, 1, 6, 15, 122},
                    // 25 x 7/2 x 7/5 is 122.49999999999999 in double, 122.5 in single.
                    Uplift{7, 2, 5, 25, 123}));

TEST(Standings, PointSystemRanksByPointsThenResistanceTiesByNumber) {
    Tournament t = withPlayers(4, 1);
    t.table(1, 1) = {1, 1, 2, 0, 0, 0};
    t.table(1, 2) = {2, 3, 4, 0, 0, 0};
    scoreMatch(t, 1, 1, 3, 3, 0);
    scoreMatch(t, 1, 2, 0, 6, 0);
    t.players[4].status = kDeletedStatus;
    calculateStandings(t);
    // 4: 6 points, resistance 0; 1 and 2: 3 points, resistance 3 each; 3: 0 points, resistance 6.
    EXPECT_EQ(order(t), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(rowOf(t, 3).resistance, 6);
    EXPECT_EQ(rowOf(t, 1).resistance, 3);
}

TEST(Standings, OnlyCompletedRoundsAreRead) {
    Tournament t = withPlayers(2, 1);
    plays(t, 1, {{2, 3}, {2, 0}});
    plays(t, 2, {{1, 0}, {2, 9}});
    calculateStandings(t);
    EXPECT_EQ(rowOf(t, 1).matchPoints, 3);
    EXPECT_EQ(rowOf(t, 2).matchPoints, 0);
    EXPECT_EQ(order(t), (std::vector<int>{1, 2}));
}

TEST(Standings, NoCompletedRoundListsEveryPlayerInAscendingNumber) {
    for (int conversion : {0, 1}) {
        for (bool matchWin : {false, true}) {
            Tournament t = withPlayers(5, 0);
            t.setup.pointConversion = conversion;
            plays(t, 5, {{4, 9}});  // an outstanding round is never read
            t.players[2].status = 1;
            calculateStandings(t, matchWin ? StandingsOrder::MatchesWon : StandingsOrder::Ordinary);
            EXPECT_EQ(order(t), (std::vector<int>{1, 2, 3, 4, 5}));
            for (int pos = 1; pos <= 5; ++pos) {
                const StandingsRow& row = t.standings[pos];
                EXPECT_EQ(row.matchPoints + row.resistance + row.matchRatio + row.duelsWon +
                              row.duelRatio,
                          0);
            }
        }
    }
}

// Five players, two rounds, default conversion values (2, 1, 2, 1), byes worth 6:
//   round 1: 1-2 2-1, 3-4 0-0 with three draws, 5 bye
//   round 2: 1-2 1-1 with one draw, 4-5 2-0, 3 bye
Tournament conversionTournament() {
    Tournament t = withPlayers(5, 2);
    t.setup.pointConversion = true;
    t.setup.duelWonPoints = 2;
    t.setup.matchWonPoints = 2;
    t.setup.matchDrawnPoints = 1;
    t.table(1, 1) = {1, 1, 2, 0, 0, 0};
    t.table(1, 2) = {2, 3, 4, 0, 0, 0};
    scoreMatch(t, 1, 1, 2, 1, 0);
    scoreMatch(t, 1, 2, 0, 0, 3);
    t.scheduleOf(1, 5) = {kBye, 6};
    t.table(2, 1) = {1, 1, 2, 0, 0, 0};
    t.table(2, 2) = {2, 4, 5, 0, 0, 0};
    scoreMatch(t, 2, 1, 1, 1, 1);
    scoreMatch(t, 2, 2, 2, 0, 0);
    t.scheduleOf(2, 3) = {kBye, 6};
    return t;
}

double single(int won, int played) {
    return static_cast<double>(static_cast<float>(won) / static_cast<float>(played));
}

TEST(Standings, ConversionRatiosAndOrder) {
    Tournament t = conversionTournament();
    t.players[3].status = kDeletedStatus;
    t.players[5].status = 2;
    calculateStandings(t);
    // Player 1 met player 2 twice (0 of 2 matches won, 2 of 6 duels): counted twice. The 1-1
    // match was won by nobody, so player 1 won one match of two.
    const StandingsRow& one = rowOf(t, 1);
    EXPECT_EQ(one.matchPoints, 10);
    EXPECT_DOUBLE_EQ(one.matchRatio, 0.5);
    EXPECT_EQ(one.duelsWon, 3);
    EXPECT_DOUBLE_EQ(one.duelRatio, 0.5 + 2 * single(2, 6));
    const StandingsRow& two = rowOf(t, 2);
    EXPECT_DOUBLE_EQ(two.matchRatio, 1.0);
    EXPECT_DOUBLE_EQ(two.duelRatio, 1.0 + 2.0 / 6.0);
    // Player 3: the 0-0 counts as a played match nobody won, its three draws as played duels
    // (0 of 3); his bye adds nothing. Player 4 won 2 of 5 duels and 1 of 2 matches.
    const StandingsRow& three = rowOf(t, 3);
    EXPECT_EQ(three.matchPoints, 4 + 6);
    EXPECT_DOUBLE_EQ(three.matchRatio, 0.5);
    EXPECT_EQ(three.duelsWon, 0);
    EXPECT_DOUBLE_EQ(three.duelRatio, single(2, 5));
    const StandingsRow& four = rowOf(t, 4);
    EXPECT_DOUBLE_EQ(four.matchRatio, 0.5);
    EXPECT_DOUBLE_EQ(four.duelRatio, 0.4);
    EXPECT_EQ(rowOf(t, 5).matchPoints, 6);
    EXPECT_DOUBLE_EQ(rowOf(t, 5).duelRatio, single(2, 5));
    EXPECT_EQ(one.resistance, 0);
    // 10 points: 1 (3 duels), 4 (2 duels), 3 (deleted, 0 duels); then 2 and 5 (dropped out).
    EXPECT_EQ(order(t), (std::vector<int>{1, 4, 3, 2, 5}));
}

TEST(Standings, UkScoringRanksLikePointConversion) {
    Tournament t = withPlayers(4, 1);
    t.setup.pointConversion = true;
    t.setup.ukScoring = true;
    t.table(1, 1) = {1, 1, 2, 0, 0, 0};
    t.table(1, 2) = {2, 3, 4, 0, 0, 0};
    scoreMatch(t, 1, 1, 1, 2, 0);
    scoreMatch(t, 1, 2, 2, 0, 1);
    calculateStandings(t);
    EXPECT_EQ(order(t), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(rowOf(t, 3).matchPoints, 9);
    EXPECT_DOUBLE_EQ(rowOf(t, 3).duelRatio, 2.0 / 3.0);
}

TEST(Standings, MatchWinModeOnceThenOrdinary) {
    Tournament t = conversionTournament();
    calculateStandings(t, StandingsOrder::MatchesWon);
    EXPECT_EQ(order(t), (std::vector<int>{1, 4, 2, 3, 5}));
    for (int pos = 1; pos <= 5; ++pos) {
        const StandingsRow& row = t.standings[pos];
        EXPECT_EQ(row.matchPoints, pos <= 2 ? 1 : 0);
        EXPECT_EQ(row.resistance + row.matchRatio + row.duelsWon + row.duelRatio, 0);
    }
    calculateStandings(t);
    EXPECT_EQ(order(t), (std::vector<int>{1, 4, 3, 2, 5}));
    EXPECT_EQ(t.standings[1].matchPoints, 10);
}

TEST(Standings, TablesBeyondHalfThePlayersAndStrayNumbersAreIgnored) {
    Tournament t = conversionTournament();
    // A table past Int(PlayerCount / 2) and an opponent number nobody has.
    t.table(1, 3) = {3, 5, 3, 2, 0, 0};
    t.scheduleOf(2, 3) = {40, 0};
    calculateStandings(t);
    EXPECT_EQ(rowOf(t, 5).duelsWon, 0);
    EXPECT_EQ(rowOf(t, 3).matchPoints, 4);
    EXPECT_DOUBLE_EQ(rowOf(t, 3).matchRatio, 0.5);
    // The stray opponent still counts as a match played: 0 won of 2.
    EXPECT_EQ(order(t).size(), 5u);
}

}  // namespace
}  // namespace swissdraw
