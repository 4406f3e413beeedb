// The playoff bracket print: the three drawings character for character, a name of 23 characters,
// the page around them, and the print abandoned without a message.

#include <gtest/gtest.h>

#include "core/playoff_files.h"
#include "reports/bracket_print.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

// Players 100 + s seeded s, named "Player s", in the cup order of the size.
std::vector<SeedingEntry> seeded(const std::vector<int>& order) {
    // The order runs from the top of the bracket to the bottom, so neighbours meet first: {1, 8,
    // ...} pairs seed 1 with seed 8. Seed 8 becomes the fields "8", "108" and "Player 8".
    std::vector<SeedingEntry> entries;
    for (int s : order) {
        entries.push_back({std::to_string(s), std::to_string(100 + s), "Player " + std::to_string(s)});
    }
    return entries;
}

// An entry line with underscores is 45 characters wide: 14 for the seed and player number, 23 for
// the name and 8 underscores. The first bars stand right after that. The comparison is exact, so
// the blank that trails some of the bars counts too.
const std::vector<std::string> kEight = {
    "      1 (101) Player 1               ________",
    "      8 (108) Player 8                       | ",
    "                                             |--------",
    "      5 (105) Player 5               ________|        |",
    "      4 (104) Player 4                                |",
    "                                                      |--------",
    "      3 (103) Player 3               ________         |",
    "      6 (106) Player 6                       |        |",
    "                                             |--------",
    "      7 (107) Player 7               ________|",
    "      2 (102) Player 2",
};

// A drawing has one line per entry and one connector line between neighbouring pairs: 4 + 1 lines
// for four entries, 8 + 3 for eight and 16 + 7 for sixteen.
TEST(BracketPrint, DrawingsForFourEightAndSixteen) {
    EXPECT_EQ(bracketLines(seeded({1, 8, 5, 4, 3, 6, 7, 2})), kEight);
    EXPECT_EQ(bracketLines(seeded({1, 4, 3, 2})),
              (std::vector<std::string>{"      1 (101) Player 1               ________",
                                        "      4 (104) Player 4                       | ",
                                        "                                             |--------",
                                        "      3 (103) Player 3               ________|",
                                        "      2 (102) Player 2"}));
    // The connectors of each further round stand nine columns more to the right: their bars follow
    // 45, 54 and 63 characters.
    const std::vector<std::string> sixteen = {
        "      1 (101) Player 1               ________",
        "     16 (116) Player 16                      | ",
        "                                             |--------",
        "      9 (109) Player 9               ________|        |",
        "      8 (108) Player 8                                |",
        "                                                      |--------",
        "      5 (105) Player 5               ________         |        |",
        "     12 (112) Player 12                      |        |        |",
        "                                             |--------         | ",
        "     13 (113) Player 13              ________|                 |",
        "      4 (104) Player 4                                         |",
        "                                                               |--------",
        "      3 (103) Player 3               ________                  | ",
        "     14 (114) Player 14                      |                 |",
        "                                             |--------         | ",
        "     11 (111) Player 11              ________|        |        |",
        "      6 (106) Player 6                                |        |",
        "                                                      |--------",
        "      7 (107) Player 7               ________         |",
        "     10 (110) Player 10                      |        |",
        "                                             |--------",
        "     15 (115) Player 15              ________|",
        "      2 (102) Player 2"};
    EXPECT_EQ(bracketLines(seeded({1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2})),
              sixteen);
    // Three entries fill no bracket; the result is an empty list rather than a partial drawing.
    EXPECT_TRUE(bracketLines(seeded({1, 2, 3})).empty());
}

// Bertil Thorvaldsen-Ruiz has 23 characters, the full width of the name column, so the line keeps
// its length: 14 + 23 + 8 = 45.
TEST(BracketPrint, LongestNameLeavesNoBlankBeforeTheUnderscores) {
    std::vector<SeedingEntry> entries = seeded({1, 4, 3, 2});
    entries[0].name = "Bertil Thorvaldsen-Ruiz";
    const std::string first = bracketLines(entries)[0];
    EXPECT_EQ(first, "      1 (101) Bertil Thorvaldsen-Ruiz________");
    EXPECT_EQ(first.size(), 45u);
}

// Follows the path from a written seeding file to the printer: printBracket is given no entries
// and has to take them from that file. The report heading ends in "at " so that the time and page
// number can follow it.
TEST(BracketPrint, PrintsTheLatestSeedingOnOnePage) {
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    Tournament t = test::loadedTournament(2);
    t.reportHeading = "Organiser  Cup 12/20/26 at ";
    ASSERT_TRUE(writeSeedingFile(host, {"By Ranking", seeded({1, 8, 5, 4, 3, 6, 7, 2})}));
    ASSERT_TRUE(printBracket(t, host));
    ASSERT_EQ(host.printed.size(), 1u);
    ASSERT_EQ(host.printed[0].size(), 1u);
    std::vector<std::string> expected = {"",
                                         "Organiser  Cup 12/20/26 at 10:15:30 Page 1",
                                         "",
                                         "               Single Elimination Playoff",
                                         "",
                                         "               Method: By Ranking",
                                         "",
                                         ""};
    expected.insert(expected.end(), 8, "");
    expected.insert(expected.end(), kEight.begin(), kEight.end());
    EXPECT_EQ(host.printed[0][0], expected);
    EXPECT_TRUE(host.messages.empty());
}

// Four prints that come to nothing run on the same host, so the two checks at the end cover them
// together.
TEST(BracketPrint, AbandonedWithoutAMessage) {
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    Tournament t = test::loadedTournament(2);
    EXPECT_FALSE(printBracket(t, host));  // no seeding file
    // The entry has a seed and a player number but no name, so its third field is missing.
    test::writeFileBytes(dir / "zrbsepo.dat", "\"By Ranking\"\r\n\"1\",\"101\"\r\n");
    EXPECT_FALSE(printBracket(t, host));  // cut short
    ASSERT_TRUE(writeSeedingFile(host, {"By Ranking", seeded({1, 2, 3})}));
    EXPECT_FALSE(printBracket(t, host));  // no bracket of 3
    // Checked before the cancelled print: a seeding that cannot be drawn must be given up before
    // the printer is prepared.
    EXPECT_EQ(host.printersPrepared, 0);
    ASSERT_TRUE(writeSeedingFile(host, {"By Ranking", seeded({1, 4, 3, 2})}));
    host.cancelPrint();
    EXPECT_FALSE(printBracket(t, host));
    EXPECT_TRUE(host.printed.empty());
    EXPECT_TRUE(host.messages.empty());
}

// A seeding file that does not hold what seeding writes draws no bracket: the print is abandoned
// (silently, as for a missing file) and the reading says which line of zrbsepo.dat is wrong.
TEST(BracketPrint, DamagedSeedingFileDrawsNoBracket) {
    const std::string four = "\"By Ranking\"\r\n\"1\",\"101\",\"A\"\r\n\"4\",\"104\",\"B\"\r\n";
    const struct {
        std::string bytes, problem;
    } cases[] = {
        {four + "\"3\",\"103\",\"C\"\r\n\"abc\",\"102\",\"D\"\r\n", "line 5"},
        {four + "\"3\",\"103\",\"C\"\r\n\"2\",\"12345\",\"D\"\r\n", "line 5"},
        {four + "\"3\",\"103\",\"C\"\r\n\"2\",\"0\",\"D\"\r\n", "line 5"},
        {four + "\"3\",\"103\",\"C\"\r\n\"9\",\"102\",\"D\"\r\n", "line 5"},
        {four + "\"4\",\"103\",\"C\"\r\n\"2\",\"102\",\"D\"\r\n", "line 4"},
        {four + "\"3\",\"101\",\"C\"\r\n\"2\",\"102\",\"D\"\r\n", "line 4"},
        {four + "\"3\",\"103\",\"C\"\r\n", "3 entries"},
        {"\"By Ranking\"\r\n\"1\",\"101\"\r\n", "ends too early"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::ScriptedHost host(dir.path());
        Tournament t = test::loadedTournament(2);
        test::writeFileBytes(dir / "zrbsepo.dat", c.bytes);
        EXPECT_FALSE(printBracket(t, host)) << c.bytes;
        EXPECT_EQ(host.printersPrepared, 0) << c.bytes;
        EXPECT_TRUE(host.messages.empty());
        // printBracket returns only false, so the file is read again directly to learn the reason.
        const SeedingFileRead read = readSeedingFile(host);
        EXPECT_EQ(read.status, PlayoffRead::Damaged) << c.bytes;
        EXPECT_NE(read.problem.find("zrbsepo.dat: "), std::string::npos) << read.problem;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    }
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    // A missing file has its own status, apart from a damaged one, although neither leads to a
    // print.
    EXPECT_EQ(readSeedingFile(host).status, PlayoffRead::NotFound);
}

}  // namespace
}  // namespace swissdraw
