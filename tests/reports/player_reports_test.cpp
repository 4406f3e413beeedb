// The tournament summary, the performance certificates and the progress report of a finished
// sanctioned tournament with its playoff: the pages and list from the layouts, the closing rule,
// and the refusals with their messages.

#include <gtest/gtest.h>

#include <algorithm>

#include "reports/certificate.h"
#include "reports/office_fixture.h"
#include "reports/progress_report.h"
#include "reports/tournament_summary.h"

namespace swissdraw {
namespace {

using test::OfficeDesk;

// Cuts `count` lines out of a report, starting at the first line equal to `first`, so that a test
// need not know the absolute position of a section. A missing line or too short a rest gives an
// empty vector, which fails a comparison with the expected lines instead of reading past the end.
std::vector<std::string> from(const std::vector<std::string>& lines, const std::string& first,
                              size_t count) {
    const auto start = std::find(lines.begin(), lines.end(), first);
    if (start == lines.end() || static_cast<size_t>(lines.end() - start) < count) {
        return {};
    }
    return {start, start + static_cast<long>(count)};
}

// Positions 1..8 hold the playoff's players in the bracket's order, then P10 and the others.
void seedStandings(Tournament& t) {
    // P7, who dropped out, and the deleted P20 come last. The certificates take rank and points
    // from these rows, not from the match results, so this order fixes the closing lines expected
    // below.
    const int order[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 7, 20};
    // Row 0 is a filler, because positions count from 1. Position n gets 21 - n points, so P8 at
    // position 7 has 14.
    t.standings.assign(21, StandingsRow{});
    for (int n = 1; n <= 20; ++n) {
        t.standings[n].playerNo = order[n - 1];
        t.standings[n].matchPoints = 21 - n;
    }
}

// Prints one certificate and returns its first page, or an empty page if the run did not make
// exactly one print job. Both replies must be scripted before the call: the player number, then No
// to the question for more, which ends the loop.
std::vector<std::string> certificateOf(OfficeDesk& desk, int player) {
    // Jobs of earlier calls would otherwise make the size check below fail from the second
    // certificate on.
    desk.host.printed.clear();
    desk.host.type(std::to_string(player));
    desk.host.answer(Answer::No);
    EXPECT_TRUE(printCertificates(desk.t, desk.host));
    return desk.host.printed.size() == 1 ? desk.host.printed[0][0] : Page{};
}

TEST(TournamentSummary, ViewWithThePlayoffTopEightByesAndDropOuts) {
    OfficeDesk desk;
    // Writes the playoff file from which the final result is taken. P4 and P5 share third place
    // because their match was entered 9-9, which reads as not played.
    desk.playPlayoff();
    const auto items = viewTournamentSummary(desk.t, desk.host);
    ASSERT_TRUE(items);
    EXPECT_TRUE(desk.host.messages.empty());
    const std::vector<std::string>& list = *items;
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 15),
              (std::vector<std::string>{
                  " ", "          Tournament Summary for Event EV2026", " ", " ",
                  "          Number of Swiss rounds completed: 3", " ",
                  "Final result:", "=============", " ", "Winner     P8 (won 2-1)", "Runner-up: P1",
                  "3rd place  P4 (not played)", "3rd place  P5 (not played)", " ",
                  "The final rounds was a single-elimination with 8 players."}));
    EXPECT_EQ(from(list, "Swiss-Draw Top 8:", 7)[4],
              "   No  Name                    Points Ratio  Won  Ratio No.1 Top-8 Bye");
    // Rank 1 stands at index 22, so 24 is rank 3 and 26 is rank 5. P10 won all three matches for 9
    // points and is the leader, hence the dash under No.1.
    EXPECT_EQ(list[22], "1  10  P10                        9  200.00   6  200.00  -     1   No");
    // P19 also reaches 9 points: 6 for the bye in round 1, 3 for beating P18 in round 2 and 0 in
    // round 3. The bye adds no duels, so only 2 are won.
    EXPECT_EQ(list[24], "3  19  P19                        9  116.67   2  116.67  No    0   Yes");
    // Only the rank and the last three columns are compared; the name, points and ratios between
    // them are left out.
    EXPECT_EQ(list[26].substr(0, 1) + list[26].substr(55), "5  Yes   1   No");  // met the leader
    // P7 has status 2, the first round he missed, and is listed under round 2 although he last
    // played in round 1. The counts agree: 20 enrolled less 1 deleted and 1 dropped out leaves 18.
    EXPECT_EQ(from(list, "Ordered pairing was not used.", 20),
              (std::vector<std::string>{"Ordered pairing was not used.",
                                        " ",
                                        "Byes:",
                                        "=====",
                                        " ",
                                        "Round  1:  19 P19",
                                        " ",
                                        "Drop-outs:",
                                        "==========",
                                        " ",
                                        "Round  2:   7 P7",
                                        " ",
                                        "Player Summary:",
                                        "===============",
                                        " ",
                                        "Enrolled               20",
                                        "Deleted                 1",
                                        "Drop-outs               1",
                                        "Played the last round  18",
                                        " "}));
}

TEST(TournamentSummary, ProvisoryViewAndRefusedPrint) {
    OfficeDesk desk;
    desk.playPlayoff();
    // Four rounds are set up but three completed. The view still opens after an information
    // message, while the print below is refused with a beep.
    desk.t.setup.rounds = 4;
    const auto items = viewTournamentSummary(desk.t, desk.host);
    ASSERT_TRUE(items);
    ASSERT_EQ(desk.host.messages.size(), 1u);
    EXPECT_EQ(desk.host.messages[0].title, "Provisory Tournament Summary");
    EXPECT_EQ(desk.host.messages[0].icon, Icon::Information);
    EXPECT_EQ(desk.host.messages[0].lines,
              (std::vector<std::string>{"According to your Setup the",
                                        "tournament is not completed yet."}));
    // The playoff file exists, yet its section is left out as long as the Swiss rounds are not
    // finished.
    EXPECT_EQ((*items)[6], "Swiss-Draw Top 8:");  // no playoff section

    desk.host.clearRecord();
    EXPECT_FALSE(printTournamentSummary(desk.t, desk.host));
    EXPECT_EQ(desk.host.messages[0].title, "Tournament not completed");
    EXPECT_EQ(desk.host.messages[0].lines,
              (std::vector<std::string>{"According to your Setup the",
                                        "tournament is not completed yet"}));
    EXPECT_EQ(desk.host.beeps, 1);
    EXPECT_TRUE(desk.host.printed.empty());

    desk.host.clearRecord();
    // The rounds match again, so the active count of 7, one below the minimum, is the only reason
    // left to refuse; it stops the view as well as the print.
    desk.t.setup.rounds = 3;
    desk.t.activeCount = 7;
    EXPECT_FALSE(viewTournamentSummary(desk.t, desk.host));
    EXPECT_FALSE(printTournamentSummary(desk.t, desk.host));
    EXPECT_EQ(desk.host.shownTexts(),
              (std::vector<std::string>{kLessThanEightActive, kLessThanEightActive}));
    EXPECT_EQ(desk.host.beeps, 2);
}

TEST(TournamentSummary, DamagedPlayoffFileLeavesThePlayoffOut) {
    OfficeDesk desk;
    // The file begins like a bracket of 8, but "xx" is no number. The result is the same as with
    // no playoff at all: no message, and the top 8 follows directly.
    test::writeFileBytes(desk.dir / desk.t.files.playoff, "8\r\n1\r\nxx\r\n");
    const auto items = viewTournamentSummary(desk.t, desk.host);
    ASSERT_TRUE(items);
    EXPECT_EQ((*items)[6], "Swiss-Draw Top 8:");
    EXPECT_TRUE(desk.host.messages.empty());
    // The certificate needs a ranking to print. P2 is second here and gets the highest praise
    // because the Swiss ranking decides once the playoff is ignored.
    seedStandings(desk.t);
    EXPECT_EQ(certificateOf(desk, 2).back(),
              "        --- Congratulations on an outstanding performance ---");
}

TEST(TournamentSummary, PrintAndAnUndecidedFinal) {
    OfficeDesk desk;
    // Only the seats of the first round are filled and no match has a result, so the winner line
    // reports an unfinished playoff and no runner-up or third place follows.
    PlayoffBracket b = emptyBracket(8);
    for (int row = 1; row <= 8; ++row) {
        b.at(row, playerColumn(1)) = row;
    }
    writePlayoffFile(desk.t, desk.host, b);
    ASSERT_TRUE(printTournamentSummary(desk.t, desk.host));
    const Page& page = desk.host.printed.at(0).at(0);
    // Spacer lines are empty strings on paper, whereas the view's list uses a single blank for
    // them.
    EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + 13),
              (std::vector<std::string>{"", "Org  Office Cup 12/20/26 at 10:15:30 Page  1", "",
                                        "          Tournament Summary for Event EV2026", "", "",
                                        "          Number of Swiss rounds completed: 3", "",
                                        "Final result:", "=============", "",
                                        "Winner     Single-elimination not completed.", ""}));
    EXPECT_EQ(page[13], "Swiss-Draw Top 8:");
    EXPECT_EQ(page.back(), "Played the last round  18");
}

TEST(Certificate, PlayoffWinnerWholePage) {
    OfficeDesk desk;
    desk.playPlayoff();
    seedStandings(desk.t);
    desk.host.organiser = "Pelorin Club";
    const std::string b18(18, ' ');
    // The rank line shows the seeded 14 points, while the Swiss lines come from the tables with
    // the player's own score first. The three playoff wins follow the bracket: 2-0 in round 1, 2-1
    // in the semifinal and 2-1 in the final. The 20 enrolled include the deleted P20.
    EXPECT_EQ(certificateOf(desk, 8),
              (std::vector<std::string>{
                  "",
                  "   Pelorin Swiss-Draw 2.28",
                  "",
                  "",
                  "",
                  "",
                  "",
                  b18 + "Tournament Performance Certificate",
                  b18 + "==================================",
                  "",
                  "",
                  b18 + "Player:  P8",
                  "",
                  "",
                  "",
                  "",
                  "   Sanctioned Tournament: Office Cup 12/20/26",
                  "",
                  "   Tournament Organizer:  Pelorin Club",
                  "   Swiss-Draw tournament of 3 rounds with 20 enrolled players ",
                  "   Single-elimination playoff with 8 players",
                  "",
                  "   Swiss-Draw ranking: Number 7 with 14 points",
                  "",
                  "   Swiss-Draw performance:",
                  "",
                  b18 + "  0-3 against P7",
                  b18 + "  3-0 against P9",
                  b18 + "  0-3 against P5",
                  "",
                  "   Single-elimination performance:",
                  "",
                  std::string(19, ' ') + "Won  2-0 against P9",
                  std::string(19, ' ') + "Won  2-1 against P5",
                  std::string(19, ' ') + "Won  2-1 against P1",
                  "",
                  "",
                  "",
                  "        --- Congratulations on an outstanding performance ---"}));
}

TEST(Certificate, ClosingRule) {
    const std::string outstanding = "        --- Congratulations on an outstanding performance ---";
    const std::string fine = "        ------ Congratulations on a fine performance --------";
    const std::string nextTime = "               ------ See you next time ------";
    OfficeDesk desk;
    desk.playPlayoff();
    seedStandings(desk.t);
    const auto runnerUp = certificateOf(desk, 1);
    EXPECT_EQ(runnerUp.back(), fine);
    // The page ends with the last match, three empty lines and the closing line, so the last match
    // is the fifth line from the end.
    EXPECT_EQ(runnerUp[runnerUp.size() - 5], std::string(19, ' ') + "Lost 1-2 against P8");
    // The match for third place entered 9-9: the semifinal is the last decided match.
    const auto semifinalist = certificateOf(desk, 4);
    EXPECT_EQ(semifinalist[semifinalist.size() - 5], std::string(19, ' ') + "Lost 0-2 against P1");
    EXPECT_EQ(semifinalist.back(), fine);
    EXPECT_EQ(certificateOf(desk, 13).back(), nextTime);  // position 12, not seeded
    // The bye of round 1 with its 6 points.
    const auto bye = certificateOf(desk, 19);
    EXPECT_NE(std::find(bye.begin(), bye.end(), std::string(18, ' ') + "6    Bye"), bye.end());

    // Without a playoff the Swiss ranking decides.
    std::filesystem::remove(desk.dir / desk.t.files.playoff);
    // These three calls sample the ranking at positions 2, 6 and 9 and give the three closings in
    // turn; the exact limits between them are not tested here.
    EXPECT_EQ(certificateOf(desk, 2).back(), outstanding);
    EXPECT_EQ(certificateOf(desk, 6).back(), fine);
    EXPECT_EQ(certificateOf(desk, 10).back(), nextTime);
    // Every certificate used up its number and its No, so no question was skipped.
    EXPECT_TRUE(desk.host.allAnswered());
}

TEST(Certificate, RefusalsAndTheLoop) {
    OfficeDesk desk;
    desk.host.type("7");  // dropped out
    // Yes to "More ?" asks for another number, and 0 then ends the loop without a further
    // question.
    desk.host.answer(Answer::Yes);
    desk.host.type("0");
    EXPECT_TRUE(printCertificates(desk.t, desk.host));
    // A number above the 20 players, text that is no number and a cancelled input each end the
    // loop silently. No answer is scripted for them, and the call still returns true.
    desk.host.type("21");
    EXPECT_TRUE(printCertificates(desk.t, desk.host));
    desk.host.type("abc");
    EXPECT_TRUE(printCertificates(desk.t, desk.host));
    desk.host.type(std::nullopt);
    EXPECT_TRUE(printCertificates(desk.t, desk.host));
    EXPECT_EQ(
        desk.host.shownTexts(),
        (std::vector<std::string>{"Sorry, this player did not complete the tournament", "More ?"}));
    EXPECT_EQ(desk.host.messages[1].title, "Print of certificates");
    EXPECT_EQ(desk.host.beeps, 1);
    EXPECT_TRUE(desk.host.printed.empty());

    desk.host.clearRecord();
    // Three of four rounds are completed, so certificates are refused and the call returns false.
    // The hint about a wrong setup appears only until the current round reaches the number set up;
    // with round 4 current, the text stops after the slash.
    desk.t.setup.rounds = 4;
    EXPECT_FALSE(printCertificates(desk.t, desk.host));
    desk.t.currentRound = 4;
    EXPECT_FALSE(printCertificates(desk.t, desk.host));
    EXPECT_EQ(desk.host.shownTexts(),
              (std::vector<std::string>{
                  "This certificate is available when the tournament is completed / Maybe your "
                  "setup is not correct (number of rounds)",
                  "This certificate is available when the tournament is completed / "}));
}

TEST(ProgressReport, PlayersRoundsByesAndDropOuts) {
    OfficeDesk desk;
    // The size of the report is announced before printing, and Ok lets the print go ahead.
    desk.host.answer(Answer::Ok);
    ASSERT_TRUE(printProgressReport(desk.t, desk.host));
    EXPECT_EQ(desk.host.messages[0].lines, std::vector<std::string>{"This report is 2 pages"});
    EXPECT_EQ(desk.host.messages[0].title, "Size of report");
    const Pages& pages = desk.host.printed.at(0);
    ASSERT_EQ(pages.size(), 2u);
    const std::string b27(27, ' ');
    // Each match appears twice, once from either side: P1 has 1 0 2 and 0 - 3 against P2, and P2
    // has 2 0 1 and 3 - 0 against P1. The 0-0 at table 2 is printed as entered.
    EXPECT_EQ(std::vector<std::string>(pages[0].begin(), pages[0].begin() + 16),
              (std::vector<std::string>{
                  "", "Org  Office Cup 12/20/26 at 10:15:30 Page  1", "",
                  "         Swiss-Draw Tournament Progress Report for Event EV2026", "",
                  "    Player                      Opponent              Round W D L Score", "",
                  "   1P1                         2P2                      1   1 0 2 0 - 3",
                  b27 + "    3P3                      2   2 0 0 3 - 0",
                  b27 + "    4P4                      3   2 0 0 3 - 0", "",
                  "   2P2                         1P1                      1   2 0 1 3 - 0",
                  b27 + "    4P4                      2   2 0 0 3 - 0",
                  b27 + "    3P3                      3   2 0 0 3 - 0", "",
                  "   3P3                         4P4                      1   0 0 0 0 - 0"}));
    // Round 2, table 3: 1-1 with a drawn duel.
    EXPECT_EQ(pages[0][24], b27 + "    6P6                      2   1 1 1 1 - 1");
    // Entries start at index 7 and take four lines, three rounds and an empty line, so P7 begins
    // at 7 + 6 * 4 = 31. His own entry is shorter: one round, the drop-out line with his status 2,
    // and the empty line.
    EXPECT_EQ(pages[0][31],
              "   7P7                         8P8                      1   2 0 1 3 - 0");
    EXPECT_EQ(pages[0][32], std::string(28, ' ') + "    Dropped out" + std::string(12, ' ') + " 2");
    EXPECT_EQ(pages[0][33], "");
    // The count passes PageLines in P14's entry: his next rounds go on the next page.
    EXPECT_EQ(pages[0].back(),
              "  14P14                       13P13                     1   0 0 2 0 - 3");
    // The new page repeats the heading block but not the name of P14, whose entry simply goes on.
    EXPECT_EQ(pages[1][7], b27 + "   15P15                     2   2 0 0 3 - 0");
    const Page& last = pages[1];
    // Counted from the end, P19's entry is the bye, two rounds and the empty line. The bye shows
    // its 6 points and no duels.
    EXPECT_EQ(last[last.size() - 4], "  19P19" + std::string(20, ' ') + std::string(5, ' ') +
                                         "Bye" + std::string(20, ' ') + " 1" + std::string(8, ' ') +
                                         " 6");
    EXPECT_EQ(last.back(), "");  // P20 is deleted and not printed
    EXPECT_EQ(last[last.size() - 2], b27 + "   18P18                     3   0 0 2 0 - 3");
}

TEST(ProgressReport, PreliminaryAndTheQuestions) {
    OfficeDesk desk;
    desk.t.setup.rounds = 5;
    // Two questions can come in turn, first whether to print an unfinished tournament and then the
    // size. Cancel at either one returns false, so the three runs need one, two and two answers.
    desk.host.answer(Answer::Cancel);
    EXPECT_FALSE(printProgressReport(desk.t, desk.host));
    EXPECT_EQ(desk.host.messages[0].lines,
              (std::vector<std::string>{"According to the Setup the tournament", "is not finished.",
                                        "Print the report anyway?"}));
    EXPECT_EQ(desk.host.messages[0].title, "Progress Report");
    desk.host.answer(Answer::Ok);
    desk.host.answer(Answer::Cancel);
    EXPECT_FALSE(printProgressReport(desk.t, desk.host));
    desk.host.answer(Answer::Ok);
    desk.host.answer(Answer::Ok);
    // With both flags off, the title names no event and the W D L columns disappear, while the
    // score stays 0 - 3.
    desk.t.setup.pointConversion = false;
    desk.t.setup.sanctioned = false;
    ASSERT_TRUE(printProgressReport(desk.t, desk.host));
    const Page& page = desk.host.printed.at(0).at(0);
    EXPECT_EQ(page[3], "    Preliminary Swiss-Draw Tournament Progress Report");
    EXPECT_EQ(page[5], "    Player                      Opponent              Round Score");
    EXPECT_EQ(page[7], "   1P1                         2P2                      1   0 - 3");

    // The page count needs no drawn tables, only players and completed rounds: 100 entries of 7
    // rounds and an empty line are 800 lines, which fill 16 pages of 50.
    Tournament big = test::loadedTournament(100);
    big.roundsCompleted = 7;
    EXPECT_EQ(progressReportPages(big), 16);
}

}  // namespace
}  // namespace swissdraw
