// The installation's settings file and the one-program-per-data-directory lock.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/tournament.h"
#include "platform/instance_lock.h"
#include "platform/settings.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

TEST(Settings, FirstStartWritesTheDefaultsAndReadsThemBack) {
    TempDir dir;
    const Settings s = loadSettings(dir.path());
    EXPECT_EQ(s.organiserName, kProgramTitle);
    EXPECT_EQ(s.dataDirectory, dir.path().lexically_normal().string());
    EXPECT_EQ(s.disketteDirectory, (dir.path() / "diskette").string());
    EXPECT_FALSE(s.disketteConfigured);
    const std::string file = readFileBytes(dir / kSettingsFileName);
    EXPECT_NE(file.find("OrganiserName=Pelorin Swiss-Draw 2.28\n"), std::string::npos);
    EXPECT_NE(file.find("DataDirectory=" + s.dataDirectory + "\n"), std::string::npos);
    const Settings again = loadSettings(dir.path());
    EXPECT_EQ(again.dataDirectory, s.dataDirectory);
    EXPECT_EQ(again.disketteDirectory, s.disketteDirectory);
}

TEST(Settings, ValuesOfTheFileWinAndRelativePathsCountFromTheInstallation) {
    TempDir dir;
    writeFileBytes(dir / kSettingsFileName,
                   "# comment\r\nOrganiserName = Nordic Club \r\nDataDirectory=events\r\n");
    const Settings s = loadSettings(dir.path());
    EXPECT_EQ(s.organiserName, "Nordic Club");
    EXPECT_EQ(s.dataDirectory, (dir.path() / "events").string());
    // The diskette folder follows the configured data directory when it is not set itself.
    EXPECT_EQ(s.disketteDirectory, (dir.path() / "events" / "diskette").string());
    // An existing file is left as the organiser wrote it.
    EXPECT_EQ(readFileBytes(dir / kSettingsFileName).find("DisketteDirectory"), std::string::npos);

    writeFileBytes(dir / kSettingsFileName, "DisketteDirectory=/media/floppy\nOrganiserName=\n");
    const Settings t = loadSettings(dir.path());
    EXPECT_EQ(t.disketteDirectory, "/media/floppy");
    EXPECT_TRUE(t.disketteConfigured);
    EXPECT_EQ(t.organiserName, kProgramTitle);
}

TEST(Settings, ThePrintPreviewIsShownUnlessTheFileSaysNo) {
    TempDir dir;
    EXPECT_TRUE(loadSettings(dir.path()).printPreview);
    writeFileBytes(dir / kSettingsFileName, "PrintPreview=no\n");
    EXPECT_FALSE(loadSettings(dir.path()).printPreview);
    writeFileBytes(dir / kSettingsFileName, "PrintPreview=yes\n");
    EXPECT_TRUE(loadSettings(dir.path()).printPreview);
}

TEST(InstanceLock, OneHolderPerDataDirectory) {
    TempDir dir, other;
    InstanceLock first, second, elsewhere;
    ASSERT_TRUE(first.acquire(dir.path()));
    EXPECT_FALSE(second.acquire(dir.path()));
    EXPECT_TRUE(elsewhere.acquire(other.path()));
    first.release();
    EXPECT_TRUE(second.acquire(dir.path()));
}

TEST(InstanceLock, AProcessThatDiedWithoutReleasingDoesNotBlock) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock lock;
        const char ok = lock.acquire(dir.path()) ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        pause();  // killed by the parent while holding the lock
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    InstanceLock mine;
    EXPECT_FALSE(mine.acquire(dir.path()));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.acquire(dir.path()));
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace swissdraw
