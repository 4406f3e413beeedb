/*
 * Tests ordered pairing, where the user names two players of the bottom half and the current round
 * is changed so that they meet. orderPairing takes the two tables they sit at, joins the named
 * players, and joins their former opponents. It checks the command's conditions, the two numbers
 * and earlier meetings, asks for confirmation, and only then changes tables, schedules, counter
 * and files. The reply tells the dialog which box gets the focus or which lists to show. The tests
 * start from one sixteen-player tournament with an open third round.
 */
#include "pairing/ordered_pairing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

// Sixteen players, rounds 1 and 2 complete, round 3 drawn 1-2, 3-4, ..., 15-16. The bottom half
// is tables 4 to 8: 7-8, 9-10, 11-12, 13-14, 15-16.
class OrderedPairing : public ::testing::Test {
  protected:
    // Rebuilds t completely, so a test may call it again to undo its changes. The first two rounds
    // are laid out so that 9-11 and 10-12 have not met: 9 has played 1 and 13, 11 has played 3 and
    // 15, 10 has played 2 and 14, 12 has played 4 and 16.
    void SetUp() override {
        t = test::loadedTournament(16);
        test::drawRound(t, 1,
                        {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}});
        test::drawRound(t, 2,
                        {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 13}, {10, 14}, {11, 15}, {12, 16}});
        for (int round = 1; round <= 2; ++round) {
            for (int tableNo = 1; tableNo <= 8; ++tableNo) {
                // The player named first in a pair gets 6 and the second gets 3. Player 9 is
                // second in round 1 and first in round 2, which makes the 9 points expected in the
                // last test.
                test::setResult(t, round, tableNo, 6, 3, 6, 3);
            }
        }
        test::drawInOrder(t, 3);
        // Two completed rounds against a drawn third one is the state in which the command is
        // allowed.
        t.roundsCompleted = 2;
    }
    PairingReply pair(const std::string& a, const std::string& b) {
        return orderPairing(t, host, a, b);
    }
    // Compares with the starting order, in which table 5 holds players 2 x 5 - 1 = 9 and 10. The
    // counter must stay at zero as well, since a refused order does not count.
    void expectRoundUnchanged() {
        for (int tableNo = 1; tableNo <= 8; ++tableNo) {
            EXPECT_EQ(t.table(3, tableNo).playerOne, 2 * tableNo - 1);
            EXPECT_EQ(t.table(3, tableNo).playerTwo, 2 * tableNo);
        }
        EXPECT_EQ(t.setup.orderedPairingCount, 0);
    }

    // Must be declared before the host, because members are built in this order and the host takes
    // its path from the directory.
    test::TempDir dir;
    test::ScriptedHost host{dir.path()};
    Tournament t;
};

TEST_F(OrderedPairing, RemixesTwoPairsAfterTheConfirmation) {
    host.answer(Answer::Ok);
    const PairingReply reply = pair("9", "11");
    EXPECT_TRUE(reply.paired);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].title, "Please accept this new pairing");
    // Tables 9-10 and 11-12 are broken up. The named pair is listed first, followed by the two
    // opponents who are left over.
    EXPECT_EQ(host.messages[0].lines,
              (std::vector<std::string>{"9 P9 - 11 P11", "10 P10 - 12 P12"}));
    EXPECT_EQ(host.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(host.messages[0].icon, Icon::Question);
    EXPECT_EQ(host.messages[1].lines, std::vector<std::string>{"Pairing successfully saved"});
    EXPECT_EQ(t.table(3, 5).playerOne, 9);
    EXPECT_EQ(t.table(3, 5).playerTwo, 11);
    EXPECT_EQ(t.table(3, 6).playerOne, 10);
    EXPECT_EQ(t.table(3, 6).playerTwo, 12);
    // A match is stored at its table and in the schedule of both players, so all four schedule
    // entries have to change together with the two tables.
    EXPECT_EQ(t.scheduleOf(3, 9).opponent, 11);
    EXPECT_EQ(t.scheduleOf(3, 11).opponent, 9);
    EXPECT_EQ(t.scheduleOf(3, 10).opponent, 12);
    EXPECT_EQ(t.scheduleOf(3, 12).opponent, 10);
    EXPECT_EQ(t.setup.orderedPairingCount, 1);
    for (const char* file : {"Y143kamp.dat", "Y143skem.dat", "Y143fast.dat"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    }
    // Row 0 belongs to table 4 with players 7 and 8, so the new pair is in row 1, which is also
    // the row to select.
    EXPECT_EQ(reply.lists.firstLines[1], "  9 P9");
    EXPECT_EQ(reply.lists.secondLines[1], " 11 P11");
    EXPECT_EQ(reply.selectFirst, 1);
    EXPECT_TRUE(reply.closeProgramViews);
}

TEST_F(OrderedPairing, CancelChangesNothing) {
    host.answer(Answer::Cancel);
    EXPECT_FALSE(pair("9", "11").paired);
    expectRoundUnchanged();
    // The fixture sets up the tournament in memory, so this file would exist only if the refused
    // pairing had been saved.
    EXPECT_FALSE(std::filesystem::exists(dir / "Y143kamp.dat"));
}

TEST_F(OrderedPairing, PlayersWhoMetAreRefusedWithTheLatestRound) {
    // The search must report the last meeting, round 2, and not stop at the first one found.
    t.scheduleOf(1, 9).opponent = 13;  // 9 met 13 in rounds 1 and 2
    pair("9", "13");
    // Pairing 9 with 11 would force 10 against 12, so the leftover pair is checked for a rematch
    // just like the named one. No answer is queued, because the refusal comes before the
    // confirmation.
    t.scheduleOf(1, 10).opponent = 12;  // the former opponents of 9 and 11 met in round 1
    pair("9", "11");
    EXPECT_EQ(host.shownTexts(),
              (std::vector<std::string>{"These players met each other in round 2",
                                        "Current opponents have met each other in round 1"}));
    EXPECT_EQ(host.beeps, 2);
    expectRoundUnchanged();
}

TEST_F(OrderedPairing, PlayersOutsideTheBottomHalfAreNotPresent) {
    // Players 1 and 2 sit at table 1, above the bottom half. One missing player gives a message
    // naming him, whichever box he was typed in.
    pair("1", "9");
    pair("9", "2");
    EXPECT_EQ(host.shownTexts(),
              (std::vector<std::string>{" Player 1 is not present", "  Player 2 is not present"}));
    host.clearRecord();
    // These two orders are turned down silently: the focus moves to the second box without a
    // message or a beep.
    EXPECT_EQ(pair("9", "10").focus, PairingFocus::SecondBox);  // his own opponent
    EXPECT_EQ(pair("1", "3").focus, PairingFocus::SecondBox);   // neither is there
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 0);
    expectRoundUnchanged();
}

TEST_F(OrderedPairing, BadPlayerNumbers) {
    struct Case {
        std::string a, b;
        PairingFocus focus;
        bool beep;
    };
    t.player(13).status = 2;  // dropped out
    // With sixteen players the valid numbers are 1 to 16, and the player must be active. A bad
    // first number beeps and returns to the first box, while a bad second number moves the focus
    // without a sound. A minus sign is not dropped, so -9 does not pass as player 9.
    for (const Case& c : {Case{"0", "11", PairingFocus::FirstBox, true},
                          Case{"17", "11", PairingFocus::FirstBox, true},
                          Case{"-9", "11", PairingFocus::FirstBox, true},
                          Case{"x", "11", PairingFocus::FirstBox, true},
                          Case{"9", "", PairingFocus::SecondBox, false},
                          Case{"9", "99", PairingFocus::SecondBox, false},
                          Case{"13", "11", PairingFocus::FirstBox, true},
                          Case{"9", "13", PairingFocus::SecondBox, false}}) {
        SCOPED_TRACE(c.a + " " + c.b);
        host.clearRecord();
        const PairingReply reply = pair(c.a, c.b);
        EXPECT_FALSE(reply.paired);
        EXPECT_EQ(reply.focus, c.focus);
        EXPECT_EQ(host.beeps, c.beep ? 1 : 0);
        EXPECT_TRUE(host.messages.empty());
    }
    expectRoundUnchanged();
}

TEST_F(OrderedPairing, TheCommandsRefusals) {
    struct Case {
        std::string why;
        std::function<void(Tournament&)> change;
        std::string message;
    };
    const std::string tooEarly = "Too early, new match program needed or tournament completed";
    // Each change breaks one condition of the fixture. The result is entered at table 8 alone, so
    // a single result is enough to close the command for the whole round.
    const std::vector<Case> cases = {
        {"not loaded", [](Tournament& x) { x.tournamentLoaded = false; },
         "No active tournament loaded"},
        {"round 1", [](Tournament& x) { x.currentRound = 1; }, tooEarly},
        {"no new round", [](Tournament& x) { x.roundsCompleted = 3; }, tooEarly},
        {"over", [](Tournament& x) { x.setup.rounds = 2; }, tooEarly},
        {"result in", [](Tournament& x) { test::setResult(x, 3, 8, 6, 3, 6, 3); },
         "Sorry, results for this round have been entered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Restores the tournament that the previous case spoiled; otherwise its refusal would hide
        // the one being tested.
        SetUp();
        host.clearRecord();
        c.change(t);
        EXPECT_FALSE(openOrderedPairing(t, host));
        EXPECT_FALSE(pair("9", "11").paired);  // the operation checks again
        // The same text is expected twice, once from opening the command and once from the pairing
        // itself.
        EXPECT_EQ(host.shownTexts(), std::vector<std::string>(2, c.message));
        EXPECT_EQ(t.setup.orderedPairingCount, 0);
    }
}

TEST_F(OrderedPairing, ListsAndPoints) {
    const PairingLists lists = pairingLists(t);
    // These are the first players of tables 4 to 8. The second list runs parallel to it, so its
    // first line is player 8, the opponent of 7.
    EXPECT_EQ(lists.firstPlayers, (std::vector<int>{7, 9, 11, 13, 15}));
    EXPECT_EQ(lists.secondLines.front(), "  8 P8");
    EXPECT_EQ(pickedPlayerPoints(t, 9), "9 ");  // 3 and 6 over the two completed rounds
    EXPECT_EQ(orderedPairingLabel(t),
              "This option allows ordered pairing in round 3 for the bottom half of the "
              "standings. Must be done before announcement of the round.");
}

}  // namespace
}  // namespace swissdraw
