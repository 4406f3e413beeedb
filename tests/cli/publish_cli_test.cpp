// clock, publish and print match-slips on the Y143 fixture (round 2 drawn): the round clock's
// actions and what they print, the refusals that write nothing, the folder the pages are
// published into, and the slips of a round.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

// Starts each test from a fresh copy of the fixture and checks both what a command prints and
// which small files it leaves beside the tournament. Those files link the commands: one holds the
// round clock, another the folder last published to, and a clock command rewrites the pages while
// that folder is remembered. The tests therefore depend on the order of their steps, and a later
// command is often the proof of what an earlier one stored or removed.
class PublishCli : public ::testing::Test {
  protected:
    void SetUp() override { test::copyFixture("y143", dir.path()); }
    // Each run gets its own time, so a test can let minutes pass between commands without waiting.
    CliRun run(std::vector<std::string> args, const std::string& now = "2026-12-20 10:15:30") {
        args.insert(args.begin(), {"--data", dir.path().string(), "--now", now});
        return runCli(args);
    }
    test::TempDir dir;
};

TEST_F(PublishCli, ClockActionsKeepTheRoundClockFile) {
    const auto clockFile = dir / "Y143clock.txt";
    // The steps run in order on one clock. Starting at 10:15:30 with 45 minutes gives 11:00:30,
    // shown as 11:00; five more give 11:05:30, so a pause at 10:35:00 leaves 30:30. Taking 40
    // minutes off stops at 0:00 and not below, which is why adding 10 then gives 10:00. The time
    // spent paused does not count: resuming at 11:00 ends at 11:10.
    struct Step {
        std::vector<std::string> args;
        std::string now;
        std::string printed;
    } steps[] = {
        {{"clock", "Y143"}, "2026-12-20 10:15:30", "No round clock is running\n"},
        {{"clock", "Y143", "start"}, "2026-12-20 10:15:30", "Round 2 ends at 11:05\n"},
        {{"clock", "Y143", "start", "45"}, "2026-12-20 10:15:30", "Round 2 ends at 11:00\n"},
        {{"clock", "Y143", "add", "5"}, "2026-12-20 10:20:00", "Round 2 ends at 11:05\n"},
        {{"clock", "Y143", "pause"},
         "2026-12-20 10:35:00",
         "Round 2: the clock is stopped at 30:30 left\n"},
        {{"clock", "Y143", "add", "-40"},
         "2026-12-20 10:50:00",
         "Round 2: the clock is stopped at 0:00 left\n"},
        {{"clock", "Y143", "add", "10"},
         "2026-12-20 10:50:00",
         "Round 2: the clock is stopped at 10:00 left\n"},
        {{"clock", "Y143", "resume"}, "2026-12-20 11:00:00", "Round 2 ends at 11:10\n"},
        {{"clock", "Y143", "stop"}, "2026-12-20 11:00:00", "No round clock is running\n"},
    };
    for (const Step& step : steps) {
        const CliRun r = run(step.args, step.now);
        EXPECT_EQ(r.status, 0) << step.args.back() << r.err;
        EXPECT_EQ(r.out, step.printed) << step.args.back();
    }
    // Stopping removes the clock's file, and does not just mark the clock as stopped.
    EXPECT_FALSE(std::filesystem::exists(clockFile));
}

TEST_F(PublishCli, RefusalsWriteNothing) {
    const auto clockFile = dir / "Y143clock.txt";
    // The command line is valid but there is no clock to extend, hence status 1; the list below
    // holds wrong command lines, which give 2 and the usage text.
    EXPECT_EQ(run({"clock", "Y143", "add", "5"}).status, 1);  // no clock started
    EXPECT_FALSE(std::filesystem::exists(clockFile));
    // Covers values out of range (0 and 1000 minutes, adding 0, a port above 65535), missing
    // values, an unknown action and an extra argument.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"clock", "Y143", "start", "0"},
             {"clock", "Y143", "start", "1000"},
             {"clock", "Y143", "add", "0"},
             {"clock", "Y143", "add"},
             {"clock", "Y143", "wind"},
             {"clock", "Y143", "stop", "5"},
             {"publish", "Y143"},
             {"publish", "Y143", "--out"},
             {"serve", "Y143"},
             {"serve", "Y143", "--out", "site", "--port", "70000"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_TRUE(contains(r.err, "usage:")) << args.back();
    }
    EXPECT_FALSE(std::filesystem::exists(clockFile));
    EXPECT_FALSE(std::filesystem::exists(dir / "Y143web.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "site"));
}

TEST_F(PublishCli, PublishRemembersTheFolderUntilForgotten) {
    const auto site = dir / "site";
    const CliRun published = run({"publish", "Y143", "--out", site.string()});
    ASSERT_EQ(published.status, 0) << published.err;
    EXPECT_EQ(published.out, "Published to " + site.string() + "\n");
    // The remembered folder is a single line of text, which later commands use to find the pages.
    EXPECT_EQ(test::readFileBytes(dir / "Y143web.txt"), site.string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(site / "index.html"));

    // The clock's end time reaches the pages at once.
    ASSERT_EQ(run({"clock", "Y143", "start", "40"}).status, 0);
    EXPECT_TRUE(contains(test::readFileBytes(site / "index.html"), "Round 2 ends at 10:55"));

    // After this the clock command no longer touches the pages. The old end time still standing in
    // index.html after the clock is stopped proves it.
    ASSERT_EQ(run({"publish", "Y143", "--forget"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Y143web.txt"));
    ASSERT_EQ(run({"clock", "Y143", "stop"}).status, 0);
    EXPECT_TRUE(contains(test::readFileBytes(site / "index.html"), "Round 2 ends at 10:55"));

    // A folder that cannot be made: the message says where and why, and the command fails.
    test::writeFileBytes(dir / "file", "");
    // "file" is an ordinary file, so no directory can be created beneath it.
    const CliRun refused = run({"publish", "Y143", "--out", (dir / "file" / "site").string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(contains(refused.out, "The pages could not be written to")) << refused.out;
}

// A folder may be remembered only once the pages have been written there. Both publish and serve
// are tried on the blocked folder, and the stored path must still name the first one after each.
TEST_F(PublishCli, AFolderThePagesCannotBeWrittenToIsNotRemembered) {
    const auto site = dir / "site";
    ASSERT_EQ(run({"publish", "Y143", "--out", site.string()}).status, 0);
    const auto blocked = dir / "blocked";
    std::filesystem::create_directories(blocked / "index.html");  // no page can take its place
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"publish", "Y143", "--out", blocked.string()},
             {"serve", "Y143", "--out", blocked.string(), "--port", "0"}}) {
        const CliRun refused = run(args);
        EXPECT_EQ(refused.status, 1) << args[0];
        EXPECT_TRUE(contains(refused.out, "index.html: Is a directory")) << refused.out;
        EXPECT_EQ(test::readFileBytes(dir / "Y143web.txt"), site.string() + "\n") << args[0];
    }
    // The desk goes on republishing into the folder that works.
    ASSERT_EQ(run({"clock", "Y143", "start", "40"}).status, 0);
    // 40 minutes from 10:15:30 is 10:55:30, shown without its seconds.
    EXPECT_TRUE(contains(test::readFileBytes(site / "index.html"), "Round 2 ends at 10:55"));
}

TEST_F(PublishCli, PrintsTheMatchSlipsOfARound) {
    const CliRun slips = run({"print", "Y143", "match-slips", "2"});
    ASSERT_EQ(slips.status, 0) << slips.err;
    EXPECT_TRUE(contains(slips.out, " Round 2   Table 4    Autumn Cup\n"));
    EXPECT_TRUE(contains(slips.out, "Signature 9"));
    // The fixture is drawn up to round 2, so round 3 has no slips.
    EXPECT_EQ(run({"print", "Y143", "match-slips", "3"}).status, 1);
}

}  // namespace
}  // namespace swissdraw
