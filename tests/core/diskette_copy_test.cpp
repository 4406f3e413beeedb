/*
 * Tests copyFilesToDiskette with a temporary data directory as the source and a folder below it as
 * drive A:. CopyDesk fills the source, and a test then alters the tournament, the files or the
 * diskette folder before it starts the copy. The copy asks its question through the scripted host,
 * so the answer has to be set before the call. Tests judge the outcome, the list of failed files,
 * the recorded messages and the bytes in the diskette folder.
 */
#include "core/diskette_copy.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "model/file_names.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using test::readFileBytes;
using test::writeFileBytes;

// Each source file holds its own suffix as data, so a file copied under the wrong name shows in
// its bytes.
struct CopyDesk {
    CopyDesk() : host(dir.path()) {
        host.disketteDir = dir / "diskette";
        fs::create_directories(host.disketteDir);
        t.tournamentLoaded = true;
        t.tournamentCode = "Y143";
        setFileNames(t);
        // No draw yet: no match program, schedule, playoff or totals file.
        for (const char* suffix : {"rund.dat", "fast.dat", "delt.dat", "delt.pre"}) {
            writeFileBytes(dir / (std::string("Y143") + suffix), std::string("data of ") + suffix);
        }
    }
    std::vector<std::string> disketteFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(host.disketteDir)) {
            names.push_back(e.path().filename().string());
        }
        // directory_iterator gives no fixed order; sorting lets tests compare with a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
    DisketteCopy copy(Answer answer = Answer::Ok) {
        host.answer(answer);
        return copyFilesToDiskette(t, host);
    }

    // Has to stay above host: members are initialised in order of declaration, and host is built
    // from dir.path().
    test::TempDir dir;
    test::ScriptedHost host;
    Tournament t;
};

TEST(DisketteCopy, CopiesWhatExistsAndSkipsWhatDoesNotYet) {
    CopyDesk d;
    // 38 bytes against the 16 of the new file: overwriting in place without truncating would leave
    // the old tail behind.
    writeFileBytes(d.host.disketteDir / "Y143delt.dat", "an older copy, longer than the new one");
    const DisketteCopy copy = d.copy();
    EXPECT_EQ(copy.outcome, CopyOutcome::Copied);
    EXPECT_TRUE(copy.notCopied.empty());
    // The exact list also shows that files not made yet, such as the match program, are not
    // created on the diskette.
    EXPECT_EQ(d.disketteFiles(), (std::vector<std::string>{"Y143delt.dat", "Y143delt.pre",
                                                           "Y143fast.dat", "Y143rund.dat"}));
    EXPECT_EQ(readFileBytes(d.host.disketteDir / "Y143delt.dat"), "data of delt.dat");
    ASSERT_EQ(d.host.messages.size(), 2u);
    const Message& question = d.host.messages[0];
    EXPECT_EQ(question.lines,
              (std::vector<std::string>{"All tournament files will be copied to diskette.", "",
                                        "Please put a write enabled diskette in drive A:"}));
    EXPECT_EQ(question.buttons, Buttons::OkCancel);
    EXPECT_EQ(question.icon, Icon::Information);
    EXPECT_EQ(question.title, kDisketteBackupTitle);
    // The end is signalled by a box without text.
    EXPECT_EQ(d.host.messages[1].lines, std::vector<std::string>{""});
    EXPECT_EQ(d.host.busyShown, 1);
    EXPECT_EQ(d.host.busyDepth, 0);
}

TEST(DisketteCopy, RatingAdjustingTournamentsCarryTheRankingSystemFile) {
    CopyDesk d;
    d.t.setup.ratingAdjusting = 1;
    writeFileBytes(d.dir / "RZRBY143.DAT", "ranking");
    EXPECT_EQ(d.copy().outcome, CopyOutcome::Copied);
    EXPECT_EQ(readFileBytes(d.host.disketteDir / "RZRBY143.DAT"), "ranking");
}

TEST(DisketteCopy, TheDrawnRoundsCarryTheirReasons) {
    CopyDesk d;
    d.t.currentRound = 2;
    for (const char* name : {"Y143g01.dat", "Y143g02.dat", "Y143g03.dat"}) {
        writeFileBytes(d.dir / name, name);
    }
    EXPECT_EQ(d.copy().outcome, CopyOutcome::Copied);
    EXPECT_EQ(readFileBytes(d.host.disketteDir / "Y143g02.dat"), "Y143g02.dat");
    const std::vector<std::string> copied = d.disketteFiles();
    EXPECT_EQ(std::count(copied.begin(), copied.end(), "Y143g01.dat"), 1);
    // Round 3 is not drawn (any more): its reasons are a leftover.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), "Y143g03.dat"), 0);
}

TEST(DisketteCopy, CancelAndNoTournamentCopyNothing) {
    CopyDesk d;
    EXPECT_EQ(d.copy(Answer::Cancel).outcome, CopyOutcome::Cancelled);
    EXPECT_TRUE(d.disketteFiles().empty());
    d.t.tournamentLoaded = false;
    // Drops the question recorded by the cancelled copy, so the comparison below proves that this
    // refusal comes without asking first.
    d.host.clearRecord();
    EXPECT_EQ(copyFilesToDiskette(d.t, d.host).outcome, CopyOutcome::NotLoaded);
    EXPECT_EQ(d.host.shownTexts(), std::vector<std::string>{"No active tournament loaded"});
}

TEST(DisketteCopy, NoDiskette) {
    CopyDesk d;
    // A file where the diskette directory should be: nothing can be written there.
    fs::remove(d.host.disketteDir);
    // Reusing the path works because fs::remove deletes an empty directory, and CopyDesk puts
    // nothing into this one.
    writeFileBytes(d.host.disketteDir, "");
    const DisketteCopy copy = d.copy();
    EXPECT_EQ(copy.outcome, CopyOutcome::DriveNotReady);
    EXPECT_EQ(d.host.beeps, 1);
    EXPECT_EQ(d.host.shownTexts().back(), "Drive A:\\ not ready");
    EXPECT_EQ(d.host.busyDepth, 0);
}

TEST(DisketteCopy, AFileThatCannotBeWrittenIsNamed) {
    CopyDesk d;
    // The player file's place on the diskette is taken by a folder.
    fs::create_directories(d.host.disketteDir / "Y143delt.dat" / "x");
    const DisketteCopy copy = d.copy();
    EXPECT_EQ(copy.outcome, CopyOutcome::PartlyCopied);
    ASSERT_EQ(copy.notCopied.size(), 1u);
    // rfind with position 0 tests for a prefix: it gives 0 or npos. The text after the colon is
    // left open.
    EXPECT_EQ(copy.notCopied[0].rfind("Y143delt.dat: ", 0), 0u);
    const Message& last = d.host.messages.back();
    EXPECT_EQ(last.title, kDisketteBackupTitle);
    EXPECT_EQ(last.icon, Icon::Exclamation);
    EXPECT_EQ(last.lines[0], "These files were not copied to diskette:");
    EXPECT_EQ(last.lines[2], copy.notCopied[0]);
    // The files after it were copied all the same.
    EXPECT_EQ(readFileBytes(d.host.disketteDir / "Y143delt.pre"), "data of delt.pre");
}

// Limits the size of files this process may write, as a nearly full diskette does.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored before the limit is set: its default action ends the process at a write
    // past the limit, while ignoring it lets that write fail with an error.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the old limits so that rlim_max stays as it was; an unprivileged process
        // cannot raise a lowered hard limit again.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the handler returns, so the signal stays ignored for as long as
    // the low limit is in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(DisketteCopy, AFullDisketteKeepsTheOldCopyWhole) {
    CopyDesk d;
    // Four times the 1024 bytes allowed below; the other source files have 16 bytes each and still
    // fit.
    const std::string big(4096, 'x');
    writeFileBytes(d.dir / "Y143kamp.dat", big);
    writeFileBytes(d.host.disketteDir / "Y143kamp.dat", "old match program");
    DisketteCopy copy;
    {
        // The limit holds for the whole process, so its scope covers the copy alone and ends
        // before the results are checked.
        const FileSizeLimit limit(1024);
        copy = d.copy();
    }
    EXPECT_EQ(copy.outcome, CopyOutcome::PartlyCopied);
    ASSERT_EQ(copy.notCopied.size(), 1u);
    EXPECT_EQ(copy.notCopied[0].rfind("Y143kamp.dat: ", 0), 0u);
    EXPECT_EQ(readFileBytes(d.host.disketteDir / "Y143kamp.dat"), "old match program");
    // Besides the three outcomes above, the exact list shows that the failed write left no partial
    // or temporary file behind.
    EXPECT_EQ(d.disketteFiles(),
              (std::vector<std::string>{"Y143delt.dat", "Y143delt.pre", "Y143fast.dat",
                                        "Y143kamp.dat", "Y143rund.dat"}));
}

}  // namespace
}  // namespace swissdraw
