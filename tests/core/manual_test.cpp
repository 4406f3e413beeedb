/*
 * Tests the manual, which manualLines gives as one flat list of lines with the chapters in
 * sequence. The first test walks that list and holds it to a strict layout of heading, blank line,
 * text and closing line. The others check the two ways into the list: readMeLine turns a menu
 * index into a line number, and manualChapter cuts out a chapter by part of its title.
 */
#include "core/manual.h"

#include <gtest/gtest.h>

namespace swissdraw {
namespace {

// At 160 characters it is longer than the 80 allowed for text, so the walk below has to recognise
// it before the text checks apply.
const std::string kClosingLine(160, '-');

TEST(Manual, EighteenChaptersInTheListFormat) {
    const std::vector<std::string> lines = manualLines();
    const std::vector<std::string> titles = manualChapterTitles();
    ASSERT_EQ(titles.size(), 18u);
    const std::vector<std::string> expectedTitles = {"1. Introduction",
                                                     "2. Organizing the tournament",
                                                     "3. Swiss algorithms supported",
                                                     "4. Match Points",
                                                     "5. Breaking Ties",
                                                     "6. Create Tournament",
                                                     "7. Tournament Setup",
                                                     "8. Entry of players (keyboard)",
                                                     "9. Entry of players (diskette)",
                                                     "10. Change and delete players",
                                                     "11. Entry of match results",
                                                     "12. Single-Elimination Playoff",
                                                     "13. Output to Sanctioning Office",
                                                     "14. File for Ranking System",
                                                     "15. Double Total Standings",
                                                     "16. Queries",
                                                     "17. Printing",
                                                     "18. Program Design."};
    EXPECT_EQ(titles, expectedTitles);
    // The walk has two states: outside a chapter the next line must be the heading of
    // titles[chapter], inside one it is text until the closing line.
    size_t chapter = 0;
    bool inText = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!inText) {
            // Stops the test before titles is read past its end, should the list hold more than 18
            // headings.
            ASSERT_LT(chapter, titles.size()) << i;
            EXPECT_EQ(line, titles[chapter] + std::string(40, ' ')) << i;
            ASSERT_LT(i + 1, lines.size());
            // Steps over the blank line below the heading, so the loop goes on with the first line
            // of text.
            EXPECT_EQ(lines[++i], " ");
            inText = true;
            continue;
        }
        if (line == kClosingLine) {
            // The index is in range because a heading and its blank line came before. A chapter
            // without any text fails here too, as the line above is then that blank.
            EXPECT_NE(lines[i - 1], " ") << "chapter " << chapter << " ends on an empty line";
            ++chapter;
            inText = false;
            continue;
        }
        // Text lines begin with a space; an empty line of the text holds one space.
        ASSERT_FALSE(line.empty()) << i;
        EXPECT_EQ(line[0], ' ') << i;
        EXPECT_TRUE(line == " " || line.back() != ' ') << "trailing blank: " << line;
        EXPECT_LE(line.size(), 80u) << line;
        // Taken as unsigned so that bytes from 0x80 up do not turn negative; the allowed range
        // 0x20 to 0x7E is printable ASCII.
        for (unsigned char c : line) {
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << line;
        }
    }
    EXPECT_EQ(chapter, 18u);
    // False only if the last chapter was closed as well; text after the last closing line would
    // have failed as a nineteenth heading.
    EXPECT_FALSE(inText);
}

TEST(Manual, EveryMenuEntryFindsItsChapter) {
    const std::vector<std::string> lines = manualLines();
    const auto& menu = readMeMenu();
    // 18 chapters and 10 separators. The loop and the check of entry 27 index the menu directly,
    // so a wrong size has to stop the test here.
    ASSERT_EQ(menu.size(), 28u);
    int separators = 0;
    for (int index = 0; index < 28; ++index) {
        const ReadMeEntry& entry = menu[index];
        if (std::string(entry.caption) == "-") {
            ++separators;
            // A separator leads nowhere and gives 0, the same value as Introduction, so 0 alone
            // does not tell the two apart.
            EXPECT_EQ(readMeLine(lines, index), 0) << index;
            continue;
        }
        const int line = readMeLine(lines, index);
        if (index == 0) {
            // The search starts looking at line 1: Introduction stays on the first line.
            EXPECT_EQ(line, 0);
            EXPECT_EQ(lines[0].rfind("1. Introduction", 0), 0u);
            continue;
        }
        // The heading itself, not a mention of the title in an earlier chapter.
        EXPECT_EQ(lines[line].rfind(entry.chapter, 0), 0u) << entry.caption;
        EXPECT_EQ(lines[line + 1], " ") << entry.caption;
    }
    EXPECT_EQ(separators, 10);
    EXPECT_EQ(std::string(menu[27].caption), "Program Design");
    // Index 28 is one past the last entry and has to give 0 as well.
    EXPECT_EQ(readMeLine(lines, 28), 0);
}

TEST(Manual, AChapterByPartOfItsTitle) {
    // The search ignores case: QUERIES finds the title 16. Queries.
    const std::vector<std::string> queries = manualChapter("QUERIES");
    ASSERT_FALSE(queries.empty());
    EXPECT_EQ(queries.front(), "16. Queries" + std::string(40, ' '));
    EXPECT_EQ(queries.back(), kClosingLine);
    // Of the 18 titles only the ninth contains this word, so the result does not depend on the
    // direction of the search.
    EXPECT_EQ(manualChapter("diskette").front().rfind("9. Entry of players (diskette)", 0), 0u);
    EXPECT_TRUE(manualChapter("no such chapter").empty());
    EXPECT_EQ(aboutLines().front(), "Pelorin Swiss-Draw 2.28");
}

}  // namespace
}  // namespace swissdraw
