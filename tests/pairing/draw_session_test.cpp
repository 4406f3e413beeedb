/*
 * Exercises a draw from the menu command to the saved round: startDraw checks whether a draw is
 * allowed, asks about a round already drawn and fills the window state, then runDraw pairs, saves
 * and reports through the view. Messages, answers, beeps and the hourglass go through a scripted
 * host, while RecordingView keeps the light and the status lines. The fixture's tournament t is
 * loaded first, changed in memory by the draw, and compared with a second copy read back from the
 * files. Results must be entered and the rounds updated before the following round can be drawn
 * without a question.
 */
#include "pairing/draw_session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/tournament_files.h"
#include "pairing/draw_files_fixture.h"
#include "pairing/draw_fixture.h"
#include "scoring/scoring.h"
#include "standings/standings.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::makeField;
using test::meet;
using test::ScriptedHost;
using test::TempDir;
using test::unpairableBottom;

// Records what the window would show.
class RecordingView : public DrawView {
  public:
    void greenLight(bool on) override { light = on; }
    void showStatus(const std::vector<std::string>& lines) override { status = lines; }
    // The flag is kept apart from the empty list, because an empty status alone would not tell a
    // view that was cleared from one that was never written to.
    void clearStatus() override {
        status.clear();
        cleared = true;
    }
    bool light = false;
    bool cleared = false;
    std::vector<std::string> status;
};

// Adds to the file fixture the steps the tests share: draw a round, fill in its results, and read
// the files back. Each test has to load a field into t before it uses draw or enterAllResults.
class DrawSession : public test::DrawFilesTest {
  protected:
    // The tournament as the files hold it.
    Tournament reread() {
        // Starts from an empty tournament that knows just its code and file names, so whatever the
        // caller compares has come from disk and not from t. The code must be the one t is saved
        // under.
        Tournament copy;
        copy.tournamentCode = "Y143";
        setFileNames(copy);
        EXPECT_TRUE(readRoundFile(copy, host));
        EXPECT_TRUE(readSetupFile(copy, host));
        readTournamentTables(copy, host);
        return copy;
    }

    // Starts and runs a draw that is expected to succeed, answering no question.
    DrawReport draw(DrawChoices choices = {}) {
        // startDraw has to run first, as it does for the user. No answer is queued here, so call
        // this when no round is drawn yet or the current one is complete; otherwise startDraw
        // would ask about deleting the round.
        const DrawWindowState state = startDraw(t, host);
        EXPECT_TRUE(state.open);
        return runDraw(t, host, choices, &view);
    }

    void enterAllResults(int round) {
        // Dividing the active count by two leaves out a bye: 11 players give tables 1 to 5. Table
        // 3 then gets 1 and 1, the other four get 3 and 0, so the next round has more than one
        // score group.
        for (int table = 1; table <= t.activeCount / 2; ++table) {
            scoreMatch(t, round, table, table % 3 == 0 ? 1 : 3, table % 3 == 0 ? 1 : 0, 0);
        }
        // Entering results is not the end of the round: Redraw's SetUp relies on roundsCompleted
        // being 1 after this step and the next draw.
        EXPECT_TRUE(updateRounds(t, host));
    }

    RecordingView view;
};

TEST_F(DrawSession, MenuCommandRefusals) {
    struct Case {
        int players, rounds, maxRounds, completed;
        bool loaded;
        std::string text;
    };
    // The last two cases differ just in maxRounds. With 4 of at most 4 rounds played there is
    // nothing to extend, while a maximum of 20 adds the hint about the Setup menu. The text " / "
    // stands where shownTexts joins the lines of one message.
    const std::vector<Case> cases{
        {10, 4, 20, 0, false, "No active tournament loaded"},
        {7, 4, 20, 0, true, "Too few players for a Swiss-Draw / 8 players is minimum"},
        {10, 4, 4, 4, true, "The tournament is over"},
        {10, 4, 20, 4, true,
         "The tournament is over / If you wish to increase the number of / rounds please do it "
         "from the Setup menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tournament field = makeField(c.players, c.rounds, c.maxRounds);
        field.tournamentLoaded = c.loaded;
        // Equal counters mean that no round is open, so startDraw reaches its refusals without
        // first asking about a redraw.
        field.currentRound = field.roundsCompleted = c.completed;
        // Drops the message of the previous case, since the check below expects exactly one text.
        host.clearRecord();
        EXPECT_FALSE(startDraw(field, host).open);
        EXPECT_EQ(host.shownTexts(), std::vector<std::string>{c.text});
    }
}

TEST_F(DrawSession, WindowOffersForcedRandomOnlyBeforeRoundOneOfARatingAdjustingTournament) {
    Tournament field = makeField(10, 4);
    field.setup.ratingAdjusting = true;
    load(field);
    // Set to zero after loading, so that the count below belongs to startDraw alone.
    host.busyShown = 0;
    DrawWindowState state = startDraw(t, host);
    EXPECT_TRUE(state.open);
    EXPECT_EQ(host.busyShown, 1);  // the hourglass while the standings are recalculated
    // A depth of zero means the hourglass was taken down as often as it was put up.
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_TRUE(state.offerForcedRandom);
    EXPECT_FALSE(state.offerMatchWin);
    EXPECT_EQ(state.caption, "Round 1");
    EXPECT_EQ(state.statusLines,
              (std::vector<std::string>{"", " As long as green light is on the draw",
                                        " module is working."}));

    // Round 1 has to be drawn and completed before the second startDraw; the forced random choice
    // then disappears although the tournament is still rating adjusting.
    ASSERT_TRUE(runDraw(t, host, {}, &view).ok());
    enterAllResults(1);
    state = startDraw(t, host);
    EXPECT_FALSE(state.offerForcedRandom);
    EXPECT_EQ(state.caption, "Round 2");
}

TEST_F(DrawSession, SuccessfulDrawsWriteTheirOutcomeLinesSaveAndRecalculate) {
    // An odd field is needed here: 11 players make five tables and one bye, and the bye is checked
    // in the file further down.
    load(makeField(11, 4));
    const DrawReport first = draw({.randomTables = true});
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.lines,
              (std::vector<std::string>{"", " Match Program successfully completed", "",
                                        " Random Draw used", "", " Tables assigned randomly", "",
                                        " Updating tables....finished."}));
    // The view and the returned report must carry the same lines, so a caller may use either.
    EXPECT_EQ(view.status, first.lines);
    EXPECT_FALSE(view.light);
    // The last message is the empty box the user confirms.
    ASSERT_FALSE(host.messages.empty());
    EXPECT_TRUE(host.messages.back().lines.empty());
    EXPECT_EQ(t.currentRound, 1);
    // Pairing uses up the standings rows, so a player number in each position shows that the
    // standings were calculated again after the draw.
    for (int position = 1; position <= t.playerCount(); ++position) {
        EXPECT_NE(t.standings[position].playerNo, 0);
    }
    const Tournament saved = reread();
    EXPECT_EQ(saved.currentRound, 1);
    // Table 5 is the last table of 11 players, so the match program was written to its end.
    EXPECT_EQ(saved.table(1, 5).playerOne, t.table(1, 5).playerOne);
    EXPECT_EQ(saved.scheduleOf(1, first.pairing.byePlayer).opponent, kByeOpponent);

    enterAllResults(1);
    // Default choices and a second round: the line about random tables is gone and the method
    // changes from the random draw to the classic one.
    const DrawReport second = draw();
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.lines, (std::vector<std::string>{"", " Match Program successfully completed",
                                                      "", " Classic Swiss Method used", "",
                                                      " Updating tables....finished."}));
}

TEST_F(DrawSession, SplitMethodLine) {
    Tournament field = makeField(10, 4);
    field.setup.ratingAdjusting = true;
    load(field);
    // Index 3 is the method line, after an empty line, the success line and another empty line.
    // Round 1 of a rating adjusting tournament uses the split method unless a random draw is
    // forced.
    EXPECT_EQ(draw().lines[3], " Split Method used");
}

// Twenty players with distinct points; player 15 has met 16 to 20, so the pass runs into a dead
// end at position 15 and the window of six cannot be paired: it widens once, to level 5.
TEST_F(DrawSession, IterationLevelAboveOneIsShown) {
    load(test::deadEndAtPosition15());
    const DrawReport report = draw();
    ASSERT_TRUE(report.ok());
    // The report has an extra line for this level, placed between the method and the table update.
    EXPECT_EQ(report.pairing.iterationLevel, 5);
    EXPECT_EQ(report.lines,
              (std::vector<std::string>{"", " Match Program successfully completed", "",
                                        " Classic Swiss Method used", "", " Iteration level 5", "",
                                        " Updating tables....finished."}));
    // A player meets one opponent a round, so the five earlier meetings of player 15 need five
    // rounds; this draw therefore makes round 6.
    EXPECT_EQ(t.currentRound, 6);
}

TEST_F(DrawSession, FailuresBeepClearTheStatusAndShowTheirMessage) {
    struct Case {
        const char* what;
        Tournament field;
        std::vector<std::string> lines;
        bool lightOff;
    };
    // Both drop-outs are taken off the count, 9 - 2 = 7, so the data is consistent and the failure
    // is purely a lack of players.
    Tournament tooFew = makeField(9, 4);
    tooFew.player(3).status = 1;
    tooFew.player(4).status = 1;
    tooFew.activeCount = 7;
    // Eight players are active here while the count still says nine. The draw must report this
    // mismatch as an internal error and not pair with a wrong number.
    Tournament broken = makeField(9, 4);
    broken.player(3).status = 1;  // ActiveCount not recounted
    // The two cases that are not possible differ in the third line: with ten players it stays
    // empty, with eleven it invites another try.
    const std::vector<Case> cases{
        {"too few",
         tooFew,
         {"Too few players for a Swiss-Draw.", "Minimum number of players is 8"},
         true},
        {"not possible",
         unpairableBottom(10, 10),
         {"It was not possible to make a full match program according",
          "to the classic Swiss method.", ""},
         false},
        {"not possible, more players than the minimum",
         unpairableBottom(11, 10),
         {"It was not possible to make a full match program according",
          "to the classic Swiss method.", " Please try again."},
         false},
        {"internal error",
         broken,
         {"The programmer regrets a severe programming error.",
          "You may try again, but prepare for manual continuation."},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.field);
        const int round = t.currentRound;
        host.clearRecord();
        // The view is shared by the cases, so it is reset to keep an earlier clear from passing
        // for this one. The light is then switched on by hand, because otherwise a light left
        // alone could not be told from one switched off.
        view = RecordingView{};
        view.light = true;
        // Calls the drawing step directly, without startDraw, so the one message and the one beep
        // counted below come from the failure itself.
        const DrawReport report = makeSwissDraw(t, host, {}, &view);
        EXPECT_FALSE(report.ok());
        EXPECT_TRUE(report.lines.empty());
        EXPECT_EQ(host.beeps, 1);
        EXPECT_TRUE(view.cleared);
        // Having too few players is the one case in the table that puts the light out; after the
        // others it stays on.
        EXPECT_EQ(view.light, !c.lightOff);
        EXPECT_EQ(host.busyDepth, 0);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].lines, c.lines);
        EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(host.messages[0].icon, Icon::None);
        EXPECT_EQ(t.currentRound, round);
        // The first table of the next round must be free, so no half-made match program remains
        // that a later draw or a save could pick up.
        EXPECT_FALSE(t.table(round + 1, 1).inUse());
        for (int position = 1; position <= t.playerCount(); ++position) {
            EXPECT_NE(t.standings[position].playerNo, 0);  // recalculated or never touched
        }
    }
}

// Starts its tests with a round that is drawn but not finished, the state in which startDraw has
// to ask before it deletes anything. A failed ASSERT in SetUp keeps the test body from running on
// a wrong state.
class Redraw : public DrawSession {
  protected:
    // Ten players, round 1 complete, round 2 drawn.
    void SetUp() override {
        load(makeField(10, 4));
        ASSERT_TRUE(draw().ok());
        enterAllResults(1);
        ASSERT_TRUE(draw().ok());
        ASSERT_EQ(t.currentRound, 2);
        ASSERT_EQ(t.roundsCompleted, 1);
        // The two draws above leave messages behind; without this the tests could not count from
        // zero or use messages[0] as the question.
        host.clearRecord();
    }
};

TEST_F(Redraw, CancelLeavesEverythingAsItWas) {
    // The two passes reach different questions: the first has no result in round 2, the second has
    // one at table 1. Cancel must have the same effect on both.
    for (const bool withResult : {false, true}) {
        if (withResult) {
            scoreMatch(t, 2, 1, 3, 0, 0);
        }
        // Copied after the result is entered, so the comparison also shows that Cancel keeps that
        // result.
        const Tournament before = t;
        host.answer(Answer::Cancel);
        EXPECT_FALSE(startDraw(t, host).open);
        EXPECT_EQ(t.currentRound, 2);
        EXPECT_EQ(t.table(2, 1).playerOne, before.table(2, 1).playerOne);
        EXPECT_EQ(t.table(2, 1).playerOneResult, before.table(2, 1).playerOneResult);
        // The file still holds round 2, so the round was not taken back on disk before the answer
        // came.
        EXPECT_EQ(reread().currentRound, 2);
    }
}

TEST_F(Redraw, WithoutResultsConfirmsAndDrawsTheRoundAnew) {
    host.answer(Answer::Ok);
    host.busyShown = 0;
    const DrawWindowState state = startDraw(t, host);
    ASSERT_TRUE(state.open);
    EXPECT_EQ(host.busyShown, 1);  // the hourglass while the standings are recalculated
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_EQ(state.caption, "Round 2");
    EXPECT_EQ(host.beeps, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    const Message& m = host.messages[0];
    EXPECT_EQ(m.lines, (std::vector<std::string>{"Please confirm a NEW DRAW of round 2",
                                                 "Answering OK will delete the match program"}));
    EXPECT_EQ(m.title, "New draw of current round");
    EXPECT_EQ(m.buttons, Buttons::OkCancel);
    EXPECT_EQ(m.icon, Icon::Question);
    // Accepting takes the round back from 2 to 1 in memory and in the file before any pairing is
    // done. The draw below then makes round 2 again.
    EXPECT_EQ(t.currentRound, 1);
    EXPECT_EQ(reread().currentRound, 1);

    ASSERT_TRUE(runDraw(t, host, {}, &view).ok());
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(reread().currentRound, 2);
}

TEST_F(Redraw, WithResultsDeletesAndSavesTheRoundEvenWithoutADraw) {
    scoreMatch(t, 2, 1, 3, 0, 0);
    // Remembered now, because the table entry is emptied by the deletion and could not name the
    // player afterwards.
    const int winner = t.table(2, 1).playerOne;
    host.answer(Answer::Ok);
    ASSERT_TRUE(startDraw(t, host).open);
    // The question comes first, then a notice that the round is gone. ASSERT is used because both
    // messages are indexed below.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(
        host.messages[0].lines,
        (std::vector<std::string>{"Match results have been entered for round 2",
                                  "A new draw now will delete all match results from this round",
                                  "Do you still want to make a new draw?"}));
    EXPECT_EQ(host.messages[0].title, "Delete current round including match results?");
    EXPECT_EQ(host.messages[0].icon, Icon::Question);
    EXPECT_EQ(host.messages[1].lines,
              std::vector<std::string>{"OK. The match program for round 2 is deleted."});
    EXPECT_EQ(host.messages[1].title, "Current round deleted");
    EXPECT_EQ(host.messages[1].icon, Icon::Information);

    // The window is left without drawing: the deletion is already saved.
    const Tournament saved = reread();
    EXPECT_EQ(saved.currentRound, 1);
    EXPECT_FALSE(saved.table(2, 1).inUse());
    // Opponent 0 marks a schedule entry without a match. The points must go too, or the winner
    // would keep 3 points from a deleted round.
    EXPECT_EQ(saved.scheduleOf(2, winner).opponent, 0);
    EXPECT_EQ(saved.scheduleOf(2, winner).matchPointsAwarded, 0);
}

TEST_F(DrawSession, MatchWinPairingIsOfferedWithPointConversionAndLeavesNormalStandings) {
    Tournament field = makeField(10, 4);
    field.setup.pointConversion = true;
    field.setup.duelWonPoints = 2;
    field.setup.matchWonPoints = 2;
    field.setup.matchDrawnPoints = 1;
    load(field);
    ASSERT_TRUE(draw().ok());
    enterAllResults(1);
    const DrawWindowState state = startDraw(t, host);
    EXPECT_TRUE(state.offerMatchWin);
    // This draw ranks by matches won, which overwrites the standings in t for a while. They have
    // to be put back in the normal order before runDraw returns.
    ASSERT_TRUE(runDraw(t, host, {.matchWin = true}, &view).ok());
    // The expected order is calculated on a copy; doing it on t would repair the very rows being
    // tested.
    Tournament normal = t;
    calculateStandings(normal);
    for (int position = 1; position <= t.playerCount(); ++position) {
        EXPECT_EQ(t.standings[position].playerNo, normal.standings[position].playerNo);
        EXPECT_EQ(t.standings[position].matchPoints, normal.standings[position].matchPoints);
    }
}

// Too few active players with match win pairing ticked: the draw refuses before it starts, and
// the standings must not be left ordered by matches won.
TEST_F(DrawSession, TooFewPlayersWithMatchWinPairingLeavesNormalStandings) {
    Tournament field = makeField(10, 4);
    field.setup.pointConversion = true;
    field.setup.duelWonPoints = 2;
    field.setup.matchWonPoints = 2;
    field.setup.matchDrawnPoints = 1;
    load(field);
    ASSERT_TRUE(draw().ok());
    enterAllResults(1);
    for (const int p : {1, 2, 3}) {
        t.player(p).status = 2;
    }
    // Three of ten players have left, so 10 - 3 = 7 active players, one below the minimum of 8
    // named in the message.
    t.activeCount = 7;
    calculateStandings(t);
    const Tournament normal = t;
    Tournament byMatchesWon = t;
    calculateStandings(byMatchesWon, StandingsOrder::MatchesWon);
    // Guards the test itself: if both orders gave the first row the same points, the comparison at
    // the end could pass with the wrong order in place.
    ASSERT_NE(byMatchesWon.standings[1].matchPoints, normal.standings[1].matchPoints);

    // The window still opens, because ten players are entered even though seven are active; the
    // active count is refused later, in runDraw.
    ASSERT_TRUE(startDraw(t, host).open);
    host.clearRecord();
    const DrawReport report = runDraw(t, host, {.matchWin = true}, &view);
    EXPECT_EQ(report.pairing.failure, DrawFailure::TooFewPlayers);
    EXPECT_EQ(host.shownTexts(), std::vector<std::string>{"Too few players for a Swiss-Draw. / "
                                                          "Minimum number of players is 8"});
    for (int position = 1; position <= t.playerCount(); ++position) {
        EXPECT_EQ(t.standings[position].playerNo, normal.standings[position].playerNo);
        EXPECT_EQ(t.standings[position].matchPoints, normal.standings[position].matchPoints);
    }
}

TEST(DrawChoices, ForcedRandomClearsRandomTables) {
    DrawChoices choices{true, true, false};
    clickForcedRandom(choices, true);
    EXPECT_TRUE(choices.forcedRandom && !choices.randomTables && choices.matchWin);
    choices.randomTables = true;  // ticked again afterwards: both stand
    // Unticking clears random tables as well, so a click on forced random resets that box in both
    // directions.
    clickForcedRandom(choices, false);
    EXPECT_FALSE(choices.forcedRandom || choices.randomTables);

    // Ticked from top to bottom at once, random tables cannot stay beside forced random.
    EXPECT_FALSE(tickedTopToBottom(false, true, true));
    const auto forced = tickedTopToBottom(false, false, true);
    ASSERT_TRUE(forced);
    EXPECT_TRUE(forced->forcedRandom && !forced->randomTables);
    const auto tables = tickedTopToBottom(true, true, false);
    ASSERT_TRUE(tables);
    EXPECT_TRUE(tables->matchWin && tables->randomTables && !tables->forcedRandom);
}

}  // namespace
}  // namespace swissdraw
