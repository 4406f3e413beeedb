/*
 * Checks how scoreMatch records a result: the duels or points go into the table entry, the awarded
 * match points and the opponents into both players' schedules. Each test starts from the freshly
 * drawn round of drawnRound, scores one or more tables and reads both places back. The conversion
 * and UK suites share the Scored row type but expect different awards for the same duels, and the
 * last test calls conversionPoints without a tournament.
 */
#include <gtest/gtest.h>

#include "scoring/scoring.h"

namespace swissdraw {
namespace {

// Four players at two tables in round 1.
Tournament drawnRound(ScoringSystem system) {
    Tournament t;
    t.setup.pointConversion = system == ScoringSystem::Points ? 0 : 1;
    t.setup.ukScoring = system == ScoringSystem::Uk ? 1 : 0;
    if (system == ScoringSystem::PointConversion) {
        // The value of a drawn duel is left at its default, which the conversion rows below rely
        // on being 1.
        t.setup.duelWonPoints = 2;
        t.setup.matchWonPoints = 2;
        t.setup.matchDrawnPoints = 1;
    }
    // Five slots for four players, because player numbers start at 1. The list has to be filled
    // before the round tables are sized to it, and the tables sized before they are written.
    t.players.resize(5);
    sizeRoundTablesToPlayers(t);
    t.table(1, 1) = {1, 1, 2, 0, 0, 0};
    t.table(1, 2) = {2, 3, 4, 0, 0, 0};
    return t;
}

TEST(ScoreMatch, PointSystemStoresPointsAndBothOpponents) {
    Tournament t = drawnRound(ScoringSystem::Points);
    scoreMatch(t, 1, 1, 6, 3, 0);
    EXPECT_EQ(t.table(1, 1).playerOneResult, 6);
    EXPECT_EQ(t.table(1, 1).playerTwoResult, 3);
    EXPECT_EQ(t.scheduleOf(1, 1).opponent, 2);
    EXPECT_EQ(t.scheduleOf(1, 2).opponent, 1);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, 6);
    EXPECT_EQ(t.scheduleOf(1, 2).matchPointsAwarded, 3);
    // Table 2 has no result yet, so one scored table must not complete the round.
    EXPECT_FALSE(roundComplete(t, 1));
}

// Plain zeros in a table entry mean that no result has been entered, so a real 0-0 needs a marker
// to count as played. Readers must go through duelsWonOne(), which turns the marker back into 0;
// the raw field would give the marker's own value.
TEST(ScoreMatch, ZeroZeroIsStoredAsMarkerAndCompletesTheTable) {
    Tournament t = drawnRound(ScoringSystem::Points);
    scoreMatch(t, 1, 1, 6, 3, 0);
    scoreMatch(t, 1, 2, 0, 0, 0);
    const TableEntry& e = t.table(1, 2);
    EXPECT_EQ(e.playerOneResult, kZeroZeroMarker);
    EXPECT_EQ(e.playerTwoResult, kZeroZeroMarker);
    EXPECT_EQ(e.duelsWonOne(), 0);
    EXPECT_EQ(t.scheduleOf(1, 3).matchPointsAwarded, 0);
    EXPECT_EQ(t.scheduleOf(1, 4).matchPointsAwarded, 0);
    EXPECT_TRUE(roundComplete(t, 1));
}

// The first result awards 7 and 1 points, the second 0 and 4. Awards that were added up instead of
// replaced would show 7 and 5, and the earlier drawn duel must vanish as well.
TEST(ScoreMatch, OverwritesAnEarlierResult) {
    Tournament t = drawnRound(ScoringSystem::PointConversion);
    scoreMatch(t, 1, 1, 2, 0, 1);
    scoreMatch(t, 1, 1, 0, 1, 0);
    EXPECT_EQ(t.table(1, 1).playerOneResult, 0);
    EXPECT_EQ(t.table(1, 1).playerTwoResult, 1);
    EXPECT_EQ(t.table(1, 1).duelsDrawn, 0);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, 0);
    EXPECT_EQ(t.scheduleOf(1, 2).matchPointsAwarded, 4);
}

TEST(ScoreMatch, OutsideTheTablesChangesNothing) {
    Tournament t = drawnRound(ScoringSystem::Points);
    const Tournament before = t;
    // Round and table are each tried below and above their range; the size and hasResult checks
    // then show that nothing grew and no table of round 1 was filled by mistake.
    scoreMatch(t, 0, 1, 3, 0, 0);
    scoreMatch(t, 21, 1, 3, 0, 0);
    scoreMatch(t, 1, 4, 3, 0, 0);
    scoreMatch(t, 1, -1, 3, 0, 0);
    EXPECT_EQ(t.matchProgram.size(), before.matchProgram.size());
    for (int n = 1; n <= t.tableCapacity(); ++n) {
        EXPECT_FALSE(t.table(1, n).hasResult());
    }
    // A table whose players lie beyond the schedule stores its result but awards nobody.
    t.table(1, 3) = {3, 0, 7, 0, 0, 0};
    scoreMatch(t, 1, 3, 3, 0, 0);
    EXPECT_EQ(t.table(1, 3).playerOneResult, 3);
}

struct Scored {
    int a, b, drawn;
    // Differs from the entered duels just for a 0-0, which is stored as 99 on both sides.
    int storedOne, storedTwo;
    int pointsOne, pointsTwo;
};

void PrintTo(const Scored& s, std::ostream* os) {
    *os << s.a << "-" << s.b << " drawn " << s.drawn;
}

class ConversionScoring : public testing::TestWithParam<Scored> {};

TEST_P(ConversionScoring, DefaultValues) {
    const Scored& s = GetParam();
    Tournament t = drawnRound(ScoringSystem::PointConversion);
    scoreMatch(t, 1, 1, s.a, s.b, s.drawn);
    EXPECT_EQ(t.table(1, 1).playerOneResult, s.storedOne);
    EXPECT_EQ(t.table(1, 1).playerTwoResult, s.storedTwo);
    EXPECT_EQ(t.table(1, 1).duelsDrawn, s.drawn);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, s.pointsOne);
    EXPECT_EQ(t.scheduleOf(1, 2).matchPointsAwarded, s.pointsTwo);
}

// An award is 2 per duel won, 1 per duel drawn, plus 2 for winning the match or 1 for drawing it.
// So 1-0 with two draws gives 2 + 2 + 2 = 6 against 2, three draws give 3 + 1 = 4 each, and a 0-0
// without draws still gives each player the 1 for a drawn match.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ConversionScoring,
                         testing::Values(Scored{2, 0, 0, 2, 0, 6, 0}, Scored{2, 1, 0, 2, 1, 6, 2},
                                         Scored{1, 0, 2, 1, 0, 6, 2}, Scored{1, 1, 1, 1, 1, 4, 4},
                                         Scored{0, 0, 3, 99, 99, 4, 4},
                                         Scored{0, 0, 0, 99, 99, 1, 1}, Scored{0, 2, 0, 0, 2, 0, 6},
                                         Scored{1, 2, 0, 1, 2, 2, 6}));

class UkScoring : public testing::TestWithParam<Scored> {};

TEST_P(UkScoring, FixedTableRowsInOrder) {
    const Scored& s = GetParam();
    Tournament t = drawnRound(ScoringSystem::Uk);
    scoreMatch(t, 1, 1, s.a, s.b, s.drawn);
    EXPECT_EQ(t.table(1, 1).playerOneResult, s.storedOne);
    EXPECT_EQ(t.table(1, 1).playerTwoResult, s.storedTwo);
    EXPECT_EQ(t.table(1, 1).duelsDrawn, s.drawn);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, s.pointsOne);
    EXPECT_EQ(t.scheduleOf(1, 2).matchPointsAwarded, s.pointsTwo);
}

// The two awards of a row add up to 10. A drawn duel turns the 10-0 of a 2-0 win into 9-1, but a
// 1-0 win stays 7-3 with none, one or two draws, and level matches give 5-5. The last rows mirror
// earlier ones to show that the second player is treated alike.
INSTANTIATE_TEST_SUITE_P(Outcomes, UkScoring,
                         testing::Values(Scored{2, 0, 0, 2, 0, 10, 0}, Scored{2, 1, 0, 2, 1, 8, 2},
                                         Scored{2, 0, 1, 2, 0, 9, 1}, Scored{1, 0, 0, 1, 0, 7, 3},
                                         Scored{1, 0, 1, 1, 0, 7, 3}, Scored{1, 0, 2, 1, 0, 7, 3},
                                         Scored{1, 1, 1, 1, 1, 5, 5}, Scored{0, 0, 3, 99, 99, 5, 5},
                                         Scored{0, 0, 0, 99, 99, 5, 5}, Scored{0, 2, 1, 0, 2, 1, 9},
                                         Scored{1, 2, 0, 1, 2, 2, 8}, Scored{0, 1, 0, 0, 1, 3, 7}));

// Four different values make a mixed-up setup field visible. At 2-0 with one draw the winner gets
// 6 + 2 + 5 = 13 and the loser just the 2 for the drawn duel; at 1-1 both get 3 + 4 = 7.
TEST(ConversionPoints, UsesTheSetupValues) {
    TournamentSetup s;
    s.duelWonPoints = 3;
    s.duelDrawnPoints = 2;
    s.matchWonPoints = 5;
    s.matchDrawnPoints = 4;
    EXPECT_EQ(conversionPoints(s, 2, 0, 1).first, 3 * 2 + 2 + 5);
    EXPECT_EQ(conversionPoints(s, 2, 0, 1).second, 2);
    EXPECT_EQ(conversionPoints(s, 1, 1, 0).first, 3 + 4);
    EXPECT_EQ(conversionPoints(s, 1, 1, 0).second, 3 + 4);
}

}  // namespace
}  // namespace swissdraw
