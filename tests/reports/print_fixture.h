#pragma once
// What the print tests share: a loaded tournament with a report heading, and the body lines of a
// printed page below its heading block.

#include <string>
#include <vector>

#include "host/print_job.h"
#include "results/round_fixture.h"

namespace swissdraw::test {

inline constexpr const char* kReportHeading = "Org  Cup 12/20/26 at ";
inline constexpr const char* kFirstPageHeading = "Org  Cup 12/20/26 at 10:15:30 Page  1";

inline Tournament printedTournament(int players, Scoring scoring = Scoring::ValidatedPoints) {
    Tournament t = loadedTournament(players, scoring);
    t.reportHeading = kReportHeading;
    return t;
}

// The lines of `page` after its first `headingLines` lines.
inline std::vector<std::string> bodyOf(const Page& page, size_t headingLines) {
    return page.size() < headingLines
               ? std::vector<std::string>{}
               : std::vector<std::string>(page.begin() + headingLines, page.end());
}

}  // namespace swissdraw::test
