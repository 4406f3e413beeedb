// The playoff pairing: the cup order for 4, 8 and 16 from the standings and from the combined
// ranking, the files it writes, the silent refusals and the menu's questions.

#include <gtest/gtest.h>

#include "model/playoff_bracket.h"
#include "model/text.h"
#include "playoff/playoff_seeding.h"
#include "playoff_fixture.h"

namespace swissdraw {
namespace {

using test::crlf;
using test::PlayoffDesk;

// One bracket size with the layout expected for it. Position s is taken by player 100 + s, so
// position 3 stands for player 103, named P103.
struct SizeCase {
    int size;
    std::vector<int> positions;  // bracket rows 1..size
    // (row, column, number) of every match number after round 1
    std::vector<std::array<int, 3>> laterMatches;
};

class SeedingBySize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SeedingBySize, SeedsTheCupOrderAndWritesBothFiles) {
    const SizeCase& c = GetParam();
    PlayoffDesk desk;
    const SeedingReply reply = makePlayoffPairing(desk.t, desk.host, std::to_string(c.size));
    ASSERT_TRUE(reply.made) << reply.refusal;
    EXPECT_TRUE(desk.host.messages.empty());

    // The list opens with a rule line and gets another after each pair of rows, so size 4 gives
    // four player lines and three rules.
    std::vector<std::string> list = {" --------------------------------"};
    std::vector<std::string> seeding = {"\"By Ranking\""};
    std::string elim = std::to_string(c.size) + "\r\n";
    PlayoffBracket expected;
    for (int i = 1; i <= c.size; ++i) {
        // Rows count from 1 and the vector from 0. For size 8, row 3 reads positions[2], which is
        // 5, and so expects player 105.
        const int s = c.positions[static_cast<size_t>(i - 1)];
        list.push_back(" " + rightAlign(s, 3) + "(" + std::to_string(100 + s) + ") P" +
                       std::to_string(100 + s));
        if (i % 2 == 0) {
            // Pushing the vector's own first element is allowed: the standard library must handle
            // the reference even when the vector grows.
            list.push_back(list.front());
        }
        seeding.push_back("\"" + std::to_string(s) + "\",\"" + std::to_string(100 + s) + "\",\"P" +
                          std::to_string(100 + s) + "\"");
        expected.at(i, 2) = 100 + s;
        // The match number stands on the upper row of a pair: row 5 gets (5 + 1) / 2 = 3 and row 6
        // gets none.
        if (i % 2 == 1) {
            expected.at(i, 1) = (i + 1) / 2;
        }
    }
    for (const auto& [row, column, number] : c.laterMatches) {
        expected.at(row, column) = number;
    }
    // The file carries the full 16 by 12 grid whatever the size, one number to a line, row by row.
    // For size 4 the rows from 5 on are still written, as untouched cells.
    for (int row = 1; row <= 16; ++row) {
        for (int column = 1; column <= 12; ++column) {
            elim += std::to_string(expected.at(row, column)) + "\r\n";
        }
    }
    EXPECT_EQ(reply.list, list);
    EXPECT_EQ(desk.file("zrbsepo.dat"), crlf(seeding));
    EXPECT_EQ(desk.file("Y143elim.dat"), elim);
    // The size line and 16 * 12 = 192 cells make 193 lines.
    EXPECT_EQ(std::count(elim.begin(), elim.end(), '\n'), 193);
}

// Round 1 pairs positions that add up to size + 1, as in 1-8, 5-4, 3-6 and 7-2 for size 8, with 1
// in the first row and 2 in the last. Later rounds start at columns 4, 7 and 10, and their match
// numbers run on from round 1: size 8 uses 1 to 4 there, then 5 and 6, then 7 and 8. Test names
// allow letters, digits and underscores, hence names such as Size8.
INSTANTIATE_TEST_SUITE_P(Sizes, SeedingBySize,
                         ::testing::Values(SizeCase{4, {1, 4, 3, 2}, {{1, 4, 3}, {3, 4, 4}}},
                                           SizeCase{8,
                                                    {1, 8, 5, 4, 3, 6, 7, 2},
                                                    {{1, 4, 5}, {3, 4, 6}, {1, 7, 7}, {3, 7, 8}}},
                                           SizeCase{16,
                                                    {1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10,
                                                     15, 2},
                                                    {{1, 4, 9},
                                                     {3, 4, 10},
                                                     {5, 4, 11},
                                                     {7, 4, 12},
                                                     {1, 7, 13},
                                                     {3, 7, 14},
                                                     {1, 10, 15},
                                                     {3, 10, 16}}}),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

// A refusal shows no message; its text comes back in the reply. A number that is not a usable size
// leaves printing enabled, even 4.5, while text that is no number disables it.
TEST(Seeding, RefusesSilentlyAndWritesNothing) {
    struct Case {
        std::string text;
        int active;
        bool printEnabled;
    };
    // The case with 8 asks for a valid size from 7 active players, one too few. The others keep
    // the count at 120, so the text alone decides.
    for (const Case& c :
         {Case{"6", 120, true}, Case{"0", 120, true}, Case{"32", 120, true}, Case{"ab", 120, false},
          Case{"", 120, false}, Case{"8", 7, true}, Case{"4.5", 120, true}}) {
        PlayoffDesk desk;
        desk.t.activeCount = c.active;
        const SeedingReply reply = makePlayoffPairing(desk.t, desk.host, c.text);
        EXPECT_FALSE(reply.made) << c.text;
        EXPECT_EQ(reply.printEnabled, c.printEnabled) << c.text;
        EXPECT_FALSE(reply.refusal.empty());
        EXPECT_TRUE(desk.host.messages.empty()) << c.text;
        EXPECT_FALSE(desk.exists("Y143elim.dat") || desk.exists("zrbsepo.dat")) << c.text;
    }
}

TEST(Seeding, EightActivePlayersAreAllSeeded) {
    PlayoffDesk desk(8, 8);
    desk.t.activeCount = 8;
    desk.t.players.resize(9);  // players 1..8, ranked 1..8 in the fixture's fallback order
    for (int s = 1; s <= 8; ++s) {
        // Reverses the order, so position 1 is player 8 and position 8 is player 1. With player s
        // on position s the test could not tell the standings from the fallback order.
        desk.t.standings[static_cast<size_t>(s)].playerNo = 9 - s;
    }
    desk.t.standings.resize(9);
    const SeedingReply reply = makePlayoffPairing(desk.t, desk.host, "8");
    ASSERT_TRUE(reply.made) << reply.refusal;
    EXPECT_EQ(reply.list[1], "   1(  8) P8");
    EXPECT_EQ(reply.list[2], "   8(  1) P1");

    // A draw in progress has taken rows out of the standings: they are recalculated first.
    desk.t.standings[1].playerNo = 0;
    desk.t.standings.resize(4);
    EXPECT_TRUE(makePlayoffPairing(desk.t, desk.host, "8").made);
}

// Standings never calculated since the start read as an empty position 1: they are calculated.
TEST(Seeding, StandingsNotYetCalculatedAreCalculatedFirst) {
    PlayoffDesk desk(8, 8);
    desk.t.activeCount = 8;
    desk.t.players.resize(9);
    // Index 0 goes as well, so reading position 1 without checking the size first would run past
    // the end.
    desk.t.standings.clear();
    const SeedingReply reply = makePlayoffPairing(desk.t, desk.host, "8");
    EXPECT_TRUE(reply.made) << reply.refusal;
}

TEST(Seeding, DroppedOutPlayerIsSeededWhereHeStands) {
    PlayoffDesk desk;
    desk.t.player(103).status = 2;
    const SeedingReply reply = makePlayoffPairing(desk.t, desk.host, "4");
    ASSERT_TRUE(reply.made);
    // Indexes 0 to 3 are a rule, positions 1 and 4, and a second rule; the next row of the cup
    // order 1, 4, 3, 2 is position 3.
    EXPECT_EQ(reply.list[4], "   3(103) P103");
}

TEST(Seeding, SecondShowErasesResults) {
    PlayoffDesk desk;
    ASSERT_TRUE(makePlayoffPairing(desk.t, desk.host, "8").made);
    PlayoffBracket b = emptyBracket(8);
    std::string error;
    ASSERT_TRUE(parsePlayoffFile(desk.file("Y143elim.dat"), 120, b, error));
    const std::string fresh = desk.file("Y143elim.dat");
    b.at(1, 3) = 2;
    // Column 5 is to round 2 what column 2 is to round 1: this puts player 101 into the later
    // match numbered at row 1, column 4.
    b.at(1, 5) = 101;
    ASSERT_TRUE(writePlayoffFile(desk.t, desk.host, b));
    ASSERT_TRUE(makePlayoffPairing(desk.t, desk.host, "8").made);
    EXPECT_EQ(desk.file("Y143elim.dat"), fresh);
}

TEST(Seeding, FailedWriteIsReportedAndNotMade) {
    PlayoffDesk desk;
    test::writeFileBytes(desk.dir / "zrbsepo.dat", "\"By Ranking\"\r\n");
    // A folder of that name stands in the way of the bracket file, which makes the write fail
    // without changing access rights.
    std::filesystem::create_directory(desk.dir / "Y143elim.dat");
    const SeedingReply reply = makePlayoffPairing(desk.t, desk.host, "8");
    EXPECT_FALSE(reply.made);
    EXPECT_TRUE(reply.list.empty());
    // The two files are written together: the seeding file keeps the earlier pairing.
    EXPECT_EQ(desk.file("zrbsepo.dat"), "\"By Ranking\"\r\n");
    ASSERT_EQ(desk.host.messages.size(), 1u);
    EXPECT_EQ(desk.host.messages[0].lines[0], "Could not write the file Y143elim.dat");
}

// The totals file of one tournament: players with their match points and resistance.
std::string totals(const std::vector<std::array<int, 3>>& rows) {
    std::vector<std::string> lines;
    for (const auto& [p, points, resistance] : rows) {
        // Turns {4, 15, 0} into 4,15,0,0,0,0: number, points, resistance and three fields left at
        // zero.
        lines.push_back(std::to_string(p) + "," + std::to_string(points) + "," +
                        std::to_string(resistance) + ",0,0,0");
    }
    return crlf(lines);
}

// With the second tournament active the seeding comes from the sum of two totals files, not from
// the desk's standings. Players 1 and 3 both reach 20 points (10 + 10 and 9 + 11), so resistance
// decides: 4 + 5 = 9 puts player 3 ahead of player 1 with 2 + 3 = 5.
TEST(Seeding, SecondTournamentSeedsTheCombinedRanking) {
    PlayoffDesk desk;
    desk.t.tournamentCode = "L118";
    desk.t.partnerCode = "D222";
    desk.t.activeTournament = 2;
    setFileNames(desk.t);
    // Combined: 4 leads with 30, then 3 (20, resistance 9), 1 (20, resistance 5), 2 (12).
    test::writeFileBytes(desk.dir / "D222slut.dat",
                         totals({{1, 10, 2}, {2, 6, 1}, {3, 9, 4}, {4, 15, 0}, {5, 3, 3}}));
    test::writeFileBytes(desk.dir / "L118slut.dat",
                         totals({{1, 10, 3}, {2, 6, 1}, {3, 11, 5}, {4, 15, 0}, {5, 0, 0}}));
    const SeedingReply reply = makePlayoffPairing(desk.t, desk.host, "4");
    ASSERT_TRUE(reply.made) << reply.refusal;
    // The cup order 1, 4, 3, 2 turns the ranking 4, 3, 1, 2 into rows for players 4, 2, 1 and 3.
    EXPECT_EQ(reply.list, (std::vector<std::string>{
                              " --------------------------------", "   1(  4) P4", "   4(  2) P2",
                              " --------------------------------", "   3(  1) P1", "   2(  3) P3",
                              " --------------------------------"}));
    EXPECT_EQ(desk.file("zrbsepo.dat"),
              crlf({"\"By Ranking\"", "\"1\",\"4\",\"P4\"", "\"4\",\"2\",\"P2\"",
                    "\"3\",\"1\",\"P1\"", "\"2\",\"3\",\"P3\""}));

    // Player 5 has no points in the second tournament: four ranked players are too few for 8.
    const SeedingReply eight = makePlayoffPairing(desk.t, desk.host, "8");
    EXPECT_FALSE(eight.made);
    EXPECT_TRUE(desk.host.messages.empty());

    // Without the first tournament's totals the ranking is empty: the message, then refused.
    std::filesystem::remove(desk.dir / "D222slut.dat");
    EXPECT_FALSE(makePlayoffPairing(desk.t, desk.host, "4").made);
    EXPECT_EQ(desk.host.shownTexts(),
              (std::vector<std::string>{"File of total points for tournament D222 not found / The "
                                        "program is unable to calculate the combined standings"}));
    // The three calls share one desk, so a single beep in total also shows that the refusal for
    // size 8 stayed silent.
    EXPECT_EQ(desk.host.beeps, 1);
}

TEST(SeedingMenu, ChecksAndQuestionsInOrder) {
    {
        PlayoffDesk desk;
        desk.t.roundsCompleted = 0;
        EXPECT_FALSE(openPlayoffPairing(desk.t, desk.host));
        EXPECT_EQ(desk.host.shownTexts(), std::vector<std::string>{"No rounds completed yet"});
    }
    {
        PlayoffDesk desk;
        desk.t.roundsCompleted = 2;
        desk.host.answer(Answer::Cancel);
        EXPECT_FALSE(openPlayoffPairing(desk.t, desk.host));
        desk.host.answer(Answer::Ok);
        EXPECT_TRUE(openPlayoffPairing(desk.t, desk.host));
        EXPECT_EQ(desk.host.messages.back().title, "Single-elimination pairing");
        EXPECT_EQ(desk.host.messages.back().icon, Icon::Question);
    }
    {
        PlayoffDesk desk;
        // The partner code brings up a notice about which standings are used. It does not hold up
        // the work here: both calls return true with no answer scripted.
        desk.t.partnerCode = "L118";
        EXPECT_TRUE(openPlayoffPairing(desk.t, desk.host));
        desk.t.activeTournament = 2;
        EXPECT_TRUE(openPlayoffPairing(desk.t, desk.host));
        EXPECT_EQ(desk.host.shownTexts(),
                  (std::vector<std::string>{
                      "This playoff pairing is based / on the standings of tournament 1",
                      "This playoff pairing is based on the / total standings of the double "
                      "tournament"}));
    }
    {
        PlayoffDesk desk;
        ASSERT_TRUE(makePlayoffPairing(desk.t, desk.host, "4").made);
        desk.host.answer(Answer::Cancel);
        EXPECT_FALSE(openPlayoffPairing(desk.t, desk.host));
        desk.host.answer(Answer::Ok);
        EXPECT_TRUE(openPlayoffPairing(desk.t, desk.host));
        // One beep for each of the two questions; making the pairing adds none.
        EXPECT_EQ(desk.host.beeps, 2);
        EXPECT_EQ(desk.host.messages.back().title, "New single-elimination pairing");
    }
}

TEST(SeedingMenu, EnterResultsNeedsThePairing) {
    PlayoffDesk desk;
    EXPECT_FALSE(seedingToResults(desk.t, desk.host));
    EXPECT_EQ(desk.host.shownTexts(),
              (std::vector<std::string>{"File of single-elimination pairing not found / Please "
                                        "run 'Show' first"}));
    EXPECT_EQ(desk.host.messages[0].title, "Single-elimination");
    EXPECT_EQ(desk.host.beeps, 1);
    ASSERT_TRUE(makePlayoffPairing(desk.t, desk.host, "4").made);
    EXPECT_TRUE(seedingToResults(desk.t, desk.host));
}

}  // namespace
}  // namespace swissdraw
