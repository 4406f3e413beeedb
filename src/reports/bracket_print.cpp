/*
 * Draws a playoff bracket as fixed-width text and prints it. printBracket reads the seeding file,
 * bracketPage puts the headings above the drawing, and bracketLines builds each line from an
 * optional entry on the left and the strokes that continuation returns for that line number. The
 * strokes meet only because both halves count the same columns.
 */
#include "reports/bracket_print.h"

#include <algorithm>

#include "core/playoff_files.h"
#include "model/text.h"

namespace swissdraw {
namespace {

// A negative count gives no blanks; cast directly to size_t it would become a huge length. This
// happens when a name is longer than 23 characters.
std::string blanks(int count) {
    return std::string(static_cast<size_t>(std::max(0, count)), ' ');
}

const std::string kUnderscores(8, '_');
const std::string kJoin = "|--------";

// What follows the entry (or the five blanks) on line j; L is the length of the latest name.
std::string continuation(int j, int entries, int L) {
    const bool eight = entries >= 8;
    const bool sixteen = entries == 16;
    // Blanks and underscores fill up whatever the name leaves of 31 columns: a name of 10 gets 13
    // blanks and 8 underscores. A name longer than 23 pushes the strokes to the right.
    const std::string underscores = blanks(23 - L) + kUnderscores;
    switch (j) {
        case 1:
            return underscores;
        case 2:
            return blanks(31 - L) + "| ";
        case 3:
        case 21:
            // Lines without an entry count from the five leading blanks. An entry takes 9 columns
            // before its name, and 9 + 31 = 40, so this stroke stands under the "|" of the lines
            // with names. kJoin is 9 wide, which puts the following rounds at 49 and 58.
            return blanks(40) + kJoin;
        case 4:
            return underscores + "|" + (eight ? blanks(8) + "|" : "");
        case 5:
            return entries == 4 ? "" : blanks(31 - L) + blanks(9) + "|";
        case 6:
        case 18:
            return blanks(49) + kJoin;
        case 7:
            return underscores + blanks(9) + "|" + (sixteen ? blanks(8) + "|" : "");
        case 8:
            return blanks(31 - L) + "|" + blanks(8) + "|" + (sixteen ? blanks(8) + "|" : "");
        case 9:
            return blanks(40) + kJoin + (sixteen ? blanks(9) + "| " : "");
        case 10:
            return underscores + "|" + (sixteen ? blanks(17) + "|" : "");
        case 11:
            return sixteen ? blanks(31 - L) + blanks(18) + "|" : "";
        case 12:
            return blanks(58) + kJoin;
        case 13:
            return underscores + blanks(18) + "| ";
        case 14:
            return blanks(31 - L) + "|" + blanks(17) + "|";
        case 15:
            return blanks(40) + kJoin + blanks(9) + "| ";
        case 16:
            return underscores + "|" + blanks(8) + "|" + blanks(8) + "|";
        case 17:
            return blanks(31 - L) + blanks(9) + "|" + blanks(8) + "|";
        case 19:
            return underscores + blanks(9) + "|";
        case 20:
            return blanks(31 - L) + "|" + blanks(8) + "|";
        case 22:
            return underscores + "|";
        default:
            return "";
    }
}

}  // namespace

std::vector<std::string> bracketLines(const std::vector<SeedingEntry>& entries) {
    const int count = static_cast<int>(entries.size());
    // Each pair takes two lines plus a separating one, except after the last pair: 16 entries give
    // 8 * 3 - 1 = 23 lines. Any other count gives 0, so the loop below does not run.
    const int lines = count == 4 ? 5 : count == 8 ? 11 : count == 16 ? 23 : 0;
    std::vector<std::string> out;
    size_t next = 0;
    int L = 0;
    for (int j = 1; j <= lines; ++j) {
        std::string line = blanks(5);
        if (j % 3 != 0) {
            const SeedingEntry& e = entries[next++];
            line += rightAlign(e.position, 2) + " (" + rightAlign(e.player, 3) + ") " + e.name;
            // L keeps its value on the lines without an entry, but the strokes of those lines do
            // not use it.
            L = static_cast<int>(e.name.size());
        }
        out.push_back(line + continuation(j, count, L));
    }
    return out;
}

std::vector<std::string> bracketPage(const SeedingFile& seeding, const std::string& reportHeading,
                                     const std::string& time) {
    std::vector<std::string> page = {"",
                                     reportHeading + time + " Page 1",
                                     "",
                                     blanks(15) + "Single Elimination Playoff",
                                     "",
                                     blanks(15) + "Method: " + seeding.method,
                                     "",
                                     ""};
    page.insert(page.end(), 8, "");
    for (auto& line : bracketLines(seeding.entries)) {
        page.push_back(std::move(line));
    }
    return page;
}

bool printBracket(const Tournament& t, Host& host) {
    // Read before the printer is prepared, so an unusable seeding file brings up no printer
    // dialog.
    const SeedingFileRead file = readSeedingFile(host);
    if (file.status != PlayoffRead::Ok) {
        return false;
    }
    auto job = host.preparePrinter();
    if (!job) {
        return false;
    }
    for (const auto& line : bracketPage(file.seeding, t.reportHeading, host.currentTime())) {
        job->line(line);
    }
    job->end();
    return true;
}

}  // namespace swissdraw
