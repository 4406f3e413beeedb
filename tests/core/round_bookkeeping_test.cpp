/*
 * Tests updateRounds, which recounts the drawn and completed rounds from the match tables and
 * writes the totals, match program, schedule and round files. Each test loads the Y143 files,
 * changes tables or settings in memory, calls updateRounds and then compares counters, capacities,
 * messages and file bytes. The four files belong together: they change as a set or stay as they
 * were. A round counts as completed once no table in it is waiting for a result, and counting ends
 * at the first round not drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/tournament_files.h"
#include "model/atomic_file.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using test::crlf;
using test::readFileBytes;
using test::ScriptedHost;
using test::TempDir;
using test::writeFileBytes;

// Records whether the hourglass was showing when a message came up.
class BusyWatchingHost : public ScriptedHost {
  public:
    using ScriptedHost::ScriptedHost;
    // The depth is noted before the base class handles the message, so it is the state in which
    // the message came up.
    Answer message(const Message& m) override {
        busyAtMessage.push_back(busyDepth);
        return ScriptedHost::message(m);
    }
    std::vector<int> busyAtMessage;
};

// The Y143 fixture loaded from a temporary data directory: 9 players, round 1 complete, round 2
// drawn with tables 3 and 4 outstanding.
class RoundBookkeeping : public ::testing::Test {
  protected:
    RoundBookkeeping() : host(dir.path()) { test::copyFixture("y143", dir.path()); }
    // Counters such as "2,0" give rounds drawn and rounds completed, one digit each, read from
    // positions 0 and 2. Without an argument the round file of the fixture is used. The function
    // returns void because the ASSERT macros require it.
    void load(const std::string& counters = "") {
        if (!counters.empty()) {
            writeFileBytes(dir / "Y143rund.dat", crlf({counters.substr(0, 1), counters.substr(2, 1),
                                                       "\"32\"", "\"Y143\"", "0"}));
        }
        t.tournamentCode = "Y143";
        // File names follow from the code, so this comes after it and before the first read.
        setFileNames(t);
        ASSERT_TRUE(readRoundFile(t, host));
        ASSERT_TRUE(readSetupFile(t, host));
        readTournamentTables(t, host);
        ASSERT_TRUE(t.tournamentLoaded);
    }
    void finishRoundTwo() {
        // The fields are table number, both players, both results and drawn duels: at table 3
        // player 2 wins 6-0 against player 4. Table 4 ends 0-0, which needs the marker in both
        // results, because plain zeros mean that no result is entered yet.
        t.table(2, 3) = {3, 2, 4, 6, 0, 0};
        t.table(2, 4) = {4, 6, 7, kZeroZeroMarker, kZeroZeroMarker, 0};
    }
    std::string file(const std::string& suffix) const {
        return readFileBytes(dir / ("Y143" + suffix));
    }
    int totalsLines() const {
        // One line is written for each player listed, so counting line ends counts players.
        const std::string s = file("slut.dat");
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    }

    TempDir dir;
    BusyWatchingHost host;
    Tournament t;
};

TEST_F(RoundBookkeeping, LastResultOfARoundCompletesItAndWritesEveryFile) {
    load();
    finishRoundTwo();
    EXPECT_TRUE(updateRounds(t, host));
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(t.roundsCompleted, 2);
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_TRUE(host.messages.empty());
    // Places start at 1, so 9 players need 10 entries and entry 0 is not a place.
    ASSERT_EQ(static_cast<int>(t.standings.size()), 10);
    EXPECT_GT(t.standings[1].playerNo, 0);
    EXPECT_EQ(totalsLines(), 9);
    EXPECT_EQ(file("rund.dat"), crlf({"2", "2", "\"32\"", "\"Y143\"", "0"}));
    EXPECT_NE(file("kamp.dat").find("99\r\n"), std::string::npos);

    // Reloaded, the files give the same tables.
    Tournament again;
    again.tournamentCode = "Y143";
    setFileNames(again);
    ASSERT_TRUE(readRoundFile(again, host));
    ASSERT_TRUE(readSetupFile(again, host));
    readTournamentTables(again, host);
    EXPECT_EQ(again.table(2, 4).playerOneResult, kZeroZeroMarker);
    EXPECT_EQ(again.roundsCompleted, 2);
}

TEST_F(RoundBookkeeping, AFailedWriteOfAnyFileLeavesEveryFileAsItWas) {
    load();
    finishRoundTwo();
    // Each file is made to fail in turn, so the test does not depend on the order of writing:
    // files handled before the blocked one must keep their old bytes too.
    for (const char* blocked : {"slut.dat", "kamp.dat", "skem.dat", "rund.dat"}) {
        SCOPED_TRACE(blocked);
        for (const char* suffix : {"slut.dat", "kamp.dat", "skem.dat", "rund.dat"}) {
            writeFileBytes(dir / ("Y143" + std::string(suffix)), "old\r\n");
        }
        const std::string name = "Y143" + std::string(blocked);
        // Answering false makes a write fail. That happens just for the blocked file, at its
        // Written step; other files and steps go ahead.
        const WriteObserver previous = setWriteObserver([&](WriteStep step, const fs::path& path) {
            return step != WriteStep::Written || path.filename() != name;
        });
        host.clearRecord();
        EXPECT_FALSE(updateRounds(t, host));
        // Put back before the ASSERT below, which could leave the test while the observer still
        // refers to the local name.
        setWriteObserver(previous);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].lines.front(), "Could not write the file " + name);
        for (const char* suffix : {"slut.dat", "kamp.dat", "skem.dat", "rund.dat"}) {
            EXPECT_EQ(file(suffix), "old\r\n") << suffix;
        }
        EXPECT_EQ(t.roundsCompleted, 2);  // the tables stay as they are
    }
    // The marks stay: the next save writes all four.
    EXPECT_TRUE(updateRounds(t, host));
    for (const char* suffix : {"slut.dat", "kamp.dat", "skem.dat", "rund.dat"}) {
        EXPECT_NE(file(suffix), "old\r\n") << suffix;
    }
}

TEST_F(RoundBookkeeping, CountStopsAtTheFirstUndrawnRound) {
    load();
    // Round 4 has results but round 3 is empty, so 2 rounds count as drawn. Round 2 still waits
    // for tables 3 and 4, which leaves 1 completed.
    t.table(4, 1) = {1, 1, 2, 6, 0, 0};  // data after undrawn round 3
    t.table(4, 2) = {2, 3, 4, 6, 0, 0};
    EXPECT_TRUE(updateRounds(t, host));
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(t.roundsCompleted, 1);
}

TEST_F(RoundBookkeeping, ZeroZeroAtEveryTableCountsAsComplete) {
    load();
    // 9 players fill 4 tables, and the ninth has the bye.
    for (int table = 1; table <= 4; ++table) {
        t.table(2, table).playerOneResult = kZeroZeroMarker;
        t.table(2, table).playerTwoResult = kZeroZeroMarker;
        t.table(2, table).duelsDrawn = 0;
    }
    EXPECT_TRUE(updateRounds(t, host));
    EXPECT_EQ(t.roundsCompleted, 2);
}

TEST_F(RoundBookkeeping, AfterADrawTheTotalsStillListEveryActivePlayer) {
    load();
    finishRoundTwo();
    EXPECT_TRUE(updateRounds(t, host));
    // A draw of round 3 takes players out of the standings as it pairs them.
    for (int pos = 1; pos <= 9; ++pos) {
        // The totals must therefore come from the players themselves and not from what an earlier
        // call left in the standings.
        t.standings[pos].playerNo = 0;
    }
    // Drawn but without a result: round 3 raises the current round to 3 while the completed rounds
    // stay at 2.
    t.table(3, 1) = {1, 1, 2, 0, 0, 0};
    t.player(5).status = 3;  // dropped out
    EXPECT_TRUE(updateRounds(t, host));
    EXPECT_EQ(t.currentRound, 3);
    EXPECT_EQ(t.roundsCompleted, 2);
    EXPECT_EQ(totalsLines(), 8);
    // The line break and comma tie the 5 to the start of a line, so a 5 elsewhere in the file does
    // not match.
    EXPECT_EQ(file("slut.dat").find("\n5,"), std::string::npos);
}

TEST_F(RoundBookkeeping, FirstCompleteRoundTrimsTheTablesKeepingTheirContents) {
    // The file claims 2 rounds drawn and none completed although round 1 has its results. The
    // tables thus load at full size, and the recount to 1 sets off the trimming.
    load("2,0");
    EXPECT_EQ(t.tableCapacity(), kMaxPlayers / 2 + 1);
    EXPECT_EQ(t.playerCapacity(), kMaxPlayers);
    // Copies, not references, since trimming may move the tables to other storage.
    const auto tablesBefore = t.table(1, 3);
    const auto scheduleBefore = t.scheduleOf(2, 9);
    EXPECT_TRUE(updateRounds(t, host));
    EXPECT_EQ(t.roundsCompleted, 1);
    // Integer division: 9 / 2 + 1 is 5, enough for tables 1 to 4 counted from 1.
    EXPECT_EQ(t.tableCapacity(), 9 / 2 + 1);
    EXPECT_EQ(t.playerCapacity(), 9);
    EXPECT_EQ(t.table(1, 3).playerOneResult, tablesBefore.playerOneResult);
    EXPECT_EQ(t.table(1, 3).duelsDrawn, tablesBefore.duelsDrawn);
    EXPECT_EQ(t.scheduleOf(2, 9).opponent, scheduleBefore.opponent);
    EXPECT_EQ(t.preRegCount(), 2);
    // Written from the trimmed tables, the files must still equal the fixture byte for byte.
    EXPECT_EQ(file("kamp.dat"), readFileBytes(fs::path(SWISSDRAW_TEST_DATA) / "y143/Y143kamp.dat"));
    EXPECT_EQ(file("skem.dat"), readFileBytes(fs::path(SWISSDRAW_TEST_DATA) / "y143/Y143skem.dat"));
}

TEST_F(RoundBookkeeping, RankingSystemReminderOnceWhenTheLastRoundCompletes) {
    load();
    t.setup.ratingAdjusting = true;
    // Makes round 2 the last one, so finishing it completes the tournament.
    t.setup.rounds = 2;
    EXPECT_TRUE(updateRounds(t, host));  // round 2 still outstanding
    EXPECT_TRUE(host.messages.empty());
    finishRoundTwo();
    EXPECT_TRUE(updateRounds(t, host));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].lines, (std::vector<std::string>{"Please remember to make the file",
                                                                "for the Ranking System"}));
    EXPECT_EQ(host.messages[0].icon, Icon::None);
    EXPECT_EQ(host.busyAtMessage[0], 0);  // the normal pointer is back for the message
    EXPECT_EQ(host.busyDepth, 0);
    // The round was completed before this call already, so the reminder must not come again.
    EXPECT_TRUE(updateRounds(t, host));  // leaving the tournament
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(file("rund.dat"), crlf({"2", "2", "\"32\"", "\"Y143\"", "0"}));
}

}  // namespace
}  // namespace swissdraw
