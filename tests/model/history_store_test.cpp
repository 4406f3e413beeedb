// The history's store: differences that give back every version, a journal entry cut off by a
// crash that is no entry (and is overwritten by the next), a damaged store that says so.

#include <gtest/gtest.h>

#include <filesystem>

#include "model/file_delta.h"
#include "model/history_store.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;

TEST(FileDelta, GivesBackTheTargetOfEveryKindOfChange) {
    const std::string lines = "1\r\n0\r\n0\r\n7\r\n0\r\n";
    const std::string tail = "a line too long to be kept inside the string\r\n";
    const struct {
        std::string base, target;
    } cases[] = {
        {lines, "1\r\n6\r\n0\r\n3\r\n0\r\n"},  // values changed, lines kept
        {lines, lines + "8\r\n9\r\n"},         // lines added at the end
        {lines, "0\r\n7\r\n0\r\n"},            // lines taken away
        {"", lines},                           // from nothing
        {lines, ""},                           // to nothing
        {"no newline", "no newline either"},   // a single line
        {lines, lines},                        // no change
        {tail, "1\r\n" + tail},                // the whole base ends the target
        {"1\r\n" + tail, tail},                // the whole target ends the base
    };
    for (const auto& c : cases) {
        const std::string delta = makeDelta(c.base, c.target);
        EXPECT_EQ(applyDelta(c.base, delta), c.target) << c.target;
    }
    // A delta only fits the base it was made from.
    EXPECT_FALSE(applyDelta("other", makeDelta(lines, "x")).has_value());
}

TEST(HistoryStore, ACutOffEntryIsNoEntryAndTheNextOverwritesIt) {
    test::TempDir dir;
    const fs::path folder = dir / "A123hist";
    std::string big;
    for (int i = 0; i < 500; ++i) {
        big += std::to_string(i % 7) + "\r\n";
    }
    std::vector<std::string> versions;
    {
        HistoryStore store(folder);
        for (int step = 0; step < 3; ++step) {
            big[static_cast<size_t>(step * 9)] = 'x';
            versions.push_back(big);
            ASSERT_TRUE(store.record({}, {{"A123kamp.dat", big}, {"A123slut.dat", std::nullopt}}));
        }
    }
    // A crash in the middle of the third entry's block.
    const fs::path journal = folder / "journal.txt";
    fs::resize_file(journal, fs::file_size(journal) - 20);
    HistoryStore store(folder);
    ASSERT_FALSE(store.damaged());
    ASSERT_EQ(store.entries().size(), 2u);
    ASSERT_TRUE(store.record({}, {{"A123kamp.dat", "new\r\n"}, {"A123slut.dat", "t\r\n"}}));
    HistoryStore reread(folder);
    ASSERT_EQ(reread.entries().size(), 3u);
    EXPECT_EQ(reread.entries().back().id, 3);
    const auto state = reread.stateOf(reread.entries()[1]);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ((*state)[0].bytes, std::optional<std::string>(versions[1]));
    EXPECT_FALSE((*state)[1].bytes.has_value());
}

TEST(HistoryStore, ADamagedStoreSaysSo) {
    test::TempDir dir;
    const fs::path folder = dir / "A123hist";
    {
        HistoryStore store(folder);
        ASSERT_TRUE(store.record({}, {{"A123kamp.dat", "1\r\n"}}));
        ASSERT_TRUE(store.record({}, {{"A123kamp.dat", "2\r\n"}}));
    }
    // The first entry's checksum no longer fits.
    std::string text = test::readFileBytes(folder / "journal.txt");
    text[text.find("date")] = 'D';
    test::writeFileBytes(folder / "journal.txt", text);
    HistoryStore store(folder);
    EXPECT_TRUE(store.damaged());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.record({}, {{"A123kamp.dat", "3\r\n"}}));
}

}  // namespace
}  // namespace swissdraw
