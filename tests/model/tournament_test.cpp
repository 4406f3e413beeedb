/*
 * Covers the tournament state's own rules: when a round counts as drawn and complete, which point
 * system passes validationRule, and what resetState clears. The round test moves one small
 * tournament forward step by step, so each check relies on the entries made before it. The last
 * test converts and formats short texts.
 */
#include "model/tournament.h"

#include <gtest/gtest.h>

#include "model/text.h"

namespace swissdraw {
namespace {

TEST(Predicates, RoundCompletionAndZeroZeroMarker) {
    Tournament t;
    t.players.resize(5);  // four players, two tables
    sizeRoundTablesForNoCompletedRound(t);
    EXPECT_FALSE(roundDrawn(t, 1));
    t.table(1, 1) = {1, 1, 2, 0, 0, 0};
    t.table(1, 2) = {2, 3, 4, 0, 0, 0};
    EXPECT_TRUE(roundDrawn(t, 1));
    EXPECT_EQ(outstandingTables(t, 1), 2);
    // The marker on both sides is an entered 0-0, unlike the plain zeros of an unplayed table.
    // Table 2 is still open, so the round stays incomplete.
    t.table(1, 1).playerOneResult = kZeroZeroMarker;
    t.table(1, 1).playerTwoResult = kZeroZeroMarker;
    EXPECT_FALSE(roundComplete(t, 1));
    // Drawn duels alone count as a result, even with both players' results at 0.
    t.table(1, 2).duelsDrawn = 3;
    EXPECT_TRUE(roundComplete(t, 1));
    // The marker reads as no duels won, not as its stored value.
    EXPECT_EQ(t.table(1, 1).duelsWonOne(), 0);
}

TEST(ValidationRule, OnlyTheThreeDuelThreeOneZeroPointSystem) {
    TournamentSetup s;
    EXPECT_TRUE(validationRule(s));
    s.duelWonPoints = 2;
    EXPECT_FALSE(validationRule(s));
    // Back to the defaults, so that each check departs from the accepted setup in one field only.
    s = {};
    s.pointConversion = true;
    EXPECT_FALSE(validationRule(s));
    s = {};
    s.duelsPerMatch = 2;
    EXPECT_FALSE(validationRule(s));
}

TEST(ResetState, KeepsPlayerLimitAndHeadingAndRestoresDefaults) {
    Tournament t;
    t.setup.ukScoring = true;
    t.setup.orderedPairingCount = 4;
    t.tournamentCode = "Y143";
    t.tournamentLoaded = true;
    t.playerLimit = 64;
    t.reportHeading = "Org  Cup 12/20/26 at ";
    t.players.resize(3);
    resetState(t);
    EXPECT_EQ(t.setup.ukScoring, 0);
    EXPECT_EQ(t.setup.orderedPairingCount, 0);
    EXPECT_EQ(t.setup.tournamentName, " ");
    // A cleared code is four blanks, not an empty string.
    EXPECT_EQ(t.tournamentCode, "    ");
    EXPECT_FALSE(t.tournamentLoaded);
    EXPECT_EQ(t.playerCount(), 0);
    EXPECT_EQ(t.playerLimit, 64);
    EXPECT_EQ(t.reportHeading, "Org  Cup 12/20/26 at ");
}

TEST(Text, Windows1252RoundTripAndReplacement) {
    EXPECT_EQ(utf8ToAnsi("J\xC3\xB8rgen \xE2\x82\xAC"), "J\xF8rgen \x80");
    EXPECT_EQ(ansiToUtf8("J\xF8rgen \x80"), "J\xC3\xB8rgen \xE2\x82\xAC");
    EXPECT_EQ(utf8ToAnsi("\xE4\xB8\xAD"), "?");  // outside the code page
    EXPECT_EQ(utf8ToAnsi("\xC3"), "?");          // cut sequence
    EXPECT_EQ(typedText("Bob \"Ace\""), "Bob 'Ace'");
    EXPECT_EQ(nameFormat("Ann"), "Ann                    ");
}

}  // namespace
}  // namespace swissdraw
