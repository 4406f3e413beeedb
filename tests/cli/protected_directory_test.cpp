// A full disk and a write-protected data directory: every writing command reports the failure
// with its message, fails, and leaves the tournament's files as they were, with nothing of the
// save left behind. Run as root, on a small tmpfs and a read-only bind mount; skipped elsewhere.

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "cli/cli_run.h"
#include "cli/saved_tournament.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using test::Files;

class ProtectedDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        data = dir / "data";
        fs::create_directories(data);
        // Mounting needs root and a system that lets it mount.
        if (::geteuid() != 0 ||
            ::mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            GTEST_SKIP() << "the data directory cannot be mounted here";
        }
        ::umount(data.c_str());
    }
    void TearDown() override {
        if (mounted) {
            ::umount(data.c_str());
        }
    }
    test::CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", data.string(), "--diskette", (dir / "a").string(),
                                   "--seed", "7", "--now", "2026-12-20 10:15:30"});
        return test::runCli(args);
    }
    // Runs every command on `base` while `protect` keeps the data directory from taking the save.
    void everyCommandRefused(const std::vector<std::vector<std::string>>& commands,
                             const Files& base, const std::function<void()>& protect,
                             const std::function<void()>& release, const std::string& reason) {
        for (const auto& command : commands) {
            SCOPED_TRACE(command[0] + " " + command.back());
            test::restoreFiles(data, base);
            protect();
            const test::CliRun r = run(command);
            release();
            const bool changesNothing = command[0] == "recount";
            EXPECT_EQ(r.status, changesNothing ? 0 : 1) << r.out << r.err;
            if (!changesNothing) {
                EXPECT_TRUE(test::contains(r.out, "Could not write the file")) << r.out;
                EXPECT_TRUE(test::contains(r.out, reason)) << r.out;
            }
            EXPECT_TRUE(test::tournamentFiles(data) == base) << "the old files stay";
            EXPECT_FALSE(test::saveInFlight(data));
            // With room again the same command saves.
            EXPECT_EQ(run(command).status, 0);
        }
    }

    test::TempDir dir;
    fs::path data;
    bool mounted = false;
};

TEST_F(ProtectedDirectory, AFullDiskFailsEverySave) {
    if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=512k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    mounted = true;
    test::writeImportFiles(dir / "a");
    const auto fill = [&] {
        std::ofstream filler(data / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    };
    const auto release = [&] { fs::remove(data / "filler"); };
    for (const bool drawn : {true, false}) {
        const Files base = test::savedTournament(data, drawn);
        ASSERT_FALSE(base.empty());
        everyCommandRefused(drawn ? test::drawnRoundCommands() : test::firstRoundCommands(), base,
                            fill, release, "No space left on device");
    }
}

TEST_F(ProtectedDirectory, AWriteProtectedDirectoryFailsEverySave) {
    test::writeImportFiles(dir / "a");
    const auto protect = [&] {
        ASSERT_EQ(::mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr), 0);
        mounted = true;
        ASSERT_EQ(
            ::mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    };
    const auto release = [&] {
        ::umount(data.c_str());
        mounted = false;
    };
    for (const bool drawn : {true, false}) {
        const Files base = test::savedTournament(data, drawn);
        ASSERT_FALSE(base.empty());
        everyCommandRefused(drawn ? test::drawnRoundCommands() : test::firstRoundCommands(), base,
                            protect, release, "Read-only file system");
    }
}

}  // namespace
}  // namespace swissdraw
