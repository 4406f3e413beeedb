// A sanctioned, rating-adjusting tournament of 20 players through swissdraw-cli to its playoff,
// then the office files, views and prints: every line of the comma-separated files whole, names
// with commas, quotes and characters outside Windows-1252 included, and the files' messages.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cli/cli_run.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

// Runs a tournament one command at a time, so its state passes from step to step through the data
// directory, while the sanctioned files go to a second directory that stands for the diskette. The
// building helper has to come first in the long test: it sets the tournament code and collects the
// reminder text that the checks use afterwards. The files are then read back as bytes, cut into
// lines and fields, and compared with what was entered. The other test skips that helper and
// creates a plain tournament, whose sanctioned views and ranking file must be refused.
class OfficeCli : public ::testing::Test {
  protected:
    // Puts the shared options in front of the command. The fixed time and seed keep dates and
    // draws repeatable, and the file checks rely on that date.
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"--data", dir.path().string(), "--diskette", diskette.path().string(), "--now",
                     "2026-12-20 10:15:30", "--seed", "11", "--yes"});
        return runCli(args);
    }
    // For commands that must succeed. EXPECT only records a failure and goes on, so the caller
    // still gets the output; the arguments must not be empty, since the message names args[0].
    CliRun ok(const std::vector<std::string>& args) {
        CliRun r = run(args);
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.out << r.err;
        return r;
    }
    // Enters 2-0 at every table still without a result.
    void playRound(int tables) {
        // The draw must succeed, but the status of each result is ignored, so a table that refuses
        // its 2-0 does not fail the test.
        ok({"draw", code});
        for (int table = 1; table <= tables; ++table) {
            run({"result", code, std::to_string(table), "2", "0"});
        }
    }
    void buildTournament() {
        const CliRun created = ok({"create", "Office Cup", "--sanctioned", "EV-77",
                                   "--rating-adjusting", "--point-conversion"});
        std::smatch m;
        // A failed ASSERT leaves only this helper, not the test that called it; the test therefore
        // checks HasFailure() before it goes on.
        ASSERT_TRUE(std::regex_search(created.out, m, std::regex("([A-Z][0-9]{3})")));
        code = m[1];
        ok({"setup", code, "--rounds", "3"});
        // Two pre-registrations carry ranking-system ids.
        test::writeFileBytes(dir / (code + "delt.pre"),
                             test::crlf({"\"Rated One\",\"1700\",4711,\"10000001\"",
                                         "\"Rated Two\",\"1650\",4712,\"10000002\""}));
        ok({"enrol-pre", code, "Rated One"});
        ok({"enrol-pre", code, "Rated Two"});
        // Start numbers follow the order of enrolment: the two pre-registered players are 1 and 2,
        // so this name is 3 and the guests are 4 and 5. From 6 on, the loop's p equals the start
        // number, which lets the master list be checked by index.
        ok({"enrol", code, "Łukasz, \"Ace\"", "--number", "10000003"});
        ok({"enrol", code, "Guest Joe", "--number", "1"});
        ok({"enrol", code, "Guest Temp", "--number", "2"});
        for (int p = 6; p <= 20; ++p) {
            ok({"enrol", code, "Player " + std::to_string(p), "--number",
                std::to_string(20000000 + p)});
        }
        // 19 players are left, which makes nine tables with one player over.
        ok({"delete", code, "20"});  // before the first draw: deleted
        ok({"draw", code});
        ok({"result", code, "1", "0", "0"});       // an entered 0-0
        ok({"result", code, "2", "1", "1", "1"});  // drawn, one duel drawn
        for (int table = 3; table <= 9; ++table) {
            ok({"result", code, std::to_string(table), "2", "1"});
        }
        // 18 players remain, so rounds 2 and 3 still have nine tables.
        ok({"delete", code, "19"});  // after round 1: dropped out
        playRound(9);
        ok({"draw", code});
        for (int table = 1; table <= 9; ++table) {
            // These results complete the last of the three rounds. Their output is kept because
            // the reminder to make the files is expected somewhere in it.
            reminder += run({"result", code, std::to_string(table), "2", "0"}).out;
        }
        ok({"playoff-seed", code, "8"});
        // Matches 1 to 4 are the first round of the playoff, 5 and 6 the semifinals, 7 the final
        // and 8 the match for third place. Entering 9-9 marks match 8 as not played.
        for (const auto& entry : std::vector<std::array<std::string, 3>>{{"1", "2", "0"},
                                                                         {"2", "0", "2"},
                                                                         {"3", "2", "1"},
                                                                         {"4", "1", "2"},
                                                                         {"5", "2", "0"},
                                                                         {"6", "0", "2"},
                                                                         {"8", "9", "9"},
                                                                         {"7", "2", "1"}}) {
            ok({"playoff-result", code, entry[0], entry[1], entry[2]});
        }
    }
    std::vector<std::string> crlfLines(const std::string& bytes) {
        std::vector<std::string> lines;
        size_t start = 0;
        // Moves start past each CR LF, so for "a\r\nb\r\n" it ends at 6, the size of the text.
        // Anything after the last CR LF is not returned and leaves start short of the size, which
        // the check below reports.
        for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(bytes.substr(start, end - start));
        }
        EXPECT_EQ(start, bytes.size()) << "the last line lacks its CR LF";
        return lines;
    }
    // Splits a line at the commas outside double quotes.
    std::vector<std::string> fields(const std::string& line) {
        // Begins with one empty field, so a line without commas still gives one. The quotes stay
        // in the fields: 3,"?ukasz, 'Ace'","10000003" gives three, as the comma inside the name
        // does not split.
        std::vector<std::string> out(1);
        bool quoted = false;
        for (char c : line) {
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                out.emplace_back();
                continue;
            }
            out.back() += c;
        }
        EXPECT_FALSE(quoted) << line;
        return out;
    }

    test::TempDir dir;
    test::TempDir diskette;
    std::string code;
    std::string reminder;
};

TEST_F(OfficeCli, FilesViewsAndPrintsOfTheWholeTournament) {
    buildTournament();
    // Stops here if any step of the build failed, since the checks below would then compare files
    // of a half-built tournament.
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(contains(reminder, "Please remember to make the file")) << reminder;

    const CliRun sanctioned = ok({"save-sanctioned", code});
    EXPECT_TRUE(contains(sanctioned.out, "The Tournament Report File: TRP_" + code + ".TXT"));
    const std::vector<std::string> report =
        crlfLines(test::readFileBytes(diskette / ("TRP_" + code + ".TXT")));
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[0], "\"EV-77\"");
    int playoffLines = 0;
    for (size_t i = 1; i < report.size(); ++i) {
        const auto f = fields(report[i]);
        ASSERT_EQ(f.size(), 4u) << report[i];
        // Playoff matches are reported as round 4, the one after the three Swiss rounds. Eight
        // matches were entered and one of them was 9-9, which leaves seven lines.
        playoffLines += f[0] == "4";
    }
    EXPECT_EQ(playoffLines, 7);  // the match for third place was not played
    // The first line holds the event number, so the count in the message is one less than the
    // number of lines.
    EXPECT_TRUE(
        contains(sanctioned.out, std::to_string(report.size() - 1) + " match results were saved."));
    const std::vector<std::string> master =
        crlfLines(test::readFileBytes(diskette / ("MAL_" + code + ".TXT")));
    // One heading line and 20 players: the deleted and the dropped player keep their lines, so
    // line i belongs to start number i.
    ASSERT_EQ(master.size(), 21u);
    // Ł has no place in Windows-1252 and becomes a question mark; the double quotes become single
    // ones, so the name cannot end its quoted field early.
    EXPECT_EQ(master[3], "3,\"?ukasz, 'Ace'\",\"10000003\"");
    EXPECT_EQ(fields(master[3]).size(), 3u);
    EXPECT_EQ(master[4].substr(0, 21), "4,\"Guest Joe\",\"JOE001");
    EXPECT_EQ(master[19], "19,\"Player 19\",\"20000019\",\"Dropped Out round 2\"");
    EXPECT_EQ(master[20], "20,\"Player 20\",\"20000020\",\"Deleted\"");

    const CliRun ranking = ok({"save-ranking", code});
    EXPECT_TRUE(contains(ranking.out, "saved as RZRB" + code + ".DAT"));
    const std::vector<std::string> lines =
        crlfLines(test::readFileBytes(dir / ("RZRB" + code + ".DAT")));
    EXPECT_EQ(lines[0], "\"20261220\"");
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(fields(lines[i]).size(), 5u) << lines[i];
    }
    // The id from the first pre-registration must survive enrolment and three rounds to reach the
    // ranking file.
    EXPECT_TRUE(contains(test::readFileBytes(dir / ("RZRB" + code + ".DAT")), "4711"));

    const CliRun grid = ok({"show", code, "sanctioned-master-list"});
    EXPECT_TRUE(contains(grid.out, "Master List for event EV-77 at "));
    EXPECT_TRUE(contains(grid.out, "3\tŁukasz, 'Ace'") || contains(grid.out, "3\t?ukasz, 'Ace'"));
    EXPECT_TRUE(
        contains(ok({"show", code, "sanctioned-report"}).out, "Round\tWinner\tLoser\tDraw"));
    const CliRun summary = ok({"show", code, "summary"});
    EXPECT_TRUE(contains(summary.out, "The final rounds was a single-elimination with 8 players."));
    EXPECT_TRUE(contains(summary.out, " (not played)"));
    // The loop's string hides the vector called report above it.
    for (const std::string report :
         {"sanctioned-master-list", "sanctioned-report", "summary", "progress"}) {
        const CliRun printed = ok({"print", code, report});
        EXPECT_TRUE(contains(printed.out, "Page  1")) << report;
    }
    const CliRun certificate = ok({"print", code, "certificate", "1"});
    EXPECT_TRUE(contains(certificate.out, "Tournament Performance Certificate"));
    // A missing player number is a wrong command line, status 2, unlike a refusal, status 1.
    EXPECT_EQ(run({"print", code, "certificate"}).status, 2);

    // Without the diskette the command fails and says so.
    std::filesystem::remove_all(diskette.path());
    const CliRun noDiskette = run({"save-sanctioned", code});
    EXPECT_EQ(noDiskette.status, 1);
    EXPECT_TRUE(contains(noDiskette.out, "Drive A:\\ or diskette not ready")) << noDiskette.out;
    EXPECT_FALSE(contains(noDiskette.out, "The files are ready."));
}

// The tournament is created without the sanctioned and rating-adjusting options, so these commands
// are refused with status 1 before any round is drawn.
TEST_F(OfficeCli, RefusalsOfAnUnsanctionedTournamentAndAMissingDiskette) {
    const CliRun created = ok({"create", "Plain Cup"});
    std::smatch m;
    ASSERT_TRUE(std::regex_search(created.out, m, std::regex("([A-Z][0-9]{3})")));
    code = m[1];
    for (const std::string view : {"sanctioned-master-list", "sanctioned-report"}) {
        const CliRun r = run({"show", code, view});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(r.out, "This tournament is not registered as sanctioned")) << r.out;
    }
    const CliRun ranking = run({"save-ranking", code});
    EXPECT_EQ(ranking.status, 1);
    EXPECT_TRUE(contains(ranking.out, "tournament is not rating adjusting"));
}

}  // namespace
}  // namespace swissdraw
