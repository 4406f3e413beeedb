/*
 * Drives the result entry logic as its window would and checks what comes back. The fixture draws
 * a round and opens a session. The typing functions then fill the session's boxes, and enterResult
 * moves them into the tournament's tables and schedule. A table goes in before its results, and an
 * answer to a question must be queued on the host before the Enter that asks it. The checks read
 * the reply's focus, the session's boxes, grid and warning sign, the tournament, and the beeps and
 * messages kept by the scripted host.
 */
#include "results/result_entry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "results/result_grid.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::Scoring;

// Ten players, player 10 deleted: tables 1..4 in use in round 1, table 5 free, player 9 has the
// bye.
class ResultEntry : public ::testing::Test {
  protected:
    // Can be called again within a test: the tournament and session are replaced, but the host
    // stays, so its beeps and messages add up until clearRecord. The session is opened last
    // because openResultEntry gives nothing back without a loaded tournament and a drawn round,
    // and its result is dereferenced unchecked here.
    void start(Scoring scoring) {
        t = test::loadedTournament(10, scoring);
        t.player(10).status = kDeletedStatus;
        t.activeCount = 9;
        test::drawInOrder(t, 1);
        session = *openResultEntry(t, host);
    }

    // Types the boxes as the window does and presses Enter.
    EntryReply enter(const std::string& table, const std::string& first, const std::string& second,
                     const std::string& draws = "") {
        // The table has to be typed first, since a change of the table box empties the result
        // boxes.
        typeTable(t, session, table);
        typeFirst(t, host, session, first);
        typeSecond(t, host, session, second);
        // Scorings without a draws box ignore the draws argument, which is why it defaults to
        // empty.
        if (drawsBoxShown(t)) {
            enterDrawsBox(session);
            typeDraws(t, host, session, draws);
        }
        return enterResult(t, host, session);
    }

    // Declared before host, whose initialiser takes the path from it; members are built in order
    // of declaration.
    test::TempDir dir;
    test::ScriptedHost host{dir.path()};
    Tournament t;
    ResultEntrySession session;
};

// The points stand in a four-column field followed by a space, so 6-12 fills it and 6-3 leaves one
// blank more. A table without a result keeps the field empty, while the outstanding line has one
// space less before the names.
TEST_F(ResultEntry, GridLinesShowPointsZeroZeroAndBlanks) {
    start(Scoring::ValidatedPoints);
    test::setResult(t, 1, 1, 6, 3, 6, 3);
    test::setResult(t, 1, 2, 0, 0, 0, 0);
    t.setup.duelWonPoints = 2;  // free points: a two-digit value
    test::setResult(t, 1, 3, 6, 12, 6, 12);
    EXPECT_EQ(resultGridLine(t, 1, 1), "  1  6-3  P1 - P2");
    EXPECT_EQ(resultGridLine(t, 1, 2), "  2  0-0  P3 - P4");
    EXPECT_EQ(resultGridLine(t, 1, 3), "  3  6-12 P5 - P6");
    EXPECT_EQ(resultGridLine(t, 1, 4), "  4       P7 - P8");
    EXPECT_EQ(outstandingGridLine(t, 1, 4), "  4      P7 - P8");
    // With true the list keeps the tables still without a result: three of the four have one, so a
    // single line is left.
    EXPECT_EQ(resultGridLines(t, 1, true), std::vector<std::string>{"  4      P7 - P8"});
    EXPECT_EQ(resultGridLines(t, 1, false).size(), 4u);
}

// Duels are typed but match points are shown: 2-1 in duels comes out as 6-2.
TEST_F(ResultEntry, ConversionGridShowsPointsNotDuels) {
    start(Scoring::Conversion);
    EXPECT_EQ(enter("1", "0", "0", "0").stored, true);
    // A played 0-0 is stored as a marker value, which keeps it apart from a table that has no
    // result yet.
    EXPECT_EQ(t.table(1, 1).playerOneResult, kZeroZeroMarker);
    EXPECT_EQ(session.grid[0], "  1  1-1  P1 - P2");  // a 0-0 draw is worth the drawn match
    EXPECT_TRUE(enter("2", "2", "1", "0").stored);
    EXPECT_EQ(session.grid[1], "  2  6-2  P3 - P4");
    EXPECT_EQ(session.selectedLine, 1);
}

// Works through three stages: a result stored with auto-save off leaves no file, one stored with
// it on writes the kamp and skem files, and the rund file appears after saveAndExit.
TEST_F(ResultEntry, AutoSaveWritesEachResultAndSaveAndExitTheRound) {
    start(Scoring::ValidatedPoints);
    EXPECT_EQ(setAutoSave(session, false).focus, EntryFocus::TableBox);
    EXPECT_TRUE(enter("1", "6", "3").stored);
    EXPECT_FALSE(std::filesystem::exists(dir / "Y143kamp.dat"));
    setAutoSave(session, true);
    EXPECT_TRUE(enter("2", "6", "3").stored);
    EXPECT_TRUE(std::filesystem::exists(dir / "Y143kamp.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Y143skem.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Y143rund.dat"));
    EXPECT_TRUE(saveAndExit(t, host, session).closed);
    EXPECT_TRUE(std::filesystem::exists(dir / "Y143rund.dat"));
    // Two of the four tables are still outstanding, so saving and leaving does not count the round
    // as completed.
    EXPECT_EQ(t.currentRound, 1);
    EXPECT_EQ(t.roundsCompleted, 0);
}

// Both refusals give the same text: first nothing is loaded, then a tournament is loaded but has
// no round drawn.
TEST_F(ResultEntry, OpenNeedsALoadedTournamentWithARound) {
    Tournament empty;
    EXPECT_FALSE(openResultEntry(empty, host));
    empty.tournamentLoaded = true;
    EXPECT_FALSE(openResultEntry(empty, host));
    EXPECT_EQ(host.shownTexts(),
              (std::vector<std::string>{kNoValidMatchProgram, kNoValidMatchProgram}));
}

// Calls the steps one by one instead of through enter(), so that the focus can be checked after
// every box.
TEST_F(ResultEntry, StoresAValidatedResultAndClearsTheBoxes) {
    start(Scoring::ValidatedPoints);
    typeTable(t, session, "2");
    EXPECT_EQ(session.nameOne, "P3");
    EXPECT_EQ(session.nameTwo, "P4");
    // The box holds one digit under this scoring, so a single digit fills it and the focus moves
    // on.
    EXPECT_EQ(typeFirst(t, host, session, "6").focus, EntryFocus::SecondBox);
    EXPECT_EQ(typeSecond(t, host, session, "3").focus, EntryFocus::EnterButton);
    const EntryReply reply = enterResult(t, host, session);
    EXPECT_TRUE(reply.stored);
    EXPECT_EQ(reply.focus, EntryFocus::TableBox);
    EXPECT_EQ(t.table(1, 2).playerOneResult, 6);
    // Table 2 seats players 3 and 4, so the 3 typed in the second box belongs to player 4.
    EXPECT_EQ(t.scheduleOf(1, 4).matchPointsAwarded, 3);
    EXPECT_EQ(session.grid[1], "  2  6-3  P3 - P4");
    // The boxes are emptied after a stored result, ready for the next table.
    EXPECT_TRUE(session.tableText.empty() && session.firstText.empty() && session.nameOne.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ResultEntry, BadTableNumbersOnlyMoveTheFocus) {
    start(Scoring::ValidatedPoints);
    // The beep tells two kinds of bad input apart: numbers that name no table in use sound it,
    // while a letter or an empty box just gets the focus back.
    struct Case {
        std::string table;
        bool beep;
    };
    // 5 is free (nine active players), 6 is beyond PlayerCount / 2.
    for (const Case& c : {Case{"0", true}, Case{"-1", true}, Case{"6", true}, Case{"5", true},
                          Case{"1.5", true}, Case{"x", false}, Case{"", false}}) {
        SCOPED_TRACE(c.table);
        host.clearRecord();
        // 6-3 is a valid pair, so the table number is the one thing that can cause the refusal.
        const EntryReply reply = enter(c.table, "6", "3");
        EXPECT_FALSE(reply.stored);
        EXPECT_EQ(reply.focus, EntryFocus::TableBox);
        EXPECT_EQ(host.beeps, c.beep ? 1 : 0);
        EXPECT_TRUE(host.messages.empty());
    }
    for (int tableNo = 1; tableNo <= 5; ++tableNo) {
        EXPECT_FALSE(t.table(1, tableNo).hasResult());
    }
}

// A refusal takes two steps. The sign goes up first, and the next Enter takes it down, empties the
// result boxes and returns to the first one. Nothing reaches the tournament in either step.
TEST_F(ResultEntry, RefusedResultsRaiseTheSignAndAreNeverStored) {
    struct Case {
        Scoring scoring;
        std::string first, second, draws;
    };
    // In the conversion and UK rows the duels add up to four, for example 2 + 1 won and 1 drawn,
    // one more than a match can hold. The free points rows try 21 in either box, so both boxes are
    // covered.
    const std::vector<Case> cases = {
        {Scoring::ValidatedPoints, "8", "0", ""},
        {Scoring::ValidatedPoints, "2", "1", ""},
        {Scoring::ValidatedPoints, "5", "5", ""},
        {Scoring::FreePoints, "21", "0", ""},
        {Scoring::FreePoints, "3", "21", ""},
        {Scoring::Conversion, "2", "2", "0"},
        {Scoring::Conversion, "2", "1", "1"},
        {Scoring::Conversion, "1", "1", "2"},
        {Scoring::Uk, "2", "0", "2"},
        {Scoring::Uk, "2", "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + "-" + c.second + " d" + c.draws);
        // A new tournament and session for every row, so that no sign or typed text carries over
        // to the next.
        start(c.scoring);
        host.clearRecord();
        typeTable(t, session, "1");
        typeFirst(t, host, session, c.first);
        typeSecond(t, host, session, c.second);
        if (drawsBoxShown(t)) {
            typeDraws(t, host, session, c.draws);
        }
        EXPECT_GE(host.beeps, 1);
        // The sign is up while typing, or, when a later box hid it, Enter raises it again.
        if (!session.warning) {
            EXPECT_FALSE(enterResult(t, host, session).stored);
            EXPECT_TRUE(session.warning);
        }
        const EntryReply reply = enterResult(t, host, session);
        EXPECT_FALSE(reply.stored);
        EXPECT_EQ(reply.focus, EntryFocus::FirstBox);
        EXPECT_FALSE(session.warning);
        EXPECT_TRUE(session.firstText.empty() && session.secondText.empty());
        EXPECT_FALSE(t.table(1, 1).hasResult());
        // An opponent of 0 shows that the schedule was left alone too; storing a result writes to
        // the table and to the schedule.
        EXPECT_EQ(t.scheduleOf(1, 1).opponent, 0);
    }
}

// The pair is judged once both boxes are filled, whichever came last. 4-4 passes, while 4-0 raises
// the sign as soon as the first box completes it.
TEST_F(ResultEntry, ValidatedPairsAreTheSameWhicheverBoxIsTypedFirst) {
    start(Scoring::ValidatedPoints);
    typeTable(t, session, "1");
    typeSecond(t, host, session, "4");
    typeFirst(t, host, session, "4");
    EXPECT_FALSE(session.warning);
    EXPECT_TRUE(enterResult(t, host, session).stored);
    typeTable(t, session, "2");
    typeSecond(t, host, session, "0");
    typeFirst(t, host, session, "4");
    EXPECT_TRUE(session.warning);
}

TEST_F(ResultEntry, LettersAndEmptyBoxesSendTheFocusBack) {
    start(Scoring::ValidatedPoints);
    // Letters and empty boxes are treated as unfinished typing: the focus returns to the box
    // concerned, without a beep.
    EXPECT_EQ(enter("1", "a", "3").focus, EntryFocus::FirstBox);
    EXPECT_EQ(enter("1", "6", "").focus, EntryFocus::SecondBox);
    EXPECT_FALSE(t.table(1, 1).hasResult());
    EXPECT_EQ(host.beeps, 0);
    // A letter in the draws box of a conversion tournament is no draws.
    start(Scoring::Conversion);
    EXPECT_TRUE(enter("1", "1", "0", "U").stored);
    EXPECT_EQ(t.table(1, 1).duelsDrawn, 0);
    // One duel won and none drawn or lost gives 4 match points.
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, 4);
}

// Typing in the first box checks the pair of duels won, not the sum with the draws already typed.
// Enter has to check the sum again, or 2-1 with one draw would be stored.
TEST_F(ResultEntry, ARetypedBoxThatBreaksTheResultIsCaughtOnEnter) {
    start(Scoring::Conversion);
    typeTable(t, session, "1");
    typeFirst(t, host, session, "1");
    typeSecond(t, host, session, "1");
    typeDraws(t, host, session, "1");
    typeFirst(t, host, session, "2");  // 2-1 is a valid pair, but four duels in all
    EXPECT_FALSE(session.warning);
    const EntryReply reply = enterResult(t, host, session);
    EXPECT_FALSE(reply.stored);
    EXPECT_TRUE(session.warning);
    // The two duel boxes are valid as a pair, so the draws box is the one to correct.
    EXPECT_EQ(reply.focus, EntryFocus::DrawsBox);
    EXPECT_FALSE(t.table(1, 1).hasResult());
}

// With draws counted, 2-0 and one draw gives 9 points against 1, and 1-0 and two draws gives the
// winner 7.
TEST_F(ResultEntry, UkScoresTheFixedTableAndRefusesValuesAboveTwoWithoutTheSign) {
    start(Scoring::Uk);
    EXPECT_TRUE(enter("1", "2", "0", "1").stored);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, 9);
    EXPECT_EQ(t.scheduleOf(1, 2).matchPointsAwarded, 1);
    EXPECT_TRUE(enter("2", "1", "0", "2").stored);
    EXPECT_EQ(t.scheduleOf(1, 3).matchPointsAwarded, 7);
    host.clearRecord();
    typeTable(t, session, "3");
    typeFirst(t, host, session, "3");
    typeSecond(t, host, session, "0");
    EXPECT_TRUE(session.warning);  // 3-0 is no pair of duels won
    // Boxes filled without the checks while typing: a value above 2 only beeps.
    session.warning = false;
    // Beeps from the typing above would otherwise count towards the single beep expected from
    // Enter.
    host.clearRecord();
    const EntryReply reply = enterResult(t, host, session);
    EXPECT_FALSE(reply.stored);
    EXPECT_EQ(reply.focus, EntryFocus::FirstBox);
    EXPECT_FALSE(session.warning);
    EXPECT_EQ(host.beeps, 1);
}

// A 0-0 already stored counts as a previous result, so replacing it brings up the question. The
// test answers Cancel once and Ok once.
TEST_F(ResultEntry, ChangingAResultAsksFirst) {
    start(Scoring::ValidatedPoints);
    ASSERT_TRUE(enter("1", "0", "0").stored);
    EXPECT_EQ(session.grid[0], "  1  0-0  P1 - P2");
    host.clearRecord();
    // Queued before enter(), because the question is put and answered inside that call.
    host.answer(Answer::Cancel);
    EntryReply reply = enter("1", "6", "3");
    EXPECT_FALSE(reply.stored);
    EXPECT_EQ(reply.focus, EntryFocus::TableBox);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].lines[0], "Please confirm change of previous result entered");
    EXPECT_EQ(host.messages[0].title, "Change of result");
    EXPECT_EQ(host.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(host.messages[0].icon, Icon::Question);
    EXPECT_EQ(host.beeps, 1);
    // Cancel leaves the old result as it was, marker included.
    EXPECT_EQ(t.table(1, 1).playerOneResult, kZeroZeroMarker);
    host.answer(Answer::Ok);
    EXPECT_TRUE(enter("1", "6", "3").stored);
    EXPECT_EQ(t.table(1, 1).playerOneResult, 6);
    EXPECT_EQ(t.scheduleOf(1, 1).matchPointsAwarded, 6);
    // Proves that the second change asked as well, since its Ok would otherwise still be waiting.
    EXPECT_TRUE(host.allAnswered());
}

// With only outstanding tables shown, the grid shrinks by one line for every stored result. The
// fourth result completes the round, which closes the session.
TEST_F(ResultEntry, TheLastOutstandingResultSavesAndCloses) {
    start(Scoring::ValidatedPoints);
    setOutstanding(t, host, session, true);
    EXPECT_EQ(session.grid.size(), 4u);
    for (const char* table : {"1", "2", "3"}) {
        const EntryReply reply = enter(table, "6", "3");
        EXPECT_TRUE(reply.stored && !reply.closed);
    }
    EXPECT_EQ(session.grid, std::vector<std::string>{"  4      P7 - P8"});
    // Cutting the standings down to one entry makes a recalculation visible: it brings them back
    // to eleven, one more than the ten players.
    t.standings.assign(1, {});
    const EntryReply last = enter("4", "3", "3");
    EXPECT_TRUE(last.closed);
    EXPECT_FALSE(session.open);
    EXPECT_EQ(t.roundsCompleted, 1);
    EXPECT_EQ(t.standings.size(), 11u);  // recalculated by the round bookkeeping
    EXPECT_TRUE(host.messages.empty());
}

// Starts from a second round so that an earlier one can be changed. The rounds differ in their
// number of tables, which shows up any check made against the wrong round.
class PreviousRound : public ResultEntry {
  protected:
    // Round 1 complete at three tables; round 2 drawn at four (player 9 now plays).
    void SetUp() override {
        t = test::loadedTournament(9);
        test::drawRound(t, 1, {{1, 2}, {3, 4}, {5, 6}}, 7);
        t.scheduleOf(1, 8) = {0, 0};
        for (int tableNo = 1; tableNo <= 3; ++tableNo) {
            test::setResult(t, 1, tableNo, 6, 3, 6, 3);
        }
        test::drawRound(t, 2, {{1, 3}, {2, 4}, {5, 7}, {6, 8}}, 9);
        // Set by hand, because storing results through setResult does not close the round. Without
        // it round 1 would be refused as an earlier round.
        t.roundsCompleted = 1;
        session = *openResultEntry(t, host);
    }
};

// Choosing the mode sends the focus to the round box, and typing the round loads its grid. From
// there a result is entered as usual, but the old one is replaced without a question.
TEST_F(PreviousRound, ChangesAnEarlierRoundWithoutAskingAndRecalculates) {
    EXPECT_EQ(choosePreviousRound(t, session).focus, EntryFocus::RoundBox);
    typeRound(t, host, session, "1");
    // Three lines belong to round 1; the current round would show four.
    EXPECT_EQ(session.grid.size(), 3u);
    EXPECT_EQ(session.grid[1], "  2  6-3  P3 - P4");
    t.standings.assign(1, {});
    EXPECT_TRUE(enter("2", "0", "9").stored);
    EXPECT_EQ(t.table(1, 2).playerTwoResult, 9);
    EXPECT_EQ(t.scheduleOf(1, 4).matchPointsAwarded, 9);
    EXPECT_EQ(session.grid[1], "  2  0-9  P3 - P4");
    EXPECT_EQ(session.roundText, "1");  // the round box stays filled
    // Back from one entry to ten, one more than the nine players, so the standings were worked out
    // again.
    EXPECT_EQ(t.standings.size(), 10u);
    EXPECT_TRUE(host.messages.empty());
    // Table 2 of the current round must stay untouched, although the table number is the same.
    EXPECT_FALSE(t.table(2, 2).hasResult());
}

// Table 4 exists in round 2 but not in round 1, so the check has to use the chosen round. Here a
// bad table brings a message and sends the focus to the round box, whereas in the current round it
// just beeps.
TEST_F(PreviousRound, ATableNotInUseInThatRoundIsCancelled) {
    choosePreviousRound(t, session);
    typeRound(t, host, session, "1");
    const EntryReply reply = enter("4", "6", "3");
    EXPECT_FALSE(reply.stored);
    EXPECT_EQ(reply.focus, EntryFocus::RoundBox);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].lines,
              std::vector<std::string>{"Invalid data, transaction cancelled"});
    EXPECT_EQ(host.messages[0].title, "Invalid table number");
    EXPECT_EQ(host.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(t.table(1, 4).hasResult());
}

TEST_F(PreviousRound, ATableOfAnEarlierRoundStaysOpenAfterDropOuts) {
    t.table(2, 4) = {};  // two players dropped out: round 2 has three tables
    // Table 4 of round 1 gets players 7 and 8. A check against the three tables left in round 2
    // would wrongly refuse it.
    t.table(1, 4) = {4, 7, 8, 0, 0, 0};
    test::setResult(t, 1, 4, 6, 3, 6, 3);
    choosePreviousRound(t, session);
    typeRound(t, host, session, "1");
    typeTable(t, session, "4");
    EXPECT_EQ(session.nameOne, "P7");
    EXPECT_TRUE(enter("4", "3", "6").stored);
    EXPECT_EQ(t.table(1, 4).playerOneResult, 3);
    EXPECT_TRUE(host.messages.empty());
}

// Round 2 is still being played and round 0 does not exist, so both beep. The letter is refused
// without a sound, as in the other boxes.
TEST_F(PreviousRound, TheRoundMustBeACompletedOne) {
    choosePreviousRound(t, session);
    for (const char* round : {"2", "0", "x"}) {
        SCOPED_TRACE(round);
        host.clearRecord();
        typeRound(t, host, session, round);
        // The boxes are filled directly so that the check on Enter is the one tested; typeTable
        // would already send the focus to the round box.
        session.tableText = "1";
        session.firstText = "6";
        session.secondText = "3";
        const EntryReply reply = enterResult(t, host, session);
        EXPECT_FALSE(reply.stored);
        EXPECT_EQ(reply.focus, EntryFocus::RoundBox);
        EXPECT_EQ(host.beeps, std::string(round) == "x" ? 0 : 1);
    }
    // Typing a table while the round box holds no earlier round sends the focus there.
    EXPECT_EQ(typeTable(t, session, "1").focus, EntryFocus::RoundBox);
}

// In round 1 there is no earlier round to go to, so the choice leaves both mode and focus alone.
TEST_F(PreviousRound, OnlyFromRoundTwoAndBackToTheCurrentRound) {
    Tournament first = test::loadedTournament(4);
    test::drawInOrder(first, 1);
    ResultEntrySession one = *openResultEntry(first, host);
    EXPECT_EQ(choosePreviousRound(first, one).focus, EntryFocus::Unchanged);
    EXPECT_EQ(one.mode, EntryMode::CurrentRound);

    setOutstanding(t, host, session, true);
    choosePreviousRound(t, session);
    // Going to an earlier round switches the outstanding filter off.
    EXPECT_FALSE(session.outstandingOnly);
    typeRound(t, host, session, "1");
    EXPECT_EQ(chooseCurrentRound(t, host, session).focus, EntryFocus::TableBox);
    // All four tables of round 2 are back, the first line is selected and the round box is empty.
    EXPECT_EQ(session.grid.size(), 4u);
    EXPECT_EQ(session.selectedLine, 0);
    EXPECT_TRUE(session.roundText.empty());
}

// The round is complete but still the current one, so a change both asks first and recalculates
// the standings.
TEST_F(ResultEntry, AChangeInACompletedCurrentRoundRecalculatesTheStandings) {
    start(Scoring::ValidatedPoints);
    for (int tableNo = 1; tableNo <= 4; ++tableNo) {
        test::setResult(t, 1, tableNo, 6, 3, 6, 3);
    }
    t.roundsCompleted = 1;
    t.standings.assign(1, {});
    // Needed because table 1 already has a result.
    host.answer(Answer::Ok);
    EXPECT_TRUE(enter("1", "3", "6").stored);
    EXPECT_EQ(t.standings.size(), 11u);
}

// Clicks count a box up and wrap round: the duel boxes run 0, 1, 2 and back to 0, the draws box
// goes on to 3.
TEST_F(ResultEntry, ClicksStepTheDuelBoxes) {
    start(Scoring::Conversion);
    typeTable(t, session, "1");
    std::vector<std::string> shown;
    for (int click = 0; click < 4; ++click) {
        clickResultBox(t, host, session, ResultBox::First);
        shown.push_back(session.valueOne);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "0"}));
    enterDrawsBox(session);
    // Entering the draws box empties it, so the first click starts at 0.
    EXPECT_TRUE(session.drawsText.empty());
    shown.clear();
    for (int click = 0; click < 5; ++click) {
        clickDrawsBox(t, host, session);
        shown.push_back(session.drawsText);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "0"}));
    // 2 and 1 duels won with one draw typed: four duels.
    typeDraws(t, host, session, "1");
    typeSecond(t, host, session, "1");
    // The first box shows 0 after its four clicks above. One click gives 1 + 1 + 1 = 3 duels,
    // which is allowed; the next gives 2 + 1 + 1 = 4 and raises the sign.
    clickResultBox(t, host, session, ResultBox::First);  // 0 -> 1
    clickResultBox(t, host, session, ResultBox::First);  // 1 -> 2
    EXPECT_TRUE(session.warning);
    EXPECT_EQ(clickResultBox(t, host, session, ResultBox::First).focus, EntryFocus::SecondBox);
}

// Without a table number there are no players to give a result to, so entering or clicking a
// result box sends the focus back.
TEST_F(ResultEntry, ResultBoxesWaitForATableNumber) {
    start(Scoring::ValidatedPoints);
    EXPECT_EQ(enterResultBox(session).focus, EntryFocus::TableBox);
    EXPECT_EQ(clickResultBox(t, host, session, ResultBox::First).focus, EntryFocus::TableBox);
    typeTable(t, session, "3");
    EXPECT_EQ(enterResultBox(session).focus, EntryFocus::Unchanged);
    // In current-round mode the round box is closed: clicks lead to the table box, and typed text
    // is dropped.
    EXPECT_EQ(clickRoundBox(session).focus, EntryFocus::TableBox);
    EXPECT_EQ(typeRound(t, host, session, "2").focus, EntryFocus::TableBox);
    EXPECT_TRUE(session.roundText.empty());
}

TEST_F(ResultEntry, ANewTableEmptiesTheResultBoxesAndTabStaysOnATableNotInUse) {
    start(Scoring::ValidatedPoints);
    // Enter refuses table 5 (free this round); the digits typed after it stay in their boxes...
    EXPECT_EQ(enter("5", "3", "2").focus, EntryFocus::FirstBox);  // 3-2: the sign first
    typeFirst(t, host, session, "3");
    typeSecond(t, host, session, "0");
    // 3-0 is a valid pair, so no sign is raised this time and the free table itself causes the
    // refusal.
    EXPECT_EQ(enterResult(t, host, session).focus, EntryFocus::TableBox);
    EXPECT_EQ(session.secondText, "0");
    // ...until the table box changes: then none of them is taken for the new table.
    typeTable(t, session, "2");
    EXPECT_TRUE(session.firstText.empty() && session.secondText.empty() && !session.warning);
    EXPECT_EQ(session.nameOne, "P3");

    // Tab leaves the table box only for a table in use (or an empty box).
    for (const auto& [text, focus] :
         {std::pair{"2", EntryFocus::Unchanged}, std::pair{"", EntryFocus::Unchanged},
          std::pair{"5", EntryFocus::TableBox}, std::pair{"9", EntryFocus::TableBox},
          std::pair{"x", EntryFocus::TableBox}}) {
        typeTable(t, session, text);
        EXPECT_EQ(leaveTableBox(t, session).focus, focus) << text;
    }
    // In previous-round mode the round box comes first.
    t.roundsCompleted = 1;
    // Previous-round mode needs a later round to look back from, so a second one is drawn.
    test::drawInOrder(t, 2);
    choosePreviousRound(t, session);
    typeTable(t, session, "2");
    EXPECT_EQ(leaveTableBox(t, session).focus, EntryFocus::RoundBox);
    typeRound(t, host, session, "1");
    // Once round 1 is typed, table 2 is looked up there and found in use, so Tab may leave the
    // box.
    EXPECT_EQ(leaveTableBox(t, session).focus, EntryFocus::Unchanged);
}

TEST_F(ResultEntry, ADoubleClickedLineFillsTheTableBox) {
    start(Scoring::ValidatedPoints);
    test::setResult(t, 1, 3, 0, 0, 0, 0);
    // The result was set behind the session's back, so the grid has to be filled again to show it.
    fillResultGrid(t, host, session);
    EXPECT_EQ(pickGridLine(t, session, 2).focus, EntryFocus::FirstBox);
    EXPECT_EQ(session.tableText, "3");
    EXPECT_EQ(session.nameOne, "P5");
    EXPECT_EQ(session.valueOne, "0");  // a stored 0-0 shows as 0 and 0
    EXPECT_EQ(session.valueTwo, "0");
    // A click in the table box starts a new entry and clears the names as well.
    clickTableBox(t, session);
    EXPECT_TRUE(session.tableText.empty() && session.nameOne.empty());
}

TEST_F(ResultEntry, InformationLinesAndBoxSizesFollowTheScoring) {
    start(Scoring::ValidatedPoints);
    EXPECT_EQ(resultEntryInfoLines(t).back(), "Enter points in result boxes");
    EXPECT_EQ(resultEntryInfoLines(t)[3], "Point validation is active");
    EXPECT_EQ(resultBoxLength(t), 1);
    EXPECT_FALSE(drawsBoxShown(t));
    start(Scoring::FreePoints);
    EXPECT_EQ(resultEntryInfoLines(t)[3], "Point validation is turned off");
    EXPECT_EQ(resultBoxLength(t), 2);
    // Two digits are allowed here, so a single 1 may be the start of 12 and the focus has to wait.
    EXPECT_EQ(typeFirst(t, host, session, "1").focus, EntryFocus::Unchanged);
    EXPECT_EQ(typeFirst(t, host, session, "12").focus, EntryFocus::SecondBox);
    start(Scoring::Uk);
    EXPECT_EQ(resultEntryInfoLines(t).back(), "'U' = Unfinished");
    // Under UK scoring the draws box starts at 0 instead of empty.
    EXPECT_EQ(session.drawsText, "0");
    EXPECT_TRUE(drawsBoxShown(t));
}

}  // namespace
}  // namespace swissdraw
