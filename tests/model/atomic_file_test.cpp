// The writer's recovery after a crash: a save whose commit record is complete is completed, any
// other is undone, and nothing of either is left behind.

#include <gtest/gtest.h>

#include <filesystem>

#include "model/atomic_file.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using test::readFileBytes;
using test::writeFileBytes;

TEST(AtomicFile, RecoveryCompletesACompleteRecordAndUndoesEverythingElse) {
    const struct {
        const char* record;  // the commit record as the crash left it; empty: none yet
        bool completed;
    } cases[] = {
        {"swissdraw save\n7\nY143kamp.dat\nY143rund.dat\nend\n", true},
        {"swissdraw save\n7\nY143kamp.dat\nY14", false},  // cut off while it was written
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        test::TempDir dir;
        writeFileBytes(dir / "Y143kamp.dat", "old match program");
        writeFileBytes(dir / "Y143rund.dat", "old rounds");
        writeFileBytes(dir / ".~new.Y143.7.Y143kamp.dat", "new match program");
        writeFileBytes(dir / ".~new.Y143.7.Y143rund.dat", "new rounds");
        if (*c.record) {
            writeFileBytes(dir / ".~save.Y143", c.record);
        }
        const RecoveryReport report = recoverInterruptedWrites(dir.path());
        EXPECT_EQ(report.completed,
                  c.completed ? std::vector<std::string>{"Y143"} : std::vector<std::string>{});
        EXPECT_EQ(report.undone,
                  c.completed ? std::vector<std::string>{} : std::vector<std::string>{"Y143"});
        EXPECT_EQ(readFileBytes(dir / "Y143kamp.dat"),
                  c.completed ? "new match program" : "old match program");
        EXPECT_EQ(readFileBytes(dir / "Y143rund.dat"), c.completed ? "new rounds" : "old rounds");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
        EXPECT_TRUE(recoverInterruptedWrites(dir.path()).empty());
    }
}

TEST(AtomicFile, ARecordNamingFilesOutsideItsDirectoryIsUndone) {
    test::TempDir dir;
    fs::create_directories(dir / "sub");
    writeFileBytes(dir / "sub" / "x", "kept");
    writeFileBytes(dir / ".~save.Y143", "swissdraw save\n7\nsub/x\nend\n");
    EXPECT_EQ(recoverInterruptedWrites(dir.path()).undone, std::vector<std::string>{"Y143"});
    EXPECT_EQ(readFileBytes(dir / "sub" / "x"), "kept");
    EXPECT_FALSE(fs::exists(dir / ".~save.Y143"));
}

}  // namespace
}  // namespace swissdraw
