/*
 * Turns the chapter texts into the lines of the ReadMe list and finds chapters in them. The list
 * of all chapters and the output of a single one are built by the same helper, so they look alike.
 * A menu entry is tied to its chapter only by the title text, which readMeLine looks for in the
 * finished lines; a title changed in one place must be changed in the other.
 */
#include "core/manual.h"

#include "core/manual_text.h"
#include "model/text.h"
#include "model/tournament.h"

namespace swissdraw {
namespace {

// Added behind each title: "1. Introduction" with its 15 characters becomes a line of 55. Searches
// look for the title inside the line, so the padding does not disturb them.
constexpr int kHeadingPadding = 40;
constexpr int kClosingLineLength = 160;

// One chapter as the list holds it.
std::vector<std::string> chapterLines(const ManualChapter& chapter) {
    std::vector<std::string> lines = {
        std::string(chapter.title) + std::string(kHeadingPadding, ' '), " "};
    std::string text = chapter.text;
    size_t start = 0;
    // The comparison includes the end of the text, so an empty text still gives one line and a
    // final line break gives one more. For "a\nb" the lines are " a" and " b"; for "a\n" they are
    // " a" and " ".
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        lines.push_back(" " + line);
        // No further line break means that this was the last line; end + 1 would wrap round to 0
        // and start the text over.
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    lines.push_back(std::string(kClosingLineLength, '-'));
    return lines;
}

}  // namespace

// The position in this table is the menuIndex of readMeLine, so separators take up places too: 18
// chapters and 10 separators make the 28 entries, and index 3 is "Swiss Algorithms". Captions may
// differ from the titles, but the second text must occur in the chapter's heading exactly,
// capitals included.
const std::array<ReadMeEntry, kReadMeMenuEntries>& readMeMenu() {
    static const std::array<ReadMeEntry, kReadMeMenuEntries> entries = {{
        {"Introduction", "1. Introduction"},
        {"Tournament Organisation", "2. Organizing the tournament"},
        {"-", ""},
        {"Swiss Algorithms", "3. Swiss algorithms supported"},
        {"Match Points", "4. Match Points"},
        {"Breaking Ties", "5. Breaking Ties"},
        {"-", ""},
        {"Create Tournament", "6. Create Tournament"},
        {"Tournament Setup", "7. Tournament Setup"},
        {"-", ""},
        {"Entry of Players (Keyboard)", "8. Entry of players (keyboard)"},
        {"Entry of Players (Diskette)", "9. Entry of players (diskette)"},
        {"Change/Delete Players", "10. Change and delete players"},
        {"-", ""},
        {"Entry of Match Results", "11. Entry of match results"},
        {"-", ""},
        {"Playoff Single-Elimination", "12. Single-Elimination Playoff"},
        {"-", ""},
        {"Sanctioned Output", "13. Output to Sanctioning Office"},
        {"Ranking System Output", "14. File for Ranking System"},
        {"-", ""},
        {"Double Total Standings", "15. Double Total Standings"},
        {"-", ""},
        {"Queries", "16. Queries"},
        {"-", ""},
        {"Printing", "17. Printing"},
        {"-", ""},
        {"Program Design", "18. Program Design"},
    }};
    return entries;
}

std::vector<std::string> manualChapterTitles() {
    std::vector<std::string> titles;
    for (const ManualChapter& chapter : manualChapterTexts()) {
        titles.push_back(chapter.title);
    }
    return titles;
}

// Chapters follow one another without a gap, each closed by its own dashed line. The positions in
// this list are what readMeLine returns.
std::vector<std::string> manualLines() {
    std::vector<std::string> lines;
    for (const ManualChapter& chapter : manualChapterTexts()) {
        const auto chapterText = chapterLines(chapter);
        lines.insert(lines.end(), chapterText.begin(), chapterText.end());
    }
    return lines;
}

int readMeLine(const std::vector<std::string>& lines, int menuIndex) {
    // The array's index operator does not check its range, so the bounds are tested before it is
    // used.
    if (menuIndex < 0 || menuIndex >= kReadMeMenuEntries) {
        return 0;
    }
    const std::string title = readMeMenu()[menuIndex].chapter;
    if (title.empty()) {
        return 0;
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].find(title) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The first chapter that fits is taken: "entry" gives chapter 8, although 9 and 11 contain the
// word too. A blank text fits every title and gives chapter 1.
std::vector<std::string> manualChapter(const std::string& text) {
    const std::string wanted = lower(trim(text));
    for (const ManualChapter& chapter : manualChapterTexts()) {
        if (lower(chapter.title).find(wanted) != std::string::npos) {
            return chapterLines(chapter);
        }
    }
    return {};
}

std::vector<std::string> aboutLines() {
    return {kProgramTitle,
            "",
            "This program is made for running tournaments as it is.",
            "It may not be modified, and a modified copy may not be passed on.",
            "",
            "It comes without any warranty: check the draw, the standings and",
            "the reports before they are announced or sent."};
}

// The box has only an Ok button, so its answer is not looked at.
void showAbout(Host& host) {
    host.ask(aboutLines(), Buttons::Ok, Icon::Information, kAboutTitle);
}

}  // namespace swissdraw
