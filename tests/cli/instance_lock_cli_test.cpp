// The command line takes the data directory's lock while it runs, as the desktop program does.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_run.h"
#include "platform/instance_lock.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

TEST(CliInstanceLock, RefusedWhileAnotherProgramHoldsTheDataDirectory) {
    test::TempDir dir;
    const std::vector<std::string> args{"--data", dir.path().string(), "list"};
    InstanceLock desktop;
    ASSERT_TRUE(desktop.acquire(dir.path()));
    std::ostringstream out, err;
    EXPECT_EQ(cli::run(args, out, err, test::testSettings()), 1);
    EXPECT_EQ(out.str(), "This application is already running!\n");

    desktop.release();
    std::ostringstream out2, err2;
    EXPECT_EQ(cli::run(args, out2, err2, test::testSettings()), 0);
    // The command line lets go of the lock when it is done.
    EXPECT_TRUE(desktop.acquire(dir.path()));
}

}  // namespace
}  // namespace swissdraw
