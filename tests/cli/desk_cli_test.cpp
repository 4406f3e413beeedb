// The desk utilities, the copy to diskette and the manual from the command line.

#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "platform/instance_lock.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

TEST(DeskCli, QueriesOfTheFixture) {
    test::TempDir dir;
    test::copyFixture("y143", dir.path());
    const std::string data = dir.path().string();
    CliRun r = runCli({"--data", data, "show", "Y143", "who-met-who", "3"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "(3) Per Holm has met:\n\n 1 3-0 (  4) Lise Dahl\n 2 0-3 (  5) Bo Sand\n");
    r = runCli({"--data", data, "show", "Y143", "byes"});
    // The s is no hexadecimal digit, so the \x85 escape ends before it; the two bytes are the
    // UTF-8 form of the letter Å.
    EXPECT_EQ(r.out, " Byes up to now\n \n  1 (  9) Tove \xC3\x85s\n  2 (  8) Kim Vest\n");
    EXPECT_EQ(runCli({"--data", data, "show", "Y143", "drop-outs"}).out, "Drop-outs\n \nNone\n");
    r = runCli({"--data", data, "show", "Y143", "reliable-rounds"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, "Using the formula: R = log2(N) + log2(P)\n"));
    // 10 is one past the fixture's highest player number: the command line is well formed, so the
    // status is 1 and not 2.
    r = runCli({"--data", data, "show", "Y143", "who-met-who", "10"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "1 to 9"));
    // A point system has no tiebreaker utility.
    r = runCli({"--data", data, "show", "Y143", "tiebreakers", "3"});
    EXPECT_EQ(r.status, 1);
    // This refusal is printed on the normal output, unlike the player range above, which goes to
    // the error stream.
    EXPECT_TRUE(contains(r.out, "This utility is for point conversion systems only\n"));
}

TEST(DeskCli, BackupToTheDisketteDirectory) {
    test::TempDir dir, diskette;
    test::copyFixture("y143", dir.path());
    const std::string data = dir.path().string();
    // Without --yes the question is answered Cancel.
    CliRun r = runCli({"--data", data, "--diskette", diskette.path().string(), "backup", "Y143"});
    // A cancelled question counts as a command not carried out, so a script sees status 1.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.out, "-> Cancel"));
    r = runCli({"--yes", "--data", data, "--diskette", diskette.path().string(), "backup", "Y143"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(test::readFileBytes(diskette / "Y143kamp.dat"),
              test::readFileBytes(dir / "Y143kamp.dat"));
    // --yes answers questions but does not get round a missing target: the backup fails, and the
    // message speaks of drive A: and not of the directory given.
    r = runCli(
        {"--yes", "--data", data, "--diskette", (diskette / "none").string(), "backup", "Y143"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.out, "Drive A:\\ not ready\n"));
}

TEST(DeskCli, ManualAndAboutNeedNoDataDirectory) {
    test::TempDir dir;
    // Holds the lock on the data directory, as a running desktop program would, so the readme
    // commands below must work without taking it.
    InstanceLock desktop;
    ASSERT_TRUE(desktop.acquire(dir.path()));
    const std::string data = dir.path().string();
    CliRun r = runCli({"--data", data, "readme", "queries"});
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
    EXPECT_EQ(r.out.rfind("16. Queries" + std::string(40, ' ') + "\n \n", 0), 0u);
    r = runCli({"--data", data, "readme"});
    EXPECT_TRUE(contains(r.out, "\n18. Program Design."));
    r = runCli({"--data", data, "readme", "nothing like it"});
    EXPECT_EQ(r.status, 1);
    // A topic without a match is answered with chapter headings to choose from.
    EXPECT_TRUE(contains(r.err, "17. Printing"));
    r = runCli({"--data", (dir / "missing").string(), "about"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("[License and Legal Matters]\nPelorin Swiss-Draw 2.28\n", 0), 0u);
}

}  // namespace
}  // namespace swissdraw
