/*
 * Prints a slip for each table of a round, with as many whole slips on a page as fit. The slip
 * text is built separately as a fixed number of lines, and the print loop relies on that number to
 * place its page breaks itself. Slip lines are therefore sent uncounted, so that the report's own
 * line count never breaks a page inside a slip.
 */
#include "reports/match_slips.h"

#include <algorithm>

#include "model/round_lookup.h"
#include "model/text.h"
#include "reports/match_program_view.h"
#include "reports/paged_report.h"

namespace swissdraw {
namespace {

constexpr const char* kBox = "[        ]";
constexpr const char* kSignatureLine = "______________________________";

std::string padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string playerLine(const Tournament& t, int playerNo, const std::string& resultLabel) {
    return "   " + rightAlign(playerNo, 3) + " " + nameFormat(playerName(t, playerNo)) + "   " +
           resultLabel + " " + kBox;
}

}  // namespace

// Must return exactly kMatchSlipLines lines, as the page division depends on it; a line added here
// needs the constant changed too.
std::vector<std::string> matchSlipLines(const Tournament& t, int round, int tableNo) {
    const TableEntry& entry = t.table(round, tableNo);
    const bool duels = scoringSystem(t.setup) != ScoringSystem::Points;
    // Both labels are 9 characters long, so the result boxes stand in the same column under either
    // scoring system.
    const std::string label = duels ? "Duels won" : "Points   ";
    std::vector<std::string> lines;
    lines.push_back(" " + padded("Round " + std::to_string(round), 10) + "Table " +
                    std::to_string(tableNo) + "    " + trim(t.setup.tournamentName));
    lines.push_back("");
    lines.push_back(playerLine(t, entry.playerOne, label));
    lines.push_back(playerLine(t, entry.playerTwo, label));
    // Without drawn duels an empty line takes this place, which keeps the slip at 10 lines.
    lines.push_back(duels ? std::string(34, ' ') + "Drawn duels " + kBox : "");
    lines.push_back("");
    lines.push_back("   " + std::string(kSignatureLine) + "    " + kSignatureLine);
    // The 34 characters match the 30 of the signature line and the 4 blanks after it.
    lines.push_back("   " + padded("Signature " + std::to_string(entry.playerOne), 34) +
                    "Signature " + std::to_string(entry.playerTwo));
    lines.push_back("");
    lines.push_back(" " + std::string(77, '-'));
    return lines;
}

bool printMatchSlips(const Tournament& t, Host& host, int round) {
    if (!openProgramPrint(t, host)) {
        return false;
    }
    // The guard above does not look at the round itself, so one that was not drawn is refused here
    // before its tables are read.
    if (round < 1 || round > t.currentRound) {
        host.plain({kNoMatchProgramToPrint});
        return false;
    }
    auto report = PagedReport::start(host, t, {});
    if (!report) {
        return false;
    }
    // The page heading takes two lines; what is left holds whole slips only.
    const int perPage = std::max(1, (t.pageLines - 2) / kMatchSlipLines);
    int onPage = 0;
    for (int tableNo = 1; tableNo <= lastTableOfRound(t); ++tableNo) {
        if (!t.table(round, tableNo).inUse()) {
            break;
        }
        if (onPage == perPage) {
            report->newPage();
            onPage = 0;
        }
        for (const std::string& line : matchSlipLines(t, round, tableNo)) {
            report->uncountedLine(line);
        }
        ++onPage;
    }
    report->end();
    return true;
}

}  // namespace swissdraw
