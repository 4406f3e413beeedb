/*
 * Runs command lines through the program's entry point inside the test process and checks the exit
 * status together with the text kept from the two output streams. Status 2 answers a command line
 * that cannot be parsed, 1 a well-formed command that could not be carried out, and 0 success.
 * Tests that touch saved data name a temporary directory of their own, so they share no state and
 * can run in any order.
 */
#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/settings.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

TEST(Cli, CommandLinesThatCannotBeUnderstoodExitTwo) {
    test::TempDir dir;
    const std::string data = dir.path().string();
    // The rows that end in a plain list hold a valid command, so the option's value alone causes
    // the refusal. 2026-02-30 has the right shape but is no calendar day, 24:00:00 is one past the
    // last hour, and text after a complete time is not ignored.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {},
             {"--data", data, "bogus"},
             {"--data", data, "status"},
             {"--data", data, "show", "Y143"},
             {"--seed", "x1", "list"},
             {"--data"},
             {"--now", "yesterday", "list"},
             {"--now", "2026-12-20", "list"},
             {"--now", "2026-02-30 10:15:30", "list"},
             {"--now", "2026-12-20 24:00:00", "list"},
             {"--now", "2026-12-20 10:15:30 extra", "list"},
         }) {
        const CliRun r = runCli(args);
        // back() on an empty vector is undefined, so the row without arguments is labelled with an
        // empty string.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args.back());
        EXPECT_NE(r.err.find("usage: swissdraw-cli"), std::string::npos);
    }
}

TEST(Cli, TheSettingsGivenAreTheDefaultsAndNoneAreWrittenBesideTheProgram) {
    test::TempDir dir;
    const std::filesystem::path beside = executableDirectory() / kSettingsFileName;
    // A settings file that was already beside the executable must not fail the test, so the last
    // check applies only if there was none.
    const bool wasThere = std::filesystem::exists(beside);
    Settings settings;
    settings.organiserName = "Kiel Club";
    settings.dataDirectory = dir.path().string();
    std::ostringstream out, err;
    ASSERT_EQ(cli::run({"--seed", "1", "create", "Kamp"}, out, err, settings), 0) << err.str();
    // This second run has streams of its own and gets the directory from the settings alone, so "
    // Kamp" can only come from what the create command saved there.
    const CliRun listed = [&] {
        std::ostringstream o, e;
        const int status = cli::run({"list"}, o, e, settings);
        return CliRun{status, o.str(), e.str()};
    }();
    EXPECT_EQ(listed.status, 0);
    EXPECT_TRUE(contains(listed.out, " Kamp")) << listed.out;
    if (!wasThere) {
        EXPECT_FALSE(std::filesystem::exists(beside));
    }
}

TEST(Cli, HelpListsCommandsAndViews) {
    const CliRun r = runCli({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("status CODE"), std::string::npos);
    EXPECT_NE(r.out.find("standings"), std::string::npos);
    EXPECT_EQ(runCli({"status", "--help"}).out, "usage: swissdraw-cli [OPTIONS] status CODE\n");
}

TEST(Cli, SelectionListOfAnEmptyDirectoryAndAnUnknownCode) {
    test::TempDir dir;
    const std::string data = dir.path().string();
    CliRun r = runCli({"--data", data, "list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "No files\n");
    test::writeFileBytes(dir / "notes.txt", "x");
    EXPECT_EQ(runCli({"--data", data, "list"}).out, "No tournament files\n");
    r = runCli({"--data", data, "status", "Y143"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("No tournament Y143"), std::string::npos);
    EXPECT_EQ(runCli({"--data", (dir / "missing").string(), "list"}).status, 1);
}

// A data directory the system cannot even look at (a name longer than a folder name can be) is
// a message and exit 1, never an abort.
TEST(Cli, ADataDirectoryThatCannotBeUsedIsRefusedWithAMessage) {
    test::TempDir dir;
    const std::string tooLong = (dir / std::string(300, 'd')).string();
    for (const char* command : {"list", "status"}) {
        std::vector<std::string> args{"--data", tooLong, command};
        if (std::string(command) == "status") {
            // status needs a code: without one it would exit 2 as a malformed command line and
            // never reach the directory.
            args.push_back("Y143");
        }
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_TRUE(contains(r.err, "cannot be used: File name too long")) << r.err;
    }
}

}  // namespace
}  // namespace swissdraw
