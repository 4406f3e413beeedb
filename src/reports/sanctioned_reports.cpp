/*
 * Presents the players and the match outcomes of a sanctioned tournament in three forms: grids,
 * printed pages and comma-separated files. The open functions are the guards; the print functions
 * call them themselves, while the grid and file functions check nothing and rely on the caller.
 * Grid and print share reportRounds, which gathers outcomes by round up to currentRound, whereas
 * the file takes a flat list up to roundsCompleted. All three add the playoff when it can be read,
 * numbered as the round after the last completed one. Players appear by membership number, looked
 * up through sanctionNumber.
 */
#include "reports/sanctioned_reports.h"

#include <algorithm>
#include <filesystem>

#include "core/lifecycle.h"
#include "model/atomic_file.h"
#include "model/csv_writer.h"
#include "reports/match_outcomes.h"
#include "reports/paged_report.h"
#include "reports/print_fields.h"

namespace swissdraw {
namespace {

// Returns a reference, so the fallback has to be a static string that outlives the call. A player
// number outside 1..playerCount gives the empty string, which leaves a blank field in the reports
// instead of a failed lookup.
const std::string& sanctionNumber(const Tournament& t, int playerNo) {
    static const std::string none;
    return playerNo >= 1 && playerNo <= t.playerCount() ? t.player(playerNo).sanctionNumber : none;
}

// The loaded check comes first, so without a tournament the user is told that and not that it is
// unsanctioned.
bool loadedAndSanctioned(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return false;
    }
    if (!t.setup.sanctioned) {
        host.plain({kNotSanctioned});
        return false;
    }
    return true;
}

// The outcomes of the report grid and print: one group per round 1..CurrentRound, then the
// playoff's group when elim.dat can be read.
struct ReportRounds {
    std::vector<std::vector<MatchOutcome>> swiss;
    std::optional<std::vector<MatchOutcome>> playoff;
    int playoffSize = 0;
};

// A round without outcomes still adds an empty group, so swiss[i] is round i + 1. playoff stays
// unset when the bracket cannot be read, which differs from a bracket that was read but has no
// outcomes yet.
ReportRounds reportRounds(const Tournament& t, Host& host) {
    ReportRounds r;
    for (int round = 1; round <= t.currentRound; ++round) {
        r.swiss.push_back(roundOutcomes(t, round));
    }
    if (const auto bracket = readPlayoffForReports(t, host)) {
        // After five completed rounds the playoff matches are listed as round 6.
        r.playoff = playoffOutcomes(*bracket, t.roundsCompleted + 1);
        r.playoffSize = bracket->size;
    }
    return r;
}

// Rows of the grid for one round's outcomes, three to a row.
void addGridRows(ListGrid& grid, const std::vector<MatchOutcome>& outcomes, bool withDraw,
                 const Tournament& t) {
    for (size_t i = 0; i < outcomes.size(); ++i) {
        // Each row starts with all 10 cells empty, so a last row with one or two outcomes needs no
        // filling up. The round number goes in the first cell of every row, not just the round's
        // first.
        if (i % 3 == 0) {
            grid.rows.push_back(std::vector<std::string>(10));
            grid.rows.back()[0] = std::to_string(outcomes[i].round);
        }
        auto& row = grid.rows.back();
        // Column 0 holds the round, then come three groups of winner, loser and draw. For i = 4, i
        // % 3 is 1 and the group starts at column 4, filling columns 4 to 6 of the second row.
        const size_t group = 1 + 3 * (i % 3);
        row[group] = rightAligned(sanctionNumber(t, outcomes[i].winner), 8);
        row[group + 1] = rightAligned(sanctionNumber(t, outcomes[i].loser), 8);
        if (withDraw && outcomes[i].draw) {
            row[group + 2] = "X";
        }
    }
}

// Lines of the print for one round's outcomes, three to a line.
void printRound(PagedReport& report, const std::vector<MatchOutcome>& outcomes, bool withDraw,
                const Tournament& t) {
    std::string line;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        // The round takes 6 characters and each outcome 6 + 7 + 6 = 19, which is what the heading
        // in printSanctionedReport is spaced for. Change the widths in both places together.
        if (i % 3 == 0) {
            line = rightAligned(outcomes[i].round, 3) + blanks(3);
        }
        line += rightAligned(sanctionNumber(t, outcomes[i].winner), 6) +
                rightAligned(sanctionNumber(t, outcomes[i].loser), 7) +
                (withDraw && outcomes[i].draw ? "   X  " : blanks(6));
        // Sends the line when it holds three outcomes or the outcomes run out: four outcomes give
        // a line at i = 2 and a short one at i = 3. An empty round prints nothing.
        if (i % 3 == 2 || i + 1 == outcomes.size()) {
            report.line(line);
        }
    }
}

// Deleted is tested first and hides a drop-out. The caller supplies the wording before the number
// because grid and file spell it differently; status 3 gives "Dropped out round 3" in the grid. A
// player who is neither gets an empty remark.
std::string masterListRemark(const PlayerRecord& p, const char* droppedOut) {
    if (p.deleted()) {
        return "Deleted";
    }
    return p.droppedOut() ? droppedOut + std::to_string(p.status) : "";
}

bool writeDisketteFile(Host& host, const std::string& name, const std::string& bytes) {
    return replaceFileAtomically(std::filesystem::path(host.disketteDirectory()) / name, bytes).ok;
}

}  // namespace

bool openSanctionedMasterList(const Tournament& t, Host& host) {
    if (!loadedAndSanctioned(t, host)) {
        return false;
    }
    if (t.playerCount() == 0) {
        host.plain({kNoPlayersHaveBeenEnrolled});
        return false;
    }
    return true;
}

// Needs a completed round, although the grid and print then run on to currentRound.
bool openSanctionedReport(const Tournament& t, Host& host) {
    if (!loadedAndSanctioned(t, host)) {
        return false;
    }
    if (t.roundsCompleted == 0) {
        host.plain({kNoRoundsCompleted});
        return false;
    }
    return true;
}

std::string sanctionedMasterListCaption(const Tournament& t, const std::string& time) {
    return "Master List for event " + t.setup.eventId + " at " + time;
}

ListGrid sanctionedMasterListGrid(const Tournament& t) {
    ListGrid grid;
    // One row per player plus the header row. Deleted and dropped-out players keep their rows, so
    // row p is always player p.
    grid.rowCount = t.playerCount() + 1;
    grid.columnWidths = {500, 2100, 1000, 1800};
    grid.centred = {false, false, true, false};
    grid.rows.push_back({"No.", "Name", t.setup.numberSystemName, "Remarks"});
    for (int p = 1; p <= t.playerCount(); ++p) {
        const PlayerRecord& player = t.player(p);
        grid.rows.push_back({std::to_string(p), player.name, rightAligned(player.sanctionNumber, 8),
                             masterListRemark(player, "Dropped out round ")});
    }
    return grid;
}

std::string sanctionedReportCaption(const Tournament& t, const std::string& time) {
    return "Tournament Report for event " + t.setup.eventId + " at " + time;
}

ListGrid sanctionedReportGrid(const Tournament& t, Host& host) {
    const ReportRounds rounds = reportRounds(t, host);
    ListGrid grid;
    grid.columnWidths = {500, 700, 700, 500, 700, 700, 500, 700, 700, 500};
    grid.centred = {false, true, true, true, true, true, true, true, true, true};
    grid.rows.push_back(
        {"Round", "Winner", "Loser", "Draw", "Winner", "Loser", "Draw", "Winner", "Loser", "Draw"});
    for (const auto& round : rounds.swiss) {
        addGridRows(grid, round, true, t);
    }
    // An estimate in whole-number division from left to right. With round 5, 64 players and 7
    // rounds set up it is 320 / 2 / 3 = 53, plus 7, which makes 60; the extra rows allow for a
    // part-filled last row in each round.
    grid.rowCount = t.currentRound * t.playerCount() / 2 / 3 + t.setup.rounds;
    if (rounds.playoff) {
        grid.rows.push_back(std::vector<std::string>(10));
        addGridRows(grid, *rounds.playoff, false, t);
        // Size 8 adds 8 / 3 + 1 + 1 = 4 rows, which includes the empty row before the playoff.
        if (rounds.playoffSize > 0) {
            grid.rowCount += rounds.playoffSize / 3 + 1 + 1;
        }
    }
    // The grid has room for every row it was filled with.
    grid.rowCount = std::max(grid.rowCount, static_cast<int>(grid.rows.size()));
    return grid;
}

bool printSanctionedMasterList(const Tournament& t, Host& host) {
    if (!openSanctionedMasterList(t, host)) {
        return false;
    }
    PageLayout layout;
    layout.headingBlock = {"", blanks(13) + "DC Master List for event " + t.setup.eventId, "",
                           blanks(11) + "  No Name                       DC-Number Remarks", ""};
    auto report = PagedReport::start(host, t, std::move(layout));
    if (!report) {
        return false;
    }
    for (int p = 1; p <= t.playerCount(); ++p) {
        const PlayerRecord& player = t.player(p);
        // Shorter than masterListRemark: the print leaves out the round of the drop-out. Deleted
        // again takes precedence.
        const std::string remark = player.deleted()      ? "  Deleted"
                                   : player.droppedOut() ? "  Dropped out"
                                                         : "";
        report->line(blanks(11) + rightAligned(p, 4) + " " + nameFormat(player.name) + blanks(5) +
                     rightAligned(player.sanctionNumber, 8) + remark);
    }
    report->end();
    return true;
}

bool printSanctionedReport(const Tournament& t, Host& host) {
    if (!openSanctionedReport(t, host)) {
        return false;
    }
    PageLayout layout;
    layout.headingBlock = {"", blanks(15) + "Tournament Report for event " + t.setup.eventId, "",
                           "Round Winner  Loser Draw Winner  Loser Draw Winner  Loser Draw", ""};
    auto report = PagedReport::start(host, t, std::move(layout));
    if (!report) {
        return false;
    }
    // Gathered after the printer dialogs, so a cancelled print never reads the playoff.
    const ReportRounds rounds = reportRounds(t, host);
    for (const auto& round : rounds.swiss) {
        printRound(*report, round, true, t);
    }
    if (rounds.playoff) {
        report->line("");
        printRound(*report, *rounds.playoff, false, t);
    }
    report->end();
    return true;
}

std::string tournamentReportFileName(const Tournament& t) {
    return "TRP_" + t.tournamentCode + ".TXT";
}

std::string masterListFileName(const Tournament& t) {
    return "MAL_" + t.tournamentCode + ".TXT";
}

// The file has one outcome per line, not three as in grid and print. The EventId line is left out
// of the count handed back in results, which includes both Swiss and playoff outcomes.
std::string tournamentReportFile(const Tournament& t, Host& host, int& results) {
    CsvWriter out;
    out.text(t.setup.eventId).endLine();
    std::vector<MatchOutcome> outcomes = swissOutcomes(t, t.roundsCompleted);
    if (const auto bracket = readPlayoffForReports(t, host)) {
        const auto playoff = playoffOutcomes(*bracket, t.roundsCompleted + 1);
        outcomes.insert(outcomes.end(), playoff.begin(), playoff.end());
    }
    for (const MatchOutcome& o : outcomes) {
        out.integer(o.round)
            .text(sanctionNumber(t, o.winner))
            .text(sanctionNumber(t, o.loser))
            .text(o.draw ? "X" : " ")
            .endLine();
    }
    results = static_cast<int>(outcomes.size());
    return out.data();
}

std::string masterListFile(const Tournament& t) {
    CsvWriter out;
    out.text(t.setup.eventId).endLine();
    for (int p = 1; p <= t.playerCount(); ++p) {
        const PlayerRecord& player = t.player(p);
        out.integer(p).text(player.name).text(player.sanctionNumber);
        // An active player's line ends after three fields; the fourth, the remark, is written just
        // for the others, so readers must accept both lengths.
        if (!player.active()) {
            out.text(masterListRemark(player, "Dropped Out round "));
        }
        out.endLine();
    }
    return out.data();
}

std::vector<std::string> sanctionedFilesNotice(const Tournament& t) {
    return {"Put a write enabled diskette in drive A:\\",
            "",
            "The Tournament Report File: " + tournamentReportFileName(t),
            "The Master list: " + masterListFileName(t),
            "",
            "The files are comma-separated with these formats:",
            "TRP: Round,Winner,Loser,Draw",
            "MAL: Number, Name, Remarks (if any)",
            "",
            "The first record is the Event Id alone."};
}

bool makeSanctionedFiles(const Tournament& t, Host& host) {
    int results = 0;
    // Built before anything is written, because it also fills in results for the closing message.
    const std::string report = tournamentReportFile(t, host, results);
    // Each file is replaced whole, so the office never receives a file cut short.
    if (!writeDisketteFile(host, tournamentReportFileName(t), report) ||
        !writeDisketteFile(host, masterListFileName(t), masterListFile(t))) {
        host.beep();
        host.plain({kDisketteNotReady});
        return false;
    }
    host.plain({"The files are ready.", std::to_string(results) + " match results were saved."});
    return true;
}

}  // namespace swissdraw
