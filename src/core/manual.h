#pragma once
// The manual the program carries inside, shown in the ReadMe window and by swissdraw-cli readme,
// the ReadMe menu that leads to its chapters, and the About notice.

#include <array>
#include <string>
#include <vector>

#include "host/host.h"

namespace swissdraw {

inline constexpr int kManualChapters = 18;
inline constexpr int kReadMeMenuEntries = 28;
inline constexpr const char* kReadMeCaption = "ReadMe";
inline constexpr const char* kAboutTitle = "License and Legal Matters";

struct ReadMeEntry {
    const char* caption;  // "-" for a separator
    const char* chapter;  // the chapter title looked for; empty for a separator
};

// The entries of the "Read&Me" menu, index 0 to 27.
const std::array<ReadMeEntry, kReadMeMenuEntries>& readMeMenu();

// The chapter titles, in order.
std::vector<std::string> manualChapterTitles();

// The manual as the ReadMe list holds it: per chapter its title followed by 40 spaces, a line of
// one space, its text lines each beginning with a space, and a line of 160 "-".
std::vector<std::string> manualLines();

// ShowReadMe's search for menu entry `menuIndex`: the first line at index 1 or later that contains
// the entry's chapter title; 0 for a separator or when no such line is found.
int readMeLine(const std::vector<std::string>& lines, int menuIndex);

// The lines of the first chapter whose title contains `text` (without regard to case), from its
// heading to its closing line; nothing when no title does.
std::vector<std::string> manualChapter(const std::string& text);

// The About box: the program's title and its notice, one piece a line.
std::vector<std::string> aboutLines();
// ShowAbout: the About box, with the information icon.
void showAbout(Host& host);

}  // namespace swissdraw
