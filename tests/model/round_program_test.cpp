#include "model/round_program.h"

#include <gtest/gtest.h>

namespace swissdraw {
namespace {

// Seven players (three tables in use, one bye) in rounds 1 and 2 of room for 998 players.
Tournament drawnRounds() {
    Tournament t;
    t.players.resize(8);
    sizeRoundTablesForNoCompletedRound(t);
    for (int round : {1, 2}) {
        RoundProgram program(t, round);
        program.pair(1, 1, 2);
        program.pair(2, 3, 4);
        program.pair(3, 5, 6);
        program.bye(7);
    }
    return t;
}

TEST(RoundProgram, PairAndByeFillTablesAndSchedule) {
    Tournament t = drawnRounds();
    const RoundProgramView round(t, 1);
    EXPECT_EQ(t.table(1, 2).tableNumber, 2);
    EXPECT_EQ(t.scheduleOf(1, 4).opponent, 3);
    EXPECT_EQ(t.scheduleOf(1, 3).opponent, 4);
    EXPECT_EQ(t.scheduleOf(1, 7).opponent, kByeOpponent);
    EXPECT_EQ(t.scheduleOf(1, 7).matchPointsAwarded, t.setup.byePoints);
    EXPECT_EQ(round.byePlayer(), 7);
    EXPECT_EQ(round.lastTable(), 3);
    EXPECT_EQ(round.lastTableInUse(), 3);
    EXPECT_EQ(round.firstFreeTable(), 0);
    t.players.resize(9);  // a late player: table 4 becomes usable
    EXPECT_EQ(round.firstFreeTable(), 4);
    EXPECT_FALSE(round.hasResults());
}

// Every result field counts, whatever its value: a value below 0 read from a file is no less a
// result, and a redraw must ask before it deletes it. Tables not in use and tables past
// Int(PlayerCount / 2) are never read.
TEST(RoundProgram, HasResultsReadsEveryResultFieldOfTheTablesInUse) {
    struct Case {
        const char* what;
        int table;
        int one, two, drawn;
        bool inUse;
        bool expected;
    };
    const Case cases[] = {
        {"a won duel", 2, 2, 0, 0, true, true},
        {"an entered 0-0", 1, kZeroZeroMarker, kZeroZeroMarker, 0, true, true},
        {"drawn duels only", 3, 0, 0, 3, true, true},
        {"a value below 0", 1, -1, 0, 0, true, true},
        {"a table not in use", 3, 2, 1, 0, false, false},
        {"a table past the players", 4, 2, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tournament t = drawnRounds();
        TableEntry& e = t.table(1, c.table);
        e = {c.inUse ? c.table : 0, 1, 2, c.one, c.two, c.drawn};
        EXPECT_EQ(RoundProgramView(t, 1).hasResults(), c.expected);
        EXPECT_FALSE(RoundProgramView(t, 2).hasResults());
    }
}

TEST(RoundProgram, ClearEmptiesTheWholeRoundAndNoOther) {
    Tournament t = drawnRounds();
    // Left over past the player count: a cleared round must not bring it back when players join.
    t.table(1, 10) = {10, 1, 3, 2, 0, 0};
    t.scheduleOf(1, 40) = {3, 6};
    t.table(1, 1).playerOneResult = 2;
    RoundProgram(t, 1).clear();
    for (int table = 1; table <= t.tableCapacity(); ++table) {
        EXPECT_FALSE(t.table(1, table).inUse()) << table;
        EXPECT_FALSE(t.table(1, table).hasResult()) << table;
    }
    for (int p = 1; p <= t.playerCapacity(); ++p) {
        EXPECT_EQ(t.scheduleOf(1, p).opponent, 0) << p;
        EXPECT_EQ(t.scheduleOf(1, p).matchPointsAwarded, 0) << p;
    }
    EXPECT_EQ(RoundProgramView(t, 2).lastTableInUse(), 3);
    EXPECT_EQ(RoundProgramView(t, 2).byePlayer(), 7);
}

TEST(RoundProgram, ClearResultsKeepsPairsAndTheByesPoints) {
    Tournament t = drawnRounds();
    t.table(1, 1) = {1, 1, 2, 2, 1, 0};
    t.scheduleOf(1, 1).matchPointsAwarded = 6;
    t.table(1, 2) = {2, 3, 4, kZeroZeroMarker, kZeroZeroMarker, 0};
    RoundProgram(t, 1).clearResults();
    EXPECT_FALSE(RoundProgramView(t, 1).hasResults());
    EXPECT_EQ(t.table(1, 1).playerTwo, 2);
    EXPECT_EQ(t.scheduleOf(1, 1).opponent, 2);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, 0);
    EXPECT_EQ(t.scheduleOf(1, 7).matchPointsAwarded, t.setup.byePoints);
}

TEST(RoundProgram, ARoundWithoutRoomReadsEmptyAndTakesNoChange) {
    Tournament t = drawnRounds();
    for (int round : {0, t.maxRounds() + 1}) {
        RoundProgram program(t, round);
        program.pair(1, 1, 2);
        program.bye(3);
        program.clear();
        program.clearResults();
        EXPECT_FALSE(program.exists());
        EXPECT_EQ(program.lastTable(), 0);
        EXPECT_EQ(program.byePlayer(), 0);
        EXPECT_FALSE(program.hasResults());
    }
    EXPECT_EQ(RoundProgramView(t, 1).lastTableInUse(), 3);
}

}  // namespace
}  // namespace swissdraw
