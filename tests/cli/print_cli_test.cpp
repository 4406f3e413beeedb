// print CODE REPORT to text and PDF, and the show views of the player lists and the program by
// player.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_run.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::runCli;
using Lines = std::vector<std::string>;

// Checks printed reports against exact pages, using either a copied fixture with results or a new
// tournament of 52 players, enough to spill onto a second page. Text output is cut into pages at
// form feeds and into lines at newlines, so a test can compare whole pages or count lines. The PDF
// is turned back into text by an outside tool and compared with the text print made by the same
// command. The remaining tests cover refused prints and the tab-separated lists of the show
// command.
class PrintCli : public ::testing::Test {
  protected:
    // The organiser and the fixed time appear in the page heading, "Club ... 12/20/26 at
    // 10:15:30", so the expected pages depend on these values.
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", dir.path().string(), "--organiser", "Club", "--now",
                                   "2026-12-20 10:15:30"});
        return runCli(args);
    }

    // A new tournament of 52 players named "Player 1" to "Player 52"; its code.
    std::string fiftyTwoPlayers() {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(run({"--seed", "7", "create", "Spring Cup"}).status, 0);
        std::string code;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // The code is taken from the file name: "Y143fast.dat" has 12 characters, and the
            // first four are the code. This needs a directory with a single tournament, as a
            // second match would replace the first.
            if (name.size() == 12 && name.substr(4) == "fast.dat") {
                code = name.substr(0, 4);
            }
        }
        std::string players;
        for (int p = 1; p <= 52; ++p) {
            players += std::to_string(p) + ",\"Player " + std::to_string(p) + "\",0,0,0,\r\n";
        }
        // Writing the player file directly replaces 52 enrolments. It takes the place of the
        // file's whole content, with lines such as 1,"Player 1",0,0,0, ending in CR LF.
        test::writeFileBytes(dir / (code + "delt.dat"), players);
        return code;
    }

    test::TempDir dir;
};

// The pages of a text print, each as its lines.
std::vector<Lines> pagesOf(const std::string& text) {
    // There is one page from the start, even for an empty text. Only a newline completes a line,
    // so characters after the last newline are not returned.
    std::vector<Lines> pages(1);
    std::string line;
    for (const char c : text) {
        if (c == '\f') {
            pages.emplace_back();
        } else if (c == '\n') {
            pages.back().push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return pages;
}

// The words of each line: what survives of a page whatever blanks a reader puts between columns.
std::string rightTrimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) {
        s.pop_back();
    }
    return s;
}

TEST_F(PrintCli, StandingsToStandardOutput) {
    test::copyFixture("y143", dir.path());
    const CliRun r = run({"print", "Y143", "standings"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Compares the whole output as a single page, blank lines included. The rows with Å, ö and ü
    // check that columns are padded by characters and not by bytes.
    EXPECT_EQ(pagesOf(r.out),
              (std::vector<Lines>{{"", "Club  Autumn Cup 12/20/26 at 10:15:30 Page  1", "",
                                   "                    Standings after round 1", "",
                                   "     Rank   No  Name                    Points Resistance", "",
                                   "       1     9  Tove Ås                    6        0",
                                   "       2     1  Anna Berg                  3        0",
                                   "       3     3  Per Holm                   3        0",
                                   "       4     5  Bo Sand                    1        1",
                                   "       5     6  Eva Lund                   1        1",
                                   "       6     7  Ole Skov                   1        1",
                                   "       7     8  Kim Vest                   1        1",
                                   "       8     2  Jörg Müller                0        3",
                                   "       9     4  Lise Dahl                  0        3"}}));
}

TEST_F(PrintCli, ByNameOfFiftyTwoPlayersToAFileIsTwoPagesApart) {
    const std::string code = fiftyTwoPlayers();
    const std::string out = (dir / "by-name.txt").string();
    const CliRun r = run({"print", code, "by-name", "--out", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::vector<Lines> pages = pagesOf(test::readFileBytes(out));
    ASSERT_EQ(pages.size(), 2u);
    // Seven heading lines and 51 players fill the first page, so the 52nd player opens the second,
    // which repeats the heading. Names sort as text, which puts "Player 9" after "Player 52".
    EXPECT_EQ(pages[0].size(), 7u + 51u);
    EXPECT_EQ(pages[1], (Lines{"", "Club  Spring Cup 12/20/26 at 10:15:30 Page  2", "",
                               "Players sorted by name", "",
                               "Number Name                          Sanct Rating Remarks", "",
                               "   9   Player 9" + std::string(33, ' ')}));
}

TEST_F(PrintCli, PdfReadsBackAsTheTextPages) {
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const std::string code = fiftyTwoPlayers();
    const std::string text = (dir / "list.txt").string();
    const std::string pdf = (dir / "list.pdf").string();
    // One command writes both files, so the text can serve as the expected content of the PDF.
    ASSERT_EQ(run({"print", code, "master-list", "--out", text, "--pdf", pdf}).status, 0);
    const std::string readBack = (dir / "read-back.txt").string();
    // The fixed character width makes the tool put the columns back as blanks, so they can be
    // compared with the text print.
    ASSERT_EQ(std::system(("pdftotext -layout -fixed 6 '" + pdf + "' '" + readBack + "'").c_str()),
              0);
    // pdftotext leaves out the blank lines and puts the page margin before every line.
    const std::vector<Lines> printed = pagesOf(test::readFileBytes(text));
    std::vector<Lines> rendered = pagesOf(test::readFileBytes(readBack));
    // pdftotext ends each page with a form feed, which pagesOf takes as the start of another,
    // empty page; it has to go before the pages are counted.
    while (!rendered.empty() && rendered.back().empty()) {
        rendered.pop_back();
    }
    ASSERT_EQ(rendered.size(), printed.size());
    ASSERT_FALSE(rendered[0].empty());
    // The margin is measured once, on the first line of the first page, and cut from all lines of
    // all pages.
    const size_t margin = rendered[0][0].find_first_not_of(' ');
    for (size_t p = 0; p < printed.size(); ++p) {
        Lines expected, got;
        for (const auto& line : printed[p]) {
            if (!rightTrimmed(line).empty()) {
                expected.push_back(rightTrimmed(line));
            }
        }
        for (const auto& line : rendered[p]) {
            if (!rightTrimmed(line).empty()) {
                // A line shorter than the margin is cut to nothing; without std::min, substr would
                // throw for it.
                got.push_back(rightTrimmed(line.substr(std::min(margin, line.size()))));
            }
        }
        EXPECT_EQ(got, expected) << "page " << p + 1;
    }
}

// Status 1 stands for a valid command that cannot be carried out now, status 2 for a wrong command
// line.
TEST_F(PrintCli, RefusalsAndBadCommandLines) {
    const std::string code = fiftyTwoPlayers();
    CliRun r = run({"print", code, "standings"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "No rounds have been completed yet\n");
    r = run({"print", code, "program-by-table", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "No match program yet\n");
    // Copied only after fiftyTwoPlayers() has run, because that helper finds its code by searching
    // the directory for a tournament file.
    test::copyFixture("y143", dir.path());
    EXPECT_EQ(run({"print", "Y143", "program-by-table", "3"}).status, 1);
    EXPECT_EQ(run({"print", "Y143", "program-by-table"}).status, 2);
    EXPECT_EQ(run({"print", "Y143", "master-list", "extra"}).status, 2);
    EXPECT_EQ(run({"print", "Y143", "bogus"}).status, 2);
    EXPECT_EQ(run({"print", "Y143", "standings", "--font-size", "0"}).status, 2);
    // The directory "missing" does not exist, so the output file cannot be opened.
    r = run({"print", "Y143", "standings", "--out", (dir / "missing" / "s.txt").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("could not be written"), std::string::npos);
}

TEST_F(PrintCli, ShowListsAndTheProgramByPlayer) {
    test::copyFixture("y143", dir.path());
    CliRun r = run({"show", "Y143", "by-name"});
    ASSERT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string caption, header, first;
    std::getline(lines, caption);
    std::getline(lines, header);
    std::getline(lines, first);
    EXPECT_EQ(caption, "Players sorted by name at 10:15:30");
    EXPECT_EQ(header, "No.\tName\tRating\t \tRemarks");
    EXPECT_EQ(first, "1\tAnna Berg\t1650\t        \t ");
    r = run({"show", "Y143", "program-by-player", "2"});
    ASSERT_EQ(r.status, 0);
    // The player with the bye has an empty table cell and no opponent's number. The next check
    // shows the full row: number, name, table, opponent and opponent's number.
    EXPECT_TRUE(test::contains(r.out, "8\tKim Vest\t\t***  BYE  ***\t\n"));
    EXPECT_TRUE(test::contains(r.out, "1\tAnna Berg\t1\tTove Ås\t9\n"));
    EXPECT_TRUE(test::contains(run({"show", "Y143", "master-list"}).out,
                               "Master list for Autumn Cup at 10:15:30\n"));
}

}  // namespace
}  // namespace swissdraw
