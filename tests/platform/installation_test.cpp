// The installation's settings file and the one-program-per-data-directory lock.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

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
    // Without a configured value the data directory is the installation directory itself, in
    // normalised form.
    EXPECT_EQ(s.dataDirectory, dir.path().lexically_normal().string());
    EXPECT_EQ(s.disketteDirectory, (dir.path() / "diskette").string());
    // The path above is filled in by default, so this flag is what tells a derived diskette folder
    // from one set in the file.
    EXPECT_FALSE(s.disketteConfigured);
    const std::string file = readFileBytes(dir / kSettingsFileName);
    EXPECT_NE(file.find("OrganiserName=Pelorin Swiss-Draw 2.28\n"), std::string::npos);
    EXPECT_NE(file.find("DataDirectory=" + s.dataDirectory + "\n"), std::string::npos);
    // This second load finds the file written by the first, so it checks that the written values
    // read back unchanged.
    const Settings again = loadSettings(dir.path());
    EXPECT_EQ(again.dataDirectory, s.dataDirectory);
    EXPECT_EQ(again.disketteDirectory, s.disketteDirectory);
}

TEST(Settings, ValuesOfTheFileWinAndRelativePathsCountFromTheInstallation) {
    TempDir dir;
    // The text mixes a comment line, CRLF endings and blanks around the equals sign and after the
    // value; none of these may end up in the name or the path.
    writeFileBytes(dir / kSettingsFileName,
                   "# comment\r\nOrganiserName = Nordic Club \r\nDataDirectory=events\r\n");
    const Settings s = loadSettings(dir.path());
    EXPECT_EQ(s.organiserName, "Nordic Club");
    EXPECT_EQ(s.dataDirectory, (dir.path() / "events").string());
    // The diskette folder follows the configured data directory when it is not set itself.
    EXPECT_EQ(s.disketteDirectory, (dir.path() / "events" / "diskette").string());
    // An existing file is left as the organiser wrote it.
    EXPECT_EQ(readFileBytes(dir / kSettingsFileName).find("DisketteDirectory"), std::string::npos);

    // An absolute path is taken as it stands, and an empty value counts as not set, so the
    // organiser's name falls back to the program title.
    writeFileBytes(dir / kSettingsFileName, "DisketteDirectory=/media/floppy\nOrganiserName=\n");
    const Settings t = loadSettings(dir.path());
    EXPECT_EQ(t.disketteDirectory, "/media/floppy");
    EXPECT_TRUE(t.disketteConfigured);
    EXPECT_EQ(t.organiserName, kProgramTitle);
}

// An installation as cmake --install lays it out, and the user's directories, in one folder.
struct InstalledLayout {
    // The body runs after the members below are initialised, so it can already use the paths. The
    // user's directories are deliberately not created here, which lets the tests see whether
    // loading creates them.
    InstalledLayout() {
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(root / "usr/share/applications");
        writeFileBytes(root / "usr/share/applications/pelorin-swissdraw.desktop",
                       "[Desktop Entry]\n");
    }
    // Must stay ahead of the other members, whose initialisers build their paths from it.
    TempDir root;
    std::filesystem::path bin = root / "usr/bin";
    UserDirectories user{root / "home/.config", root / "home/.local/share"};
    std::filesystem::path userFile() const {
        return user.config / "pelorin-swissdraw" / kSettingsFileName;
    }
};

TEST(Settings, AnInstalledProgramKeepsItsSettingsAndTournamentsInTheUsersDirectories) {
    InstalledLayout layout;
    EXPECT_TRUE(isInstalledProgram(layout.bin));
    const Settings s = loadSettings(layout.bin, layout.user);
    const auto data = layout.user.data / "pelorin-swissdraw";
    EXPECT_EQ(s.dataDirectory, data.string());
    // Default directories are created on loading, in contrast to the configured one at the end of
    // this test, which is resolved but not created.
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_TRUE(std::filesystem::is_directory(data / "diskette"));
    EXPECT_EQ(s.disketteDirectory, (data / "diskette").string());
    EXPECT_NE(readFileBytes(layout.userFile()).find("DataDirectory=" + data.string() + "\n"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(layout.bin / kSettingsFileName));

    // The organiser's own values are read back from there; relative paths count from its folder.
    writeFileBytes(layout.userFile(), "OrganiserName=Nordic Club\nDataDirectory=events\n");
    const Settings again = loadSettings(layout.bin, layout.user);
    EXPECT_EQ(again.organiserName, "Nordic Club");
    // The base for a relative path is the folder of the settings file, here under the config
    // directory, not the data directory used by default.
    EXPECT_EQ(again.dataDirectory, (layout.user.config / "pelorin-swissdraw/events").string());
    EXPECT_FALSE(std::filesystem::exists(layout.user.config / "pelorin-swissdraw/events"));
}

TEST(Settings, ASettingsFileBesideTheProgramStillWins) {
    InstalledLayout layout;
    writeFileBytes(layout.bin / kSettingsFileName, "OrganiserName=Portable\n");
    const Settings s = loadSettings(layout.bin, layout.user);
    EXPECT_EQ(s.organiserName, "Portable");
    // The file names no data directory, so the default applies, and that is the folder beside the
    // program even though the layout counts as installed.
    EXPECT_EQ(s.dataDirectory, layout.bin.lexically_normal().string());
    EXPECT_FALSE(std::filesystem::exists(layout.user.config));
    EXPECT_FALSE(std::filesystem::exists(layout.user.data));
}

TEST(Settings, AFolderThatCannotBeWrittenSendsTheSettingsToTheUser) {
    InstalledLayout layout;
    // Tests run as root, who may write anywhere: a file stands where a folder should be.
    const auto notAFolder = layout.root / "readonly";
    writeFileBytes(notAFolder, "");
    // Shows that the fallback below comes from the failing write and not from the
    // installed-program check.
    EXPECT_FALSE(isInstalledProgram(notAFolder));
    const Settings s = loadSettings(notAFolder, layout.user);
    EXPECT_EQ(s.dataDirectory, (layout.user.data / "pelorin-swissdraw").string());
    EXPECT_TRUE(std::filesystem::exists(layout.userFile()));
}

TEST(Settings, UserDirectoriesFollowTheXdgVariables) {
    TempDir home;
    // Copies the value, because later setenv calls may invalidate the pointer from getenv. An
    // empty optional stands for an unset variable, which differs from one set to an empty string.
    const auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto oldHome = saved("HOME"), oldConfig = saved("XDG_CONFIG_HOME"),
               oldData = saved("XDG_DATA_HOME");
    // The environment belongs to the whole process, so later tests would see these values without
    // the restoring at the end. The checks in between use EXPECT, which lets a failed one still
    // reach it.
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "cfg").c_str(), 1);
    // The XDG rules accept absolute paths only, so this value is passed over and the default below
    // the home directory is used.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    const UserDirectories dirs = userDirectories();
    EXPECT_EQ(dirs.config, home / "cfg");
    EXPECT_EQ(dirs.data, home.path() / ".local" / "share");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userDirectories().config, home.path() / ".config");
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        v ? setenv(name, v->c_str(), 1) : unsetenv(name);
    };
    restore("HOME", oldHome);
    restore("XDG_CONFIG_HOME", oldConfig);
    restore("XDG_DATA_HOME", oldData);
}

TEST(Settings, ThePrintPreviewIsShownUnlessTheFileSaysNo) {
    TempDir dir;
    // This load also creates the settings file, which the following writes then replace.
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
    // Both objects live in one process, so the lock has to exclude by object and not merely by
    // process.
    EXPECT_FALSE(second.acquire(dir.path()));
    EXPECT_TRUE(elsewhere.acquire(other.path()));
    first.release();
    // A refused object stays usable: the same one succeeds once the holder has released.
    EXPECT_TRUE(second.acquire(dir.path()));
}

TEST(InstanceLock, AProcessThatDiedWithoutReleasingDoesNotBlock) {
    TempDir dir;
    // The pipe orders the two processes: the parent's read blocks until the child has tried to
    // take the lock, so the checks do not depend on timing.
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
    // SIGKILL leaves the child no chance to run a destructor or release anything. Waiting for it
    // makes sure the process has ended before the lock is tried again.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.acquire(dir.path()));
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace swissdraw
