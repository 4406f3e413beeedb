// The combined standings of a double tournament: the menu commands' guard, the grid and the
// printed lines in both scoring families.

#include <gtest/gtest.h>

#include "reports/double_standings.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::crlf;

// Sets up the second half of a double tournament: L118 is loaded and D222 is its partner, the
// first event. The constructor picks point system or conversion scoring, and totals supplies the
// result files of both events. host must stay declared after dir, whose path it takes.
struct Second {
    test::TempDir dir;
    test::ScriptedHost host{dir.path()};
    Tournament t;

    explicit Second(bool conversion)
        : t(test::loadedTournament(
              3, conversion ? test::Scoring::Conversion : test::Scoring::ValidatedPoints)) {
        t.tournamentCode = "L118";
        t.partnerCode = "D222";
        t.activeTournament = 2;
        t.roundsCompleted = 2;
        t.player(1).name = "Anna";
        t.player(2).name = "Bertil Thorvaldsen-Ruiz";  // 23 characters
        setFileNames(t);
    }
    // Writes the first event's lines under the partner's code and the second's under the
    // tournament's own, and must do so before the calculation, which takes its figures from those
    // two files.
    CombinedTotals totals(const std::vector<std::string>& first,
                          const std::vector<std::string>& second) {
        test::writeFileBytes(dir / "D222slut.dat", crlf(first));
        test::writeFileBytes(dir / "L118slut.dat", crlf(second));
        return *calculateCombinedTotals(t, host);
    }
};

// Conditions are broken one after another and left broken, so the messages show which check comes
// first: not loaded wins over not the second tournament, which wins over no completed rounds.
TEST(DoubleStandings, GuardRefusesWithItsMessages) {
    Second s(false);
    EXPECT_TRUE(openDoubleStandings(s.t, s.host));
    s.t.roundsCompleted = 0;
    EXPECT_FALSE(openDoubleStandings(s.t, s.host));
    s.t.activeTournament = 0;
    EXPECT_FALSE(openDoubleStandings(s.t, s.host));
    s.t.tournamentLoaded = false;
    EXPECT_FALSE(openDoubleStandings(s.t, s.host));
    EXPECT_EQ(s.host.shownTexts(),
              (std::vector<std::string>{"No rounds of the second tournament completed yet",
                                        "This is not the second tournament / of a double "
                                        "tournament",
                                        "No active tournament loaded"}));
}

TEST(DoubleStandings, PointSystemGridAndLines) {
    Second s(false);
    // The second file lists player 2 first, so the events are matched by player number and not by
    // line. Bertil gets 6 + 12 = 18 points and 25 + 31 = 56 in Resist, Anna 9 + 6 = 15 and 20 + 15
    // = 35, which puts Bertil first although Anna has more points in event 1.
    const CombinedTotals c =
        s.totals({"1,9,20,0,0,0", "2,6,25,0,0,0"}, {"2,12,31,0,0,0", "1,6,15,0,0,0"});
    EXPECT_EQ(doubleStandingsCaption(s.t, "10:15:30"),
              "Combined standings for tournaments D222 and L118 at 10:15:30");
    const Grid grid = doubleStandingsGrid(s.t, c);
    // The two heading rows are the fixed ones, so players start at row index 2.
    EXPECT_EQ(grid.fixedRows, 2);
    EXPECT_EQ(grid.rows,
              (std::vector<std::vector<std::string>>{
                  {"Rank", "No.", "Name", "Event1", "Event1", "Event2", "Event2", "Total", "Total"},
                  {"", "", "", "Points", "Resist", "Points", "Resist", "Points", "Resist"},
                  {"1", "2", "Bertil Thorvaldsen-Ruiz", "6", "25", "12", "31", "18", "56"},
                  {"2", "1", "Anna", "9", "20", "6", "15", "15", "35"}}));
    EXPECT_EQ(
        doubleStandingsPageTop(s.t),
        (std::vector<std::string>{
            "", "      Total standings for tournaments D222 and L118 after round 2", "",
            "Rank  No Name                    Event1 Event1 Event2 Event2  Total  Total",
            "                                 Points Resist Points Resist Points Resist", ""}));
    EXPECT_EQ(doubleStandingsLines(s.t, c),
              (std::vector<std::string>{
                  "  1    2 Bertil Thorvaldsen-Ruiz    6     25     12     31      18     56",
                  "  2    1 Anna                       9     20      6     15      15     35"}));
}

TEST(DoubleStandings, ConversionGridAndLines) {
    Second s(true);
    // Ratios are stored as fractions and shown as percentages. Anna's points are 6 + 4 = 10 and 5
    // + 3 = 8, her ratios 150 + 75 = 225.00 and 125 + 112.5 = 237.50: the totals are sums, not
    // averages.
    const CombinedTotals c = s.totals({"1,6,0,1.5,5,1.25", "2,6,0,1.4,5,1.2"},
                                      {"1,4,0,0.75,3,1.125", "2,6,0,1.4,5,1.2"});
    const Grid grid = doubleStandingsGrid(s.t, c);
    ASSERT_EQ(grid.rows.size(), 4u);
    EXPECT_EQ(grid.rows[0][3], "Event1");
    EXPECT_EQ(grid.rows[0][14], "Total");
    EXPECT_EQ(grid.rows[1][4], "M-Ratio");
    EXPECT_EQ(grid.rows[2], (std::vector<std::string>{"1", "2", "Bertil Thorvaldsen-Ruiz", "6",
                                                      "140.00", "5", "120.00", "6", "140.00", "5",
                                                      "120.00", "12", "280.00", "10", "240.00"}));
    // Columns 3 to 6 hold event 1, 7 to 10 event 2 and 11 to 14 the totals.
    EXPECT_EQ(grid.rows[3][11], "10");
    EXPECT_EQ(grid.rows[3][12], "225.00");
    EXPECT_EQ(grid.rows[3][14], "237.50");
    EXPECT_EQ(doubleStandingsPageTop(s.t)[3],
              "Rank  No Name                     Total    Total    Total    Total");
    // Unlike the point system's lines, these carry just the totals; the figures of the single
    // events appear in the grid.
    EXPECT_EQ(doubleStandingsLines(s.t, c),
              (std::vector<std::string>{
                  "  1    2 Bertil Thorvaldsen-Ruiz   12     280.00     10     240.00",
                  "  2    1 Anna                      10     225.00      8     237.50"}));
}

TEST(DoubleStandings, PrintPagesEachWithItsHeading) {
    Second s(false);
    s.t.reportHeading = "Org  Cup 12/20/26 at ";
    s.t.pageLines = 1;  // a new page once a page holds two lines
    // Player 3 has 3 + 3 = 6 points and ranks last, so with two lines to a page this is the one
    // that moves to page 2.
    const CombinedTotals c = s.totals({"1,9,20,0,0,0", "2,6,25,0,0,0", "3,3,1,0,0,0"},
                                      {"2,12,31,0,0,0", "1,6,15,0,0,0", "3,3,1,0,0,0"});
    ASSERT_TRUE(printDoubleStandings(s.t, s.host, c));
    ASSERT_EQ(s.host.printed.size(), 1u);
    const Pages& pages = s.host.printed[0];
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::string> top = doubleStandingsPageTop(s.t);
    std::vector<std::string> first = {"", "Org  Cup 12/20/26 at 10:15:30 Page  1"};
    first.insert(first.end(), top.begin(), top.end());
    const std::vector<std::string> lines = doubleStandingsLines(s.t, c);
    first.push_back(lines[0]);
    first.push_back(lines[1]);
    EXPECT_EQ(pages[0], first);
    EXPECT_EQ(pages[1][1], "Org  Cup 12/20/26 at 10:15:30 Page  2");
    EXPECT_EQ(pages[1].back(), lines[2]);

    s.host.cancelPrint();
    EXPECT_FALSE(printDoubleStandings(s.t, s.host, c));
    // The count is still the one job printed before the cancellation.
    EXPECT_EQ(s.host.printed.size(), 1u);
    EXPECT_TRUE(s.host.messages.empty());
}

}  // namespace
}  // namespace swissdraw
