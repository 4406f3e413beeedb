/*
 * Prints standings into a scripted host and compares the resulting page with the expected lines,
 * character by character. standingsAfter supplies a small tournament with fixed figures, and
 * printedPage runs the print and returns its first page, so most cases differ only in scoring and
 * number of completed rounds. These two choices select the column headings and the title. The
 * remaining cases cover page breaks, refusals and a cancelled print, where the host's record must
 * be cleared before silence can be checked.
 */
#include "reports/standings_print.h"

#include <gtest/gtest.h>

#include "print_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using Lines = std::vector<std::string>;

// Four players after three of five rounds; P2 has dropped out and takes no rank.
Tournament standingsAfter(int roundsCompleted, test::Scoring scoring) {
    Tournament t = test::printedTournament(4, scoring);
    t.roundsCompleted = roundsCompleted;
    t.players[2].status = 2;
    // Entry 0 is a placeholder, so ranking starts at index 1. The fields are points, resistance,
    // player number, match ratio, duels won and duel ratio. P2 stands second here, and skipping it
    // moves P1 up to rank 2.
    t.standings = {{},
                   {9, 12, 3, 2.5, 7, 1.75},
                   {6, 0, 2, 1, 3, 1},
                   {6, 0, 1, 1.005, 4, 0.5},
                   {3, 7, 4, 0, 0, 0}};
    return t;
}

Page printedPage(const Tournament& t) {
    test::ScriptedHost host;
    EXPECT_TRUE(printStandings(t, host));
    EXPECT_EQ(host.printed.size(), 1u);
    // The expectations above do not stop the function, so an empty page is returned when nothing
    // was printed; the caller's comparison then fails without indexing into an empty list.
    return host.printed.empty() || host.printed[0].empty() ? Page{} : host.printed[0][0];
}

const Lines kConversionLines = {
    "       1     3  P3                         9  250.00   7  175.00",
    "       2     1  P1                         6  100.50   4  050.00",
    "       3     4  P4                         3  000.00   0  000.00",
};

// The whole page is compared, heading block included. A resistance of 0 is printed as 0, unlike in
// the grid, where the cell stays empty.
TEST(StandingsPrint, PointSystemWithResistance) {
    EXPECT_EQ(printedPage(standingsAfter(3, test::Scoring::ValidatedPoints)),
              (Page{"", test::kFirstPageHeading, "", "                    Standings after round 3",
                    "", "     Rank   No  Name                    Points Resistance", "",
                    "       1     3  P3                         9       12",
                    "       2     1  P1                         6        0",
                    "       3     4  P4                         3        7"}));
}

TEST(StandingsPrint, TheThreeHeadingsOfPointConversion) {
    // Before the last round only the points column is named, the tiebreakers are printed.
    EXPECT_EQ(test::bodyOf(printedPage(standingsAfter(3, test::Scoring::Conversion)), 3),
              (Lines{"                    Standings after round 3", "",
                     "     Rank   No  Name                    Points", "", kConversionLines[0],
                     kConversionLines[1], kConversionLines[2]}));
    // Round 5 is the last one, which changes the title and adds two heading lines; the Uk scoring
    // below adds only one, yet its player lines keep all the tiebreaker columns.
    EXPECT_EQ(test::bodyOf(printedPage(standingsAfter(5, test::Scoring::Conversion)), 3),
              (Lines{"              Final standings after round 5", "",
                     "                                               <--Tiebreakers-->",
                     "                                               Match Duels  Duel",
                     "     Rank   No  Name                    Points Ratio  Won  Ratio", "",
                     kConversionLines[0], kConversionLines[1], kConversionLines[2]}));
    EXPECT_EQ(test::bodyOf(printedPage(standingsAfter(5, test::Scoring::Uk)), 3),
              (Lines{"              Final standings after round 5", "",
                     "                                               Match",
                     "     Rank   No  Name                    Points Ratio", "",
                     kConversionLines[0], kConversionLines[1], kConversionLines[2]}));
}

// 103 players need three pages in both cases: 51 + 51 + 1 after round 3 and 50 + 50 + 3 after
// round 5.
TEST(StandingsPrint, PageHolds51LinesUnderAOneLineHeadingAnd50UnderALongerOne) {
    for (const auto& [rounds, perPage] : {std::pair{3, 51u}, std::pair{5, 50u}}) {
        Tournament t = test::printedTournament(103, test::Scoring::Conversion);
        t.roundsCompleted = rounds;
        for (int p = 1; p <= 103; ++p) {
            t.standings.push_back({0, 0, p, 0, 0, 0});
        }
        test::ScriptedHost host;
        ASSERT_TRUE(printStandings(t, host));
        const Pages& pages = host.printed.at(0);
        // Three lines of page heading, title, blank, column heading and blank make 7; the final
        // standings have a column heading of three lines, hence 9.
        const size_t heading = rounds == 5 ? 9 : 7;
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(test::bodyOf(pages[0], heading).size(), perPage);
        EXPECT_EQ(test::bodyOf(pages[1], heading).size(), perPage);
        EXPECT_EQ(test::bodyOf(pages[2], heading).size(), 103 - 2 * perPage);
        // The ranks go on over the pages.
        EXPECT_EQ(test::bodyOf(pages[1], heading).front().substr(5, 3),
                  " " + std::to_string(perPage + 1));
    }
}

TEST(StandingsPrint, RefusedBeforeTheFirstCompletedRoundAndSilentOnCancel) {
    test::ScriptedHost host;
    EXPECT_FALSE(printStandings(standingsAfter(0, test::Scoring::ValidatedPoints), host));
    Tournament unloaded = standingsAfter(3, test::Scoring::ValidatedPoints);
    unloaded.tournamentLoaded = false;
    EXPECT_FALSE(printStandings(unloaded, host));
    EXPECT_EQ(host.shownTexts(), (Lines{kNoRoundsCompleted, kNoRoundsCompleted}));
    host.clearRecord();
    host.cancelPrint();
    // Cancelling counts as success, so the return value alone does not tell whether anything was
    // printed.
    EXPECT_TRUE(printStandings(standingsAfter(3, test::Scoring::ValidatedPoints), host));
    EXPECT_TRUE(host.printed.empty());
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace swissdraw
