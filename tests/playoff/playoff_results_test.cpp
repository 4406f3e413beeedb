// Playoff results: the checks of "&Enter", the change confirmation, advancing over the whole grid
// after every entry in the orders that matter, the list, and elim.dat read and written.

#include <gtest/gtest.h>

#include "model/playoff_bracket.h"
#include "playoff/playoff_results.h"
#include "playoff/playoff_seeding.h"
#include "playoff_fixture.h"

namespace swissdraw {
namespace {

using test::PlayoffDesk;

// A playoff of `size` seeded from the fixture's standings and opened for results.
struct ResultsDesk : PlayoffDesk {
    // One session serves the whole test, so successive entries build on the grid left by the
    // earlier ones.
    PlayoffResultsSession s;

    // The pairing must come first, since it writes the file that activation reads into the
    // session. The checks are EXPECT because the fatal ASSERT forms cannot be used in a
    // constructor.
    explicit ResultsDesk(int size = 8) {
        EXPECT_TRUE(makePlayoffPairing(t, host, std::to_string(size)).made);
        EXPECT_TRUE(activatePlayoffResults(t, host, s));
    }

    // Fills the three boxes with text as typed, so unreadable and empty input takes the same path
    // as valid numbers.
    PlayoffEntryReply enter(const std::string& match, const std::string& upper,
                            const std::string& lower) {
        s.matchText = match;
        s.upperText = upper;
        s.lowerText = lower;
        return enterPlayoffResult(t, host, s);
    }
    // The players of a round, row 1 downwards, up to `rows`.
    std::vector<int> players(int round, int rows) const {
        // A row without a player yet gives 0, which is how the expected lists below write an open
        // place.
        std::vector<int> out;
        for (int row = 1; row <= rows; ++row) {
            out.push_back(s.bracket.at(row, playerColumn(round)));
        }
        return out;
    }
};

// Size 8, seeds 101..108 on rows 1..8 as 101, 108, 105, 104, 103, 106, 107, 102.
struct Entry {
    // In size 8, matches 1 to 4 form the first round, 5 and 6 are the semifinals, 7 is the final
    // and 8 the match for third place. The scores are in row order: the upper player's first.
    std::string match, upper, lower;
    bool confirm = false;  // a change: answer the confirmation with OK
};
struct AdvanceCase {
    // Also becomes the test's name through the generator at the end of the instantiation, so it
    // may hold only letters, digits and underscores.
    std::string name;
    std::vector<Entry> entries;
    // The winner of match n stands on row n: match 2 decided 2-0 puts 105 on row 2 and leaves row
    // 1 at 0 while match 1 is open.
    std::vector<int> round2;  // rows 1..4
    // Semifinal winners go to rows 1 and 2, the losers to rows 3 and 4. With 101 losing match 5 to
    // 104 by 1-2, 104 lands on row 1 and 101 on row 3.
    std::vector<int> round3;  // rows 1..4: final, 3rd/4th
};

class Advancing : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(Advancing, MovesThePlayersOn) {
    const AdvanceCase& c = GetParam();
    ResultsDesk desk;
    for (const Entry& e : c.entries) {
        if (e.confirm) {
            // The answer has to be queued before the entry, because the confirmation is asked
            // during that call.
            desk.host.answer(Answer::Ok);
        }
        EXPECT_TRUE(desk.enter(e.match, e.upper, e.lower).stored) << e.match;
    }
    // An answer left in the queue would mean that a change was stored without asking for
    // confirmation.
    EXPECT_TRUE(desk.host.allAnswered());
    EXPECT_EQ(desk.players(2, 4), c.round2);
    EXPECT_EQ(desk.players(3, 4), c.round3);
    // What the window shows is what the file holds.
    PlayoffBracket stored;
    std::string error;
    // The 120 is the fixture's number of players, the upper limit for a player number in the file.
    ASSERT_TRUE(parsePlayoffFile(desk.file("Y143elim.dat"), 120, stored, error)) << error;
    EXPECT_EQ(stored.cells, desk.s.bracket.cells);
}

// Each case replays its entries on a fresh desk. A score of 9-9 means not played: entered over a
// decided match 1 it empties row 1 of round 2, and the result of match 5 no longer sends anybody
// on. A changed winner instead replaces the old one: after match 1 turns from 2-0 to 0-2, 108
// takes the place of 101, inherits the 2-1 over 104 and so also stands in the final.
INSTANTIATE_TEST_SUITE_P(
    Orders, Advancing,
    ::testing::Values(
        AdvanceCase{"InOrder",
                    {{"1", "2", "0"}, {"2", "0", "2"}, {"3", "2", "1"}, {"4", "1", "2"}},
                    {101, 104, 103, 102},
                    {0, 0, 0, 0}},
        AdvanceCase{"LowerMatchFirst", {{"2", "2", "0"}}, {0, 105, 0, 0}, {0, 0, 0, 0}},
        AdvanceCase{"Semifinals",
                    {{"1", "2", "0"},
                     {"2", "0", "2"},
                     {"3", "2", "1"},
                     {"4", "1", "2"},
                     {"5", "1", "2"},
                     {"6", "2", "0"}},
                    {101, 104, 103, 102},
                    {104, 103, 101, 102}},
        AdvanceCase{"ChangeAfterLaterRounds",
                    {{"1", "2", "0"},
                     {"2", "0", "2"},
                     {"3", "2", "1"},
                     {"4", "1", "2"},
                     {"5", "2", "1"},
                     {"6", "2", "0"},
                     {"1", "0", "2", true}},
                    // 108 now wins match 1 and takes over 101's row and its 2-1 in match 5.
                    {108, 104, 103, 102},
                    {108, 103, 104, 102}},
        AdvanceCase{"UndecidedAgainClearsWhatFollowed",
                    {{"1", "2", "0"}, {"2", "0", "2"}, {"5", "2", "1"}, {"1", "9", "9", true}},
                    {0, 104, 0, 0},
                    {0, 0, 0, 0}},
        AdvanceCase{"NotPlayedThirdPlace",
                    {{"1", "2", "0"},
                     {"2", "0", "2"},
                     {"3", "2", "1"},
                     {"4", "1", "2"},
                     {"5", "1", "2"},
                     {"6", "2", "0"},
                     {"8", "9", "9"},
                     {"7", "2", "0"}},
                    {101, 104, 103, 102},
                    {104, 103, 101, 102}}),
    [](const auto& info) { return info.param.name; });

// Refusals come back in the reply, with the box that should get the focus, and not as a message
// from the host. A tied score such as 1-1 or 0-0 points to the upper box, although both numbers
// can be read.
TEST(PlayoffEntry, RefusalsStoreNothingAndWriteNothing) {
    struct Case {
        std::string match, upper, lower;
        PlayoffFocus focus;
    };
    for (const Case& c :
         {Case{"x", "1", "0", PlayoffFocus::MatchBox}, Case{"", "1", "0", PlayoffFocus::MatchBox},
          Case{"1", "x", "0", PlayoffFocus::UpperBox}, Case{"1", "1", "", PlayoffFocus::LowerBox},
          Case{"0", "1", "0", PlayoffFocus::MatchBox}, Case{"17", "1", "0", PlayoffFocus::MatchBox},
          Case{"1", "1", "1", PlayoffFocus::UpperBox}, Case{"1", "0", "0", PlayoffFocus::UpperBox},
          // the final before the semifinals, a match the playoff lacks
          Case{"7", "2", "0", PlayoffFocus::MatchBox},
          Case{"12", "2", "0", PlayoffFocus::MatchBox}}) {
        ResultsDesk desk;
        // Read before the file is removed, since it is the reference for the unchanged grid at the
        // end of the loop.
        const std::string before = desk.file("Y143elim.dat");
        // With the file gone, its presence after the entry proves a write, even one that would
        // have put back identical contents.
        std::filesystem::remove(desk.dir / "Y143elim.dat");
        const PlayoffEntryReply reply = desk.enter(c.match, c.upper, c.lower);
        EXPECT_FALSE(reply.stored) << c.match << " " << c.upper << "-" << c.lower;
        EXPECT_EQ(reply.focus, c.focus) << c.match << " " << c.upper << "-" << c.lower;
        EXPECT_FALSE(reply.refusal.empty());
        EXPECT_TRUE(desk.host.messages.empty());
        EXPECT_FALSE(desk.exists("Y143elim.dat")) << "written after " << c.match;
        PlayoffBracket seeded;
        std::string error;
        ASSERT_TRUE(parsePlayoffFile(before, 120, seeded, error));
        EXPECT_EQ(desk.s.bracket.cells, seeded.cells);
    }
}

TEST(PlayoffEntry, ChangeNeedsConfirmation) {
    ResultsDesk desk;
    ASSERT_TRUE(desk.enter("1", "2", "0").stored);
    // The first entry for a match needs no answer; the confirmation concerns just the second one,
    // which would overwrite a stored score.
    desk.host.answer(Answer::Cancel);
    const PlayoffEntryReply reply = desk.enter("1", "0", "2");
    EXPECT_FALSE(reply.stored);
    // Cancelling clears the boxes as a stored entry does, so the reply is what tells the two
    // apart.
    EXPECT_TRUE(desk.s.matchText.empty() && desk.s.upperText.empty() && desk.s.lowerText.empty());
    // Column 3 holds the first-round score, so row 1 still shows the 2 of the earlier 2-0.
    EXPECT_EQ(desk.s.bracket.at(1, 3), 2);
    EXPECT_EQ(desk.host.beeps, 1);
    ASSERT_EQ(desk.host.messages.size(), 1u);
    EXPECT_EQ(desk.host.messages[0].title, "Change of result");
    EXPECT_EQ(desk.host.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(desk.host.shownTexts()[0],
              "Please confirm change of result / No further validation is done.");
}

TEST(PlayoffList, AtActivationAndAfterAnEntry) {
    ResultsDesk desk;
    const std::string dashes34(34, '-');
    // Two lines per match, upper player first. A place without a player keeps its line, so the
    // line positions stay the same as the players move on.
    EXPECT_EQ(desk.s.list, (std::vector<std::string>{"  1          P101",
                                                     "             P108",
                                                     "  2          P105",
                                                     "             P104",
                                                     "  3          P103",
                                                     "             P106",
                                                     "  4          P107",
                                                     "             P102",
                                                     dashes34,
                                                     "  5",
                                                     "             ",
                                                     "  6",
                                                     "             ",
                                                     dashes34,
                                                     "Final:",
                                                     "  7",
                                                     "             ",
                                                     "3rd/4th:",
                                                     "  8",
                                                     "             ",
                                                     dashes34}));
    // Matches 2 and 4 feed the lower places of matches 5 and 6, so 104 and 107 appear there while
    // the upper places stay empty.
    ASSERT_TRUE(desk.enter("2", "0", "2").stored);
    ASSERT_TRUE(desk.enter("4", "3", "1").stored);
    // The separators are wider once results are stored: 39 dashes against 34 for the list without
    // any.
    const std::string dashes39(39, '-');
    EXPECT_EQ(desk.s.list, (std::vector<std::string>{"  1          P101",
                                                     "             P108",
                                                     "  2     0    P105",
                                                     "        2 +  P104",
                                                     "  3          P103",
                                                     "             P106",
                                                     "  4     3 +  P107",
                                                     "        1    P102",
                                                     dashes39,
                                                     "  5",
                                                     "             P104",
                                                     "  6",
                                                     "             P107",
                                                     dashes39,
                                                     "Final:",
                                                     "  7",
                                                     "             ",
                                                     "3rd/4th:",
                                                     "  8",
                                                     "             ",
                                                     dashes39}));
    // Zero-based line of the upper player of the match just entered: match 4 follows three matches
    // of two lines each, so 3 * 2 = 6.
    EXPECT_EQ(desk.s.selectedLine, 6);
    EXPECT_TRUE(desk.s.matchText.empty());
}

TEST(PlayoffList, NotPlayedThirdPlaceIsLeftOut) {
    // With four players the first round is matches 1 and 2, the final is match 3 and the match for
    // third place is match 4.
    ResultsDesk desk(4);
    // Match 4 comes after both first-round matches, whose losers, 104 and 103, are its players.
    // Marked 9-9, it keeps its heading in the list but loses its two player lines.
    for (const auto& [m, a, b] : std::vector<std::array<std::string, 3>>{
             {"1", "2", "0"}, {"2", "0", "2"}, {"4", "9", "9"}}) {
        ASSERT_TRUE(desk.enter(m, a, b).stored) << m;
    }
    EXPECT_EQ(desk.s.list,
              (std::vector<std::string>{"  1     2 +  P101", "        0    P104",
                                        "  2     0    P103", "        2 +  P102",
                                        std::string(39, '-'), "Final:", "  3          P101",
                                        "             P102", "3rd/4th:", std::string(39, '-')}));
}

// Damage is reported with the file name and the problem found, and the session's list stays empty.
// Every damaged case is derived from one valid file or is plain garbage, so the message can be
// tied to a single fault.
TEST(PlayoffFile, DamagedOrMissingIsReportedAndNeverTrusted) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string problem;  // part of the message
    };
    // The seeds stand in plain order here, 101 to 108 on rows 1 to 8, unlike the order the pairing
    // makes; the cases need just a valid file.
    PlayoffBracket seeded = emptyBracket(8);
    for (int row = 1; row <= 8; ++row) {
        seeded.at(row, playerColumn(1)) = 100 + row;
    }
    const std::string good = formatPlayoffFile(seeded);
    auto withLine = [&](int line, const std::string& value) {
        std::string bytes;
        size_t at = 0;
        for (int l = 1; l <= 193; ++l) {
            const size_t end = good.find("\r\n", at);
            bytes += (l == line ? value : good.substr(at, end - at)) + "\r\n";
            // Steps over the two characters of the line ending to the start of the next line.
            at = end + 2;
        }
        return bytes;
    };
    // In a row, columns 2, 3 and 4 hold the first round's player, score and match number, and
    // column 5 the player of round 2. Player 121 is one above the fixture's 120, whereas 110
    // exists but was not seeded, so the two fail different checks. The line outside the rounds is
    // row 10, column 5, far below the four places round 2 has in a playoff of eight.
    const std::vector<Case> cases = {
        {"CutShort", good.substr(0, 200), "ends too early"},
        {"Garbage", "\x01\x02garbage\r\n", "not a whole number"},
        {"Size", withLine(1, "5"), "playoff size 5"},
        {"UnknownPlayer", withLine(1 + 2, "121"), "player 121 does not exist"},
        {"Result", withLine(1 + 3, "12"), "result 12"},
        {"MatchNumber", withLine(1 + 4, "3"), "match number 3"},
        {"OutsideTheRounds", withLine(1 + 12 * 9 + 5, "101"), "outside the rounds"},
        {"TooLong", good + "7\r\n", "more than 193 lines"},
        {"NobodySeeded", withLine(1 + 2, "0"), "line 3: no player on row 1 of round 1"},
        {"SeededTwice", withLine(1 + 12 + 2, "101"), "line 15: player 101 seeded twice"},
        {"StrangerLater", withLine(1 + 5, "110"), "line 6: player 110 is not in the playoff"},
    };
    for (const Case& c : cases) {
        // The plain desk makes no pairing, so the damaged file written next is the one that
        // activation finds.
        PlayoffDesk desk;
        test::writeFileBytes(desk.dir / "Y143elim.dat", c.bytes);
        PlayoffResultsSession s;
        EXPECT_FALSE(activatePlayoffResults(desk.t, desk.host, s)) << c.name;
        ASSERT_EQ(desk.host.messages.size(), 1u) << c.name;
        const std::string text = desk.host.shownTexts()[0];
        EXPECT_NE(text.find("Y143elim.dat"), std::string::npos) << c.name << ": " << text;
        EXPECT_NE(text.find(c.problem), std::string::npos) << c.name << ": " << text;
        EXPECT_TRUE(s.list.empty());
    }
    // A missing file has its own wording, which asks about the pairing and does not report damage.
    PlayoffDesk desk;
    PlayoffResultsSession s;
    EXPECT_FALSE(activatePlayoffResults(desk.t, desk.host, s));
    EXPECT_EQ(
        desk.host.shownTexts(),
        (std::vector<std::string>{
            "File of single-elimination / pairing not found. /  / Did you make the pairing?"}));
    EXPECT_EQ(desk.host.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(desk.host.beeps, 1);
}

// Walks one desk through the states in turn. Each refused opening and the one leading to seeding
// adds a message, so the four texts at the end also show that making the pairing and the last,
// successful opening add none.
TEST(PlayoffResultsMenu, OpensAsTheStateAllows) {
    PlayoffDesk desk;
    desk.t.tournamentLoaded = false;
    EXPECT_EQ(openPlayoffResults(desk.t, desk.host), PlayoffResultsOpening::None);
    desk.t.tournamentLoaded = true;
    // No pairing: the message, then the seeding window once the Swiss rounds are complete.
    EXPECT_EQ(openPlayoffResults(desk.t, desk.host), PlayoffResultsOpening::Seeding);
    EXPECT_EQ(desk.host.messages.back().title, "No players for playoff");
    EXPECT_EQ(desk.host.messages.back().icon, Icon::Information);
    // Fewer rounds than the setup asks for: the missing pairing gives the same message as before,
    // but the seeding window no longer follows.
    desk.t.roundsCompleted = 2;
    EXPECT_EQ(openPlayoffResults(desk.t, desk.host), PlayoffResultsOpening::None);
    // Pairing succeeds even with rounds outstanding, so the next refusal is due to the unfinished
    // tournament alone.
    ASSERT_TRUE(makePlayoffPairing(desk.t, desk.host, "4").made);
    EXPECT_EQ(openPlayoffResults(desk.t, desk.host), PlayoffResultsOpening::None);
    desk.t.roundsCompleted = desk.t.setup.rounds;
    EXPECT_EQ(openPlayoffResults(desk.t, desk.host), PlayoffResultsOpening::Results);
    EXPECT_EQ(
        desk.host.shownTexts(),
        (std::vector<std::string>{"No active tournament loaded",
                                  "Please make the pairing first / from menu 'Perform'",
                                  "Please make the pairing first / from menu 'Perform'",
                                  "According to Setup the tournament / is not yet completed."}));
}

TEST(PlayoffEntry, FailedWriteKeepsTheOldGrid) {
    ResultsDesk desk;
    std::filesystem::remove(desk.dir / "Y143elim.dat");
    // A directory under the file's name makes writing fail even for root, whom permissions would
    // not stop. The file has to be removed first, or the directory could not be created.
    std::filesystem::create_directory(desk.dir / "Y143elim.dat");
    const PlayoffEntryReply reply = desk.enter("1", "2", "0");
    EXPECT_FALSE(reply.stored);
    // Neither the score in column 3 nor the winner's place in round 2, column 5, may change, so
    // the grid in memory still matches what was last written.
    EXPECT_EQ(desk.s.bracket.at(1, 3), 0);
    EXPECT_EQ(desk.s.bracket.at(1, 5), 0);
    ASSERT_EQ(desk.host.messages.size(), 1u);
    EXPECT_EQ(desk.host.messages[0].lines[0], "Could not write the file Y143elim.dat");
}

}  // namespace
}  // namespace swissdraw
