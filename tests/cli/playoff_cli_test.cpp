// A double tournament of 20 players through swissdraw-cli: both Swiss parts, the combined
// standings, and a playoff of 8 seeded on them and played to its final.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "cli/cli_run.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

// Plays two linked tournaments in one data directory and follows the players' ranks from the
// combined standings into the seeding, the printed pages and the playoff results. The order
// matters: the first tournament must be complete before the second has standings, and the second
// needs completed rounds of its own. Checks for refusals sit between the steps, at the points
// where a command comes too early or names the wrong tournament. The first eight ranks are read
// from the shown standings rather than written into the test, and the later outputs are compared
// with them.
class PlayoffCli : public ::testing::Test {
  protected:
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", dir.path().string(), "--now", "2026-12-20 10:15:30",
                                   "--seed", "7", "--yes"});
        return runCli(args);
    }
    // ASSERT leaves only this helper, so the test goes on after a failed step. The message reads
    // args[0] and args[1], so a command needs at least two words.
    void ok(const std::vector<std::string>& args) {
        const CliRun r = run(args);
        ASSERT_EQ(r.status, 0) << args[0] << " " << args[1] << ": " << r.out << r.err;
    }
    // Draws a round and enters 6-3 at every table.
    void playRound(const std::string& code, int tables) {
        ok({"draw", code});
        for (int table = 1; table <= tables; ++table) {
            // Odd tables get 6-3 and even ones 3-6, so the wins do not all go to the player named
            // first.
            ok({"result", code, std::to_string(table), table % 2 ? "6" : "3",
                table % 2 ? "3" : "6"});
        }
    }
    // A last line without a newline is returned too, and an empty text gives no lines.
    std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            out.push_back(line);
        }
        return out;
    }

    test::TempDir dir;
};

TEST_F(PlayoffCli, DoubleTournamentToThePlayoffFinal) {
    const CliRun created = run({"--answer", "8", "create", "Double Cup", "--double"});
    ASSERT_EQ(created.status, 0) << created.err;
    std::smatch codes;
    // One command creates both tournaments; the two groups of the pattern pick out their codes in
    // order.
    ASSERT_TRUE(std::regex_search(
        created.out, codes, std::regex("Tournament Codes ([A-Z][0-9]{3}) / ([A-Z][0-9]{3})")));
    const std::string first = codes[1], second = codes[2];

    ok({"setup", first, "--rounds", "2"});
    for (int p = 1; p <= 20; ++p) {
        ok({"enrol", first, "Player " + std::to_string(p)});
    }
    EXPECT_EQ(run({"show", second, "double-standings"}).status, 1);  // tournament 1 not complete
    playRound(first, 10);
    playRound(first, 10);
    const CliRun notSecond = run({"show", first, "double-standings"});
    EXPECT_EQ(notSecond.status, 1);
    EXPECT_TRUE(contains(notSecond.out, "This is not the second tournament"));

    // The second tournament takes the players over; one enrolled there before its first draw
    // stays on its next start.
    ok({"setup", second, "--rounds", "2"});
    // With the 20 players taken over, this makes 21, the number looked for in the status below.
    ok({"enrol", second, "Late Comer"});
    const CliRun status = run({"status", second});
    EXPECT_TRUE(contains(status.out, "21")) << status.out;
    const CliRun players = run({"players", second});
    EXPECT_TRUE(contains(players.out, "Late Comer")) << players.out;
    EXPECT_TRUE(contains(players.out, "Player 20")) << players.out;
    const CliRun noRounds = run({"show", second, "double-standings"});
    EXPECT_TRUE(contains(noRounds.out, "No rounds of the second tournament completed yet"));
    // 21 players fill ten tables and leave one player over.
    playRound(second, 10);
    playRound(second, 10);

    const CliRun standings = run({"show", second, "double-standings"});
    ASSERT_EQ(standings.status, 0) << standings.err;
    const std::vector<std::string> grid = lines(standings.out);
    // A caption, two more lines, then 20 players, so rank r stands in row r + 2.
    ASSERT_EQ(grid.size(), 1u + 2u + 20u) << standings.out;  // the late player has no first event
    EXPECT_EQ(grid[0],
              "Combined standings for tournaments " + first + " and " + second + " at 10:15:30");
    std::vector<std::string> byRank;  // "number) name" of ranks 1..8
    // Rows 3 to 10 hold ranks 1 to 8. The cells are separated by tabs, and number and name are
    // joined in the form that the seeding list prints, such as "7) Player 7".
    for (size_t row = 3; row < 11; ++row) {
        std::istringstream cells(grid[row]);
        std::string rank, number, name;
        std::getline(cells, rank, '\t');
        std::getline(cells, number, '\t');
        std::getline(cells, name, '\t');
        EXPECT_EQ(rank, std::to_string(row - 2));
        byRank.push_back(number + ") " + name);
    }

    const CliRun seeded = run({"playoff-seed", second, "8"});
    ASSERT_EQ(seeded.status, 0) << seeded.err;
    EXPECT_TRUE(contains(seeded.out, "total standings of the double tournament"));
    const std::vector<std::string> list = lines(seeded.out);
    // Ranks in the order the seeding prints them. Neighbours add up to 9: 1 with 8, 5 with 4, 3
    // with 6 and 7 with 2, which puts ranks 1 and 2 at opposite ends of the list.
    const std::vector<int> order = {1, 8, 5, 4, 3, 6, 7, 2};
    std::vector<std::string> seededPlayers;
    for (const auto& line : list) {
        // Player lines are told from the other text by a parenthesis at index 4. The size is
        // tested first so that line[4] exists, and substr(5) starts just after the parenthesis.
        if (line.size() > 5 && line[4] == '(') {
            seededPlayers.push_back(line.substr(5));
        }
    }
    ASSERT_EQ(seededPlayers.size(), 8u) << seeded.out;
    for (size_t i = 0; i < 8; ++i) {
        const std::string expected = byRank[static_cast<size_t>(order[i] - 1)];
        // Blanks that pad the number after the parenthesis are skipped, since byRank holds it
        // without padding. For i = 1 the expected rank is 8, which is byRank[7].
        EXPECT_EQ(seededPlayers[i].substr(seededPlayers[i].find_first_not_of(' ')), expected);
    }
    const std::string elim = test::readFileBytes(dir / (second + "elim.dat"));
    EXPECT_EQ(std::count(elim.begin(), elim.end(), '\n'), 193);
    EXPECT_TRUE(std::filesystem::exists(dir / "zrbsepo.dat"));

    // The bracket of the latest pairing and the total standings, as text pages.
    const CliRun bracket = run({"print", second, "bracket"});
    ASSERT_EQ(bracket.status, 0) << bracket.err;
    const std::vector<std::string> page = lines(bracket.out);
    ASSERT_EQ(page.size(), 8u + 8u + 11u) << bracket.out;
    EXPECT_EQ(page[5], "               Method: By Ranking");
    EXPECT_EQ(page[16].find("________"), 37u) << page[16];
    EXPECT_EQ(page[16].substr(6, 2), "1 ");
    const CliRun total =
        run({"print", second, "double-standings", "--out", (dir / "total.txt").string()});
    ASSERT_EQ(total.status, 0) << total.err;
    const std::vector<std::string> printed = lines(test::readFileBytes(dir / "total.txt"));
    // Eight lines come before the 20 players, so printed[8] is the line of rank 1.
    ASSERT_EQ(printed.size(), 2u + 6u + 20u);
    EXPECT_EQ(printed[3], "      Total standings for tournaments " + first + " and " + second +
                              " after round 2");
    // The start number is right-aligned in five columns. For "7) ..." the parenthesis is at index
    // 1, which gives four blanks and the 7; with the rank's three columns and the closing blank
    // that makes nine characters.
    EXPECT_EQ(printed[8].substr(0, 9), "  1" + std::string(5 - byRank[0].find(')'), ' ') +
                                           byRank[0].substr(0, byRank[0].find(')')) + " ");
    EXPECT_EQ(run({"print", first, "double-standings"}).status, 1);

    // Match 7 is the final and gets its players from matches 5 and 6, so a result entered now must
    // be refused.
    const CliRun early = run({"playoff-result", second, "7", "2", "0"});
    EXPECT_EQ(early.status, 1);
    EXPECT_TRUE(contains(early.err, "match 7 has no two players yet")) << early.err;
    // Both semifinals have to come before match 8 and match 7, because they decide who plays in
    // them. The 9-9 records match 8 as not played.
    for (const auto& entry : std::vector<std::array<std::string, 3>>{{"1", "2", "0"},
                                                                     {"2", "0", "2"},
                                                                     {"3", "2", "1"},
                                                                     {"4", "1", "2"},
                                                                     {"5", "2", "0"},
                                                                     {"6", "0", "2"},
                                                                     {"8", "9", "9"},
                                                                     {"7", "2", "1"}}) {
        ok({"playoff-result", second, entry[0], entry[1], entry[2]});
    }
    const CliRun shown = run({"show", second, "playoff"});
    ASSERT_EQ(shown.status, 0);
    const std::vector<std::string> playoff = lines(shown.out);
    // The lines after the heading are reached by indexing the iterator, so the heading must be
    // found first. The dashes straight after "3rd/4th:" show that no match line was printed there.
    const auto final = std::find(playoff.begin(), playoff.end(), "Final:");
    ASSERT_NE(final, playoff.end()) << shown.out;
    EXPECT_TRUE(final[1].rfind("  7     2 +  ", 0) == 0) << final[1];
    EXPECT_EQ(final[3], "3rd/4th:");  // the match not played is left out
    EXPECT_EQ(final[4], std::string(34, '-'));
}

}  // namespace
}  // namespace swissdraw
