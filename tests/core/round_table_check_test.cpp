/*
 * Tests that a tournament with contradictory round tables is refused at the start and its files
 * stay untouched. A test loads the sound fixture, writes a fault into the tables in memory, saves
 * it, and starts again through refusedStart, which returns the message shown. Some tests also call
 * impossibleRoundTables directly, which lists the faults and is empty for sound tables. The fault
 * has to be saved in between, because the second start sees nothing but the files.
 */
#include "core/round_table_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/lifecycle.h"
#include "core/tournament_files.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::readFileBytes;

// The Y143 fixture (9 players, round 1 complete with player 9's bye, round 2 drawn) with one
// fault written into its match program or schedule; the start must refuse it and write nothing.
class ImpossibleRoundTables : public ::testing::Test {
  protected:
    ImpossibleRoundTables() : host(dir.path()) { test::copyFixture("y143", dir.path()); }

    // Expects the files to be sound at this point, so a test calls it before it damages them. It
    // returns a value, which rules out the ASSERT macros here.
    Tournament started() {
        Tournament t;
        startUp(t);
        EXPECT_TRUE(selectTournament(t, host, "Y143"));
        return t;
    }
    // Maps each file name to its bytes, so comparing two results reveals files added, removed or
    // changed.
    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            all[entry.path().filename().string()] = readFileBytes(entry.path());
        }
        return all;
    }
    // The message of a start refused.
    std::string refusedStart() {
        const auto before = files();
        // Clears older messages, so the text returned at the end comes from this start or the save
        // after it.
        host.clearRecord();
        Tournament t;
        startUp(t);
        EXPECT_FALSE(selectTournament(t, host, "Y143"));
        EXPECT_FALSE(t.tournamentLoaded);
        EXPECT_EQ(files(), before) << "a refused start writes nothing";
        // Saves a copy of the refused tournament, as leaving the program would. The save has to
        // report success and still write nothing, or the faulty state could replace the files.
        Tournament leaving = t;
        EXPECT_TRUE(static_cast<bool>(saveTournament(leaving, host)));
        EXPECT_EQ(files(), before) << "leaving a refused tournament writes nothing";
        // Gives an empty text if no message came up; the searches made by the callers then fail
        // instead of reading from an empty list.
        return host.shownTexts().empty() ? "" : host.shownTexts().back();
    }

    test::TempDir dir;
    test::ScriptedHost host;
};

TEST_F(ImpossibleRoundTables, RefusedAtStartNamingFileRoundAndPlayers) {
    struct Case {
        const char* what;
        std::function<void(Tournament&)> fault;
        std::string expected;  // in the message, beside its first and last line
    };
    // The players at the tables are taken from the fixture as it loads.
    const Tournament fixture = started();
    const TableEntry one = fixture.table(1, 1);
    const TableEntry two = fixture.table(1, 2);
    // Builds the form used in the messages: the word player, the number and the name.
    const auto who = [&](int p) {
        return "player " + std::to_string(p) + " " + fixture.player(p).name;
    };
    const std::vector<Case> cases = {
        {"paired with himself", [&](Tournament& t) { t.table(1, 1).playerTwo = one.playerOne; },
         "Y143kamp.dat, round 1: " + who(one.playerOne) + " is paired with himself at table 1"},
        {"twice in a round", [&](Tournament& t) { t.table(1, 2).playerOne = one.playerOne; },
         "Y143kamp.dat, round 1: " + who(one.playerOne) + " sits at tables 1 and 2"},
        {"the bye at a table", [&](Tournament& t) { t.table(2, 1).playerTwo = kByeOpponent; },
         "Y143kamp.dat, round 2: table 1 seats the bye"},
        {"two byes",
         [&](Tournament& t) {
             // The table is emptied as well, so that neither player has a seat that would
             // contradict the bye.
             t.table(1, 2) = TableEntry{};
             t.scheduleOf(1, two.playerOne) = {kByeOpponent, 6};
             t.scheduleOf(1, two.playerTwo) = {kByeOpponent, 6};
         },
         "Y143skem.dat, round 1: " + who(two.playerOne) + " and " + who(two.playerTwo) +
             " both have a bye"},
        {"schedule against the tables",
         [&](Tournament& t) { t.scheduleOf(1, one.playerOne).opponent = two.playerOne; },
         "Y143skem.dat, round 1: " + who(one.playerOne) + " has the opponent " +
             std::to_string(two.playerOne) + " but meets " + who(one.playerTwo) + " at table 1"},
        {"an opponent without a table", [&](Tournament& t) { t.table(1, 2) = TableEntry{}; },
         "Y143skem.dat, round 1: " + who(two.playerOne) + " has the opponent " +
             std::to_string(two.playerTwo) + " but no table"},
        {"points beyond a match",
         [&](Tournament& t) { t.scheduleOf(1, one.playerTwo).matchPointsAwarded = 21; },
         "Y143skem.dat, round 1: " + who(one.playerTwo) +
             " has 21 points, more than a match gives (0 to 20)"},
        {"a result beyond the system", [&](Tournament& t) { t.table(1, 1).playerOneResult = 30; },
         "Y143kamp.dat, round 1: table 1 (" + who(one.playerOne) + " - " + who(one.playerTwo) +
             ") holds the result 30-"},
        {"half a 0-0 marker",
         [&](Tournament& t) { t.table(1, 1).playerOneResult = kZeroZeroMarker; },
         "which the scoring system cannot give"},
    };
    // Taken before any fault is saved, and used to restore the directory for each case.
    const auto original = files();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left its fault on disk, and started() needs sound files, so everything
        // is written back first.
        for (const auto& [name, bytes] : original) {
            test::writeFileBytes(dir / name, bytes);
        }
        Tournament t = started();
        c.fault(t);
        // Both files are saved, as a fault may sit in the tables or in the schedule; updateRounds
        // is not involved, so nothing is recounted.
        ASSERT_TRUE(saveFile(t, host, TournamentFile::MatchProgram) &&
                    saveFile(t, host, TournamentFile::Schedule));
        const std::string message = refusedStart();
        // Several lines arrive joined by " / ", and the fixed first line has to open the text.
        EXPECT_EQ(message.rfind("The match program cannot be right / ", 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_NE(message.find("The tournament is not started; no file has been changed"),
                  std::string::npos);
        EXPECT_EQ(host.messages.back().title, "Fatal error");
    }
}

TEST_F(ImpossibleRoundTables, ManyFaultsAreCountedBeyondTheFirstEight) {
    Tournament t = started();
    for (int round = 1; round <= 2; ++round) {
        for (int p = 1; p <= t.playerCount(); ++p) {
            // Points run from 0 to 20, so -1 is just below the range and gives one fault for each
            // player and round.
            t.scheduleOf(round, p).matchPointsAwarded = -1;
        }
    }
    // 2 rounds of 9 players make 18 faults. The message spells out 8 and sums up the other 18 - 8
    // = 10.
    EXPECT_EQ(impossibleRoundTables(t).size(), 18u);
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Schedule));
    const std::string message = refusedStart();
    EXPECT_NE(message.find(" / and 10 more / "), std::string::npos) << message;
}

// Found by fuzzing: a round file counting fewer rounds than the match program holds let an
// impossible round through the start; the save's recount then counted it, and the tournament no
// longer started.
TEST_F(ImpossibleRoundTables, ADrawnRoundTheRoundFileDoesNotCountIsCheckedToo) {
    Tournament t = started();
    const TableEntry one = t.table(2, 1);
    // The player now sits at tables 1 and 2 of round 2, a fault that shows only if that round is
    // checked.
    t.table(2, 2).playerOne = one.playerOne;
    ASSERT_TRUE(saveFile(t, host, TournamentFile::MatchProgram));
    // Says that 1 round is drawn while the saved match program holds 2. It is written last, after
    // the fixture has been loaded with its own round file.
    test::writeFileBytes(dir / "Y143rund.dat", test::crlf({"1", "1", "\"32\"", "\"    \"", "0"}));
    const std::string message = refusedStart();
    EXPECT_NE(message.find("Y143kamp.dat, round 2: player " + std::to_string(one.playerOne)),
              std::string::npos)
        << message;
}

TEST_F(ImpossibleRoundTables, RoundsNotYetDrawnAndSoundTablesPass) {
    Tournament t = started();
    EXPECT_TRUE(impossibleRoundTables(t).empty());
    // Round 3 is not drawn (its table 1 is free): whatever else it holds is not looked at.
    t.table(3, 2) = {2, 4, 4, 0, 0, 0};
    EXPECT_TRUE(impossibleRoundTables(t).empty());
    // A 0-0 and the most points a match gives are possible.
    t.table(1, 1).playerOneResult = t.table(1, 1).playerTwoResult = kZeroZeroMarker;
    // 20 is the upper end of the range, where 21 is refused above. The check accepts it beside a
    // 0-0, so points are held to their range and not worked out from the table result.
    t.scheduleOf(1, t.table(1, 1).playerOne).matchPointsAwarded = 20;
    t.scheduleOf(1, t.table(1, 1).playerTwo).matchPointsAwarded = 0;
    EXPECT_TRUE(impossibleRoundTables(t).empty());
}

}  // namespace
}  // namespace swissdraw
