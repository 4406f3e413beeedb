#pragma once
// Why this pairing: the reasons a draw kept with its round, as the organiser reads them on screen,
// on the command line and on paper, for the whole round or for one table and the bye.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/draw_reasons.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr int kByeSelection = -1;  // `table` of drawExplanation: the bye alone

struct ExplanationRow {
    std::string where;  // "Round", "Table 3", "Bye", "Tables 2 and 5", "Iteration"
    std::string text;
};

struct DrawExplanation {
    bool kept = false;     // the round has reasons
    bool current = false;  // they describe the round as it stands
    std::vector<ExplanationRow> rows;
};

std::string drawExplanationCaption(int round);
// The reasons of `round` among `all`: with `table` 0 all of them; with a table, the round's method
// and that table's reasons (followed through the swaps since the draw); with kByeSelection, the
// method and the bye. A round changed since its draw (a late enrolment, a redraw by hand) gets a
// first row that says so.
DrawExplanation drawExplanation(const Tournament& t, const std::vector<DrawReason>& all, int round,
                                int table = 0);

// Print of the whole explanation of a round through the print job. False when the dialogs were
// cancelled or the round has no reasons (after its message).
bool printDrawExplanation(const Tournament& t, Host& host, const std::vector<DrawReason>& all,
                          int round);

inline constexpr const char* kNoReasonsKept = "No reasons were kept for this round";

}  // namespace swissdraw
