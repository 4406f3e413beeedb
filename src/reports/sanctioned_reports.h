#pragma once
// The reports for the sanctioning office: the master list of every player with his membership
// number and the tournament report of every match outcome by round, as grids, prints and the two
// comma-separated files on the diskette.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "reports/list_grid.h"

namespace swissdraw {

inline constexpr const char* kNotSanctioned = "This tournament is not registered as sanctioned";
inline constexpr const char* kNoPlayersHaveBeenEnrolled = "No players have been enrolled yet";
inline constexpr const char* kNoRoundsCompleted = "No rounds completed yet";
inline constexpr const char* kDisketteNotReady = "Drive A:\\ or diskette not ready";

// The guards of the master list commands and of the report and file commands: false after the
// message without a loaded, sanctioned tournament with players, or with a completed round.
bool openSanctionedMasterList(const Tournament& t, Host& host);
bool openSanctionedReport(const Tournament& t, Host& host);

// frmMaster.
std::string sanctionedMasterListCaption(const Tournament& t, const std::string& time);
ListGrid sanctionedMasterListGrid(const Tournament& t);
// frmDCreport: rounds 1..CurrentRound, then the playoff (read afresh) after an empty row.
std::string sanctionedReportCaption(const Tournament& t, const std::string& time);
ListGrid sanctionedReportGrid(const Tournament& t, Host& host);

// Print > "Sanctioned Master &List" and "Sanctioned Tournament &Report", their guards included.
// False when refused or abandoned in a dialog.
bool printSanctionedMasterList(const Tournament& t, Host& host);
bool printSanctionedReport(const Tournament& t, Host& host);

// The names of the two files and their contents.
std::string tournamentReportFileName(const Tournament& t);
std::string masterListFileName(const Tournament& t);
// The tournament report file: the EventId, the Swiss results of rounds 1..RoundsCompleted and the
// played playoff matches; `results` receives the number of result lines.
std::string tournamentReportFile(const Tournament& t, Host& host, int& results);
std::string masterListFile(const Tournament& t);

// frmDCFile's Label1, line by line.
std::vector<std::string> sanctionedFilesNotice(const Tournament& t);
// "&Make file": both files written into the diskette directory, each whole or not at all, and the
// message. False after "Drive A:\ or diskette not ready" when a file could not be written.
bool makeSanctionedFiles(const Tournament& t, Host& host);

}  // namespace swissdraw
