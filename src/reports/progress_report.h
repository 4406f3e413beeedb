#pragma once
// The Tournament Progress Report: player by player, every Swiss match played so far with its
// opponent, round, duel score and match points, byes and drop-outs marked. Printed only.

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

// The size estimate the report announces: Int(PlayerCount * (RoundsCompleted + 1) / 53) + 1.
int progressReportPages(const Tournament& t);

// PrintProgressReport: PreparePrinter, then the pages. False when a dialog was cancelled.
bool printProgressReportPages(const Tournament& t, Host& host);

// Print > "Pro&gress Report": its checks and the two questions, then the report. False when
// refused or cancelled.
bool printProgressReport(const Tournament& t, Host& host);

}  // namespace swissdraw
