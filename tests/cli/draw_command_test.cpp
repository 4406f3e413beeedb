/*
 * Runs the draw command on a tournament that is built in memory and written with the core's own
 * save functions, then checks the status, the printed text and the bytes of Y143kamp.dat. That
 * file is missing until a draw has been saved, so its absence shows that a refused draw left
 * nothing behind. A fixed seed makes a draw repeatable, which lets two separate directories be
 * compared byte for byte.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_run.h"
#include "core/tournament_files.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

// A tournament Y143 of eleven enrolled players and four rounds, nothing drawn yet.
void writeTournament(const std::filesystem::path& dir) {
    test::ScriptedHost host(dir);
    Tournament t;
    t.setup.tournamentName = "Draw Cup";
    t.setup.rounds = 4;
    t.tournamentCode = "Y143";
    t.partnerCode = "Y143";
    // Eleven is odd, so a round cannot pair everybody, and the ratings 1501 to 1511 are all
    // different.
    for (int p = 1; p <= 11; ++p) {
        PlayerRecord r;
        r.number = p;
        r.name = "Player " + std::to_string(p);
        r.rating = 1500 + p;
        t.players.push_back(r);
    }
    // Adding records to the player list does not touch this count, so it has to be kept equal to
    // the number of players by hand.
    t.activeCount = 11;
    sizeRoundTablesForNoCompletedRound(t);
    // The file names begin with the tournament code, as in Y143kamp.dat, so this comes after the
    // code is set and before the saves.
    setFileNames(t);
    // A failed ASSERT leaves only this helper, which must return void for it; the calling test
    // would carry on with whatever was written.
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Setup));
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Players));
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Rounds));
}

TEST(DrawCommand, DrawsSavesAndPrintsTheOutcome) {
    test::TempDir dir;
    writeTournament(dir.path());
    const std::string data = dir.path().string();
    const CliRun r = runCli({"--data", data, "--seed", "4", "draw", "Y143", "--random-tables"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(contains(r.out,
                         "\n Match Program successfully completed\n\n Random Draw used\n\n"
                         " Tables assigned randomly\n\n Updating tables....finished.\n"))
        << r.out;
    const std::string drawn = test::readFileBytes(dir / "Y143kamp.dat");
    // Rules out an empty result, with which the byte comparisons below would prove little.
    EXPECT_FALSE(drawn.empty());

    // The same seed draws the same round.
    test::TempDir again;
    writeTournament(again.path());
    EXPECT_EQ(
        runCli({"--data", again.path().string(), "--seed", "4", "draw", "Y143", "--random-tables"})
            .status,
        0);
    EXPECT_EQ(test::readFileBytes(again / "Y143kamp.dat"), drawn);

    // A second draw of round 1 asks first; without --yes the answer is Cancel.
    CliRun redraw = runCli({"--data", data, "draw", "Y143"});
    EXPECT_EQ(redraw.status, 1);
    EXPECT_TRUE(contains(redraw.out,
                         "[New draw of current round]\nPlease confirm a NEW DRAW of "
                         "round 1\nAnswering OK will delete the match program\n-> "
                         "Cancel\n"))
        << redraw.out;
    // The cancelled redraw must leave the first draw untouched on disk, not merely report status
    // 1.
    EXPECT_EQ(test::readFileBytes(dir / "Y143kamp.dat"), drawn);
    redraw = runCli({"--data", data, "--yes", "--seed", "9", "draw", "Y143"});
    EXPECT_EQ(redraw.status, 0) << redraw.out;
    EXPECT_TRUE(contains(redraw.out, "-> OK\n"));
    EXPECT_TRUE(contains(redraw.out, " Updating tables....finished."));
}

TEST(DrawCommand, OptionsTheWindowDoesNotOfferAreRefused) {
    test::TempDir dir;
    writeTournament(dir.path());
    const std::string data = dir.path().string();
    for (const char* option : {"--match-win", "--forced-random"}) {
        const CliRun r = runCli({"--data", data, "draw", "Y143", option});
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_TRUE(contains(r.err, option));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "Y143kamp.dat"));
    EXPECT_EQ(runCli({"--data", data, "draw", "Y143", "--tables"}).status, 2);
    // Forced random pairing clears random tables: both at once is no command the window gives.
    const CliRun both =
        runCli({"--data", data, "draw", "Y143", "--random-tables", "--forced-random"});
    // --forced-random alone ends with 1 above; together with --random-tables the contradiction is
    // reported first, as a command line error with status 2.
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(contains(both.err, "ticking forced random pairing clears random tables"));
    EXPECT_EQ(runCli({"--data", data, "draw"}).status, 2);
}

}  // namespace
}  // namespace swissdraw
