/*
 * Runs the whole check of a tournament and turns its outcome into text. The stored counters are
 * compared with the tables first, then each drawn round goes through the table and draw checks,
 * and the standings come last. One context carries the files and the report through these steps.
 * Files that cannot be read end the check early with a single fault.
 */
#include "check/tournament_check.h"

#include <algorithm>

#include "check/check_context.h"

namespace swissdraw::check {
namespace {

// The bound is tested first, so a table past the last one is never looked up.
bool tableInUse(const CheckedFiles& f, int round, int table) {
    return table <= f.lastTable() && f.matchProgram[round][table].tableNumber > 0;
}

// CurrentRound and RoundsCompleted as the tables give them.
void checkCounters(CheckContext& c, int rounds) {
    const CheckedFiles& f = c.files;
    int drawn = 0;
    // A round counts as drawn when its table 1 is in use. Counting stops at the first round
    // without it, so tables filled after such a gap are not counted.
    while (drawn < rounds && tableInUse(f, drawn + 1, 1)) {
        ++drawn;
    }
    int complete = 0;
    for (int r = 1; r <= drawn; ++r) {
        bool outstanding = false;
        for (int table = 1; table <= f.lastTable(); ++table) {
            // One outstanding table keeps the whole round from being complete.
            outstanding = outstanding || f.matchProgram[r][table].outstanding();
        }
        complete += outstanding ? 0 : 1;
    }
    if (drawn != f.currentRound || complete != f.roundsCompleted) {
        c.fault("Round file: " + std::to_string(f.currentRound) + " rounds drawn and " +
                std::to_string(f.roundsCompleted) + " complete, the tables give " +
                std::to_string(drawn) + " and " + std::to_string(complete));
    }
}

}  // namespace

// Warnings and notes do not make the check fail.
bool CheckReport::passed() const {
    return count(Severity::Fault) == 0;
}

int CheckReport::count(Severity s) const {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [s](const Finding& f) { return f.severity == s; }));
}

CheckReport checkFiles(const CheckedFiles& files) {
    CheckReport report;
    // Index 0 of the match program stands for no round.
    const int rounds = static_cast<int>(files.matchProgram.size()) - 1;
    CheckContext c{files, report, std::vector<RoundSeating>(rounds + 1),
                   std::vector<std::vector<std::pair<int, int>>>(files.playerCount() + 1)};
    checkCounters(c, rounds);
    for (const std::string& unreadable : files.unreadableReasons) {
        c.note("Files: " + unreadable + "; the round's reasons were not used");
    }
    // The stored counter may disagree with the tables, which checkCounters reports; the smaller
    // number keeps the loop within the rounds present.
    const int last = std::min(files.currentRound, rounds);
    for (int round = 1; round <= last; ++round) {
        checkRoundTables(c, round);
        checkDrawRules(c, round);
        ++report.roundsChecked;
    }
    checkStandings(c);
    return report;
}

CheckReport checkTournament(const std::filesystem::path& dataDir, const std::string& code) {
    CheckedFiles files;
    std::string why;
    if (!readCheckedFiles(dataDir, code, files, why)) {
        // A fresh report with zero rounds checked, so nothing read halfway is judged.
        CheckReport report;
        report.findings.push_back({Severity::Fault, "Files: " + why});
        return report;
    }
    return checkFiles(files);
}

std::vector<std::string> reportLines(const std::string& code, const CheckReport& report) {
    std::vector<std::string> lines;
    for (const Finding& f : report.findings) {
        // A fault has no prefix.
        const char* prefix = f.severity == Severity::Warning ? "Warning: "
                             : f.severity == Severity::Note  ? "Note: "
                                                             : "";
        lines.push_back(prefix + f.text);
    }
    // With 5 rounds, one fault and two warnings the line ends "5 rounds checked, 1 fault, 2
    // warnings". Without faults it says that every rule holds, even when warnings follow; notes
    // are not counted here.
    const int faults = report.count(Severity::Fault);
    lines.push_back("Tournament " + code + ": " + std::to_string(report.roundsChecked) +
                    " rounds checked, " +
                    (faults == 0 ? std::string("every rule holds")
                                 : std::to_string(faults) + (faults == 1 ? " fault" : " faults")) +
                    (report.count(Severity::Warning) > 0
                         ? ", " + std::to_string(report.count(Severity::Warning)) + " warnings"
                         : std::string()));
    return lines;
}

}  // namespace swissdraw::check
