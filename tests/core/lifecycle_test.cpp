/*
 * Tests how a tournament is listed, selected, left, created and set up, on a scratch copy of the
 * Y143 files. The fixture calls startUp before each test; a test then edits files in the
 * directory, calls selectTournament and looks at the loaded tournament, the menus and the recorded
 * messages. Leaving through exitTournament saves first and then tells whether to load another
 * tournament or end. The tests of a second tournament add Z200, whose start depends on the files
 * of its partner Y143.
 */
#include "core/lifecycle.h"

#include <gtest/gtest.h>

#include "core/tournament_files.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::crlf;
using test::readFileBytes;
using test::writeFileBytes;

// The Y143 fixture: 9 players, point system, 4 rounds, round 1 complete, round 2 half played.
class Lifecycle : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so every test has its own directory
    // and may change or remove files freely.
    Lifecycle() : host(dir.path()) {
        test::copyFixture("y143", dir.path());
        startUp(t);
    }

    // A second tournament Z200 tied to Y143, before its own first draw.
    void makeSecondTournament() {
        // The leading zeros say that no round is drawn or completed, and the fourth line names the
        // partner.
        writeFileBytes(dir / "Z200rund.dat", crlf({"0", "0", "0", "\"Y143\"", "2"}));
        std::string setup = readFileBytes(dir / "Y143fast.dat");
        // Both names have 10 characters. Should the fixture lose the name, find gives npos and
        // replace throws, so the test cannot go on with an unchanged setup.
        setup.replace(setup.find("Autumn Cup"), 10, "Autumn Two");
        writeFileBytes(dir / "Z200fast.dat", setup);
    }

    // Sets the partner's round counters: rounds completed of its 4 rounds.
    void partnerCompleted(int completed) {
        // The same number is written as rounds drawn and as rounds completed, so the partner has
        // no round in progress.
        writeFileBytes(dir / "Y143rund.dat",
                       crlf({std::to_string(completed), std::to_string(completed), "\"32\"",
                             "\"Z200\"", "0"}));
    }

    test::TempDir dir;
    test::ScriptedHost host;
    Tournament t;
};

TEST_F(Lifecycle, SelectionListsCodesInCapitalsInNameOrder) {
    std::string setup = readFileBytes(dir / "Y143fast.dat");
    setup.replace(setup.find("Autumn Cup"), 10, "Winter Cup");
    writeFileBytes(dir / "b150fast.dat", setup);
    writeFileBytes(dir / "C160FAST.DAT", "");  // listed, its name unreadable
    writeFileBytes(dir / "readme.txt", "x");
    // The code comes from the file name, put in capitals, and the rest from the setup file. The
    // empty C160 file therefore gives the code and a blank, and readme.txt is left out.
    EXPECT_EQ(listTournaments(host),
              (std::vector<std::string>{"B150 Winter Cup", "C160 ", "Y143 Autumn Cup"}));
    EXPECT_FALSE(selectTournament(t, host, kNoTournamentFiles));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Lifecycle, StartLoadsComputesStandingsAndAppliesOptionsToTheMenus) {
    // The code is typed in small letters here; the tournament must still load as Y143.
    ASSERT_TRUE(selectTournament(t, host, "y143 Autumn Cup"));
    EXPECT_EQ(t.tournamentCode, "Y143");
    EXPECT_EQ(t.playerCount(), 9);
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(t.standings[1].playerNo, 9);  // the bye of round 1 leads
    EXPECT_EQ(t.reportHeading, "Pelorin Swiss-Draw 2.28  Autumn Cup 12/20/26 at ");
    // Y143 stands alone here, so it has no double standings to view; the start of the tied Z200
    // further down turns this command on.
    EXPECT_FALSE(t.menus.viewDoubleStandings);
    EXPECT_FALSE(t.menus.printSanctionedReport);
    EXPECT_FALSE(t.menus.saveRankingResults);
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_TRUE(host.messages.empty());

    // Yes: saved, reset, and all eight commands enabled again for the next tournament.
    host.answer(Answer::Yes);
    EXPECT_EQ(exitTournament(t, host), ExitChoice::LoadAnother);
    EXPECT_EQ(host.messages.back().title, "Exit tournament");
    EXPECT_FALSE(t.tournamentLoaded);
    EXPECT_EQ(t.playerCount(), 0);
    EXPECT_TRUE(t.menus.viewDoubleStandings && t.menus.saveRankingResults);
    EXPECT_TRUE(std::filesystem::exists(dir / "Y143slut.dat"));
}

TEST_F(Lifecycle, LeavingWithNoStillSavesWhatChanged) {
    ASSERT_TRUE(selectTournament(t, host, "Y143 Autumn Cup"));
    // Changed in memory alone, so the new name can reach Y143delt.dat only through the save made
    // on leaving.
    t.player(4).name = "Lise Dahl-Holm";
    host.answer(Answer::No);
    EXPECT_EQ(exitTournament(t, host), ExitChoice::EndProgram);
    EXPECT_NE(readFileBytes(dir / "Y143delt.dat").find("\"Lise Dahl-Holm\""), std::string::npos);
}

TEST_F(Lifecycle, UnreadableRoundFileIsRefused) {
    writeFileBytes(dir / "Y143rund.dat", "garbage\r\n");
    EXPECT_FALSE(selectTournament(t, host, "Y143 Autumn Cup"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].lines[0], " Unknown tournament code or wrong format");
    EXPECT_EQ(host.messages[0].icon, Icon::Critical);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(t.tournamentLoaded);
}

TEST_F(Lifecycle, SecondTournamentWaitsForTheFirstThenTakesOverItsPlayers) {
    makeSecondTournament();
    // 3 of 4 rounds are completed, one short of what Z200 needs.
    partnerCompleted(3);
    EXPECT_FALSE(selectTournament(t, host, "Z200 Autumn Two"));
    EXPECT_TRUE(
        host.shown("You do not have access to tournament 2 until tournament 1 is completed"));
    // The takeover of the players must not begin before the partner check has passed.
    EXPECT_FALSE(std::filesystem::exists(dir / "Z200delt.dat"));

    partnerCompleted(4);
    // Removes the refusal above from the record before the second attempt.
    host.clearRecord();
    ASSERT_TRUE(selectTournament(t, host, "Z200 Autumn Two"));
    EXPECT_EQ(t.activeTournament, 2);
    EXPECT_EQ(t.playerCount(), 9);
    EXPECT_TRUE(t.menus.viewDoubleStandings);
    // The player file is taken over byte for byte, since Z200 had none of its own.
    EXPECT_EQ(readFileBytes(dir / "Z200delt.dat"), readFileBytes(dir / "Y143delt.dat"));
}

TEST_F(Lifecycle, SecondTournamentWithoutItsPartnerStopsTheProgram) {
    makeSecondTournament();
    // Has to follow makeSecondTournament, which reads this file to make the setup of Z200. The
    // partner's round file stays, so the missing setup alone is fatal.
    std::filesystem::remove(dir / "Y143fast.dat");
    EXPECT_FALSE(selectTournament(t, host, "Z200 Autumn Two"));
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().title, "Double tournament, Fatal error");
    EXPECT_EQ(
        host.messages.back().lines,
        (std::vector<std::string>{"Data for tournament 1 not found", "The program must stop"}));
    EXPECT_TRUE(host.ended);
}

TEST_F(Lifecycle, GuardsOfCreationAndSetup) {
    // The two guards are opposites: creation needs that no tournament is loaded, setup needs that
    // one is. Each is tried in both states.
    EXPECT_TRUE(beginCreation(t, host));
    EXPECT_FALSE(openSetup(t, host));
    EXPECT_TRUE(host.shown(kNoActiveTournament));
    ASSERT_TRUE(selectTournament(t, host, "Y143 Autumn Cup"));
    EXPECT_FALSE(beginCreation(t, host));
    EXPECT_TRUE(host.shown("Please wait until the active"));
    EXPECT_TRUE(openSetup(t, host));
}

}  // namespace
}  // namespace swissdraw
