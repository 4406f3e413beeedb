/*
 * Builds the two player lists, each as a grid and as a print. The master list goes through the
 * player numbers and marks deleted players, while the list by name leaves them out and sorts the
 * rest through one shared helper. Both prints pass the guard, open a paged report and write one
 * counted line per player; the remarks tell who dropped out and, in the grids and the printed
 * master list, in which round.
 */
#include "reports/player_lists.h"

#include <vector>

#include "reports/paged_report.h"
#include "reports/print_fields.h"
#include "reports/view_guard.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

bool sanctioned(const Tournament& t) {
    return t.setup.sanctioned == 1;
}
bool ratingAdjusting(const Tournament& t) {
    return t.setup.ratingAdjusting == 1;
}

// The players listed by name: all but the deleted ones, by name without regard to case.
std::vector<int> playersByName(const Tournament& t) {
    // The sorter carries the player number along with the name, so the result is a list of numbers
    // that index the tournament's players.
    GenSort sorter;
    for (int p = 1; p <= t.playerCount(); ++p) {
        if (!t.player(p).deleted()) {
            sorter.add(t.player(p).name, p);
        }
    }
    std::vector<int> numbers;
    for (const auto& item : sorter.ascending()) {
        numbers.push_back(item.playerNo);
    }
    return numbers;
}

std::string masterGridRemark(const PlayerRecord& p) {
    // Deleted is tested first and wins over a drop-out. For a dropped-out player status is the
    // round, so 3 gives "Drop 3".
    if (p.deleted()) {
        return "Deleted";
    }
    return p.droppedOut() ? "Drop " + std::to_string(p.status) : " ";
}

// The print version of the remark starts with two blanks because it follows the rating directly on
// the line; without a remark nothing is added.
std::string masterPrintRemark(const PlayerRecord& p) {
    if (p.deleted()) {
        return "  Deleted";
    }
    return p.droppedOut() ? "  Drop-out round " + std::to_string(p.status) : "";
}

// The number heading is centred over numbers that stay left-aligned.
const std::vector<bool> kListCentring = {true, false, true, true, false};
// The heading row uses the list above and the cells this one; they differ in the first column
// only.
const std::vector<bool> kListCellCentring = {false, false, true, true, false};

}  // namespace

bool openPlayerList(const Tournament& t, Host& host) {
    return loadedWithPlayers(t, host, kNoPlayersEnrolled);
}

std::string masterListCaption(const Tournament& t, const std::string& time) {
    return "Master list for " + t.setup.tournamentName + " at " + time;
}

std::string byNameCaption(const std::string& time) {
    return "Players sorted by name at " + time;
}

ListGrid masterListGrid(const Tournament& t) {
    ListGrid grid;
    // One row for the heading and one for each player, deleted ones included, so no row stays
    // empty.
    grid.rowCount = t.playerCount() + 1;
    grid.columnWidths = {500, 2100, 500, 700, 800};
    grid.centred = kListCentring;
    grid.cellsCentred = kListCellCentring;
    grid.rows.push_back({"No.", "Name", "Rating", "Sanct", "Remarks"});
    for (int p = 1; p <= t.playerCount(); ++p) {
        const PlayerRecord& player = t.player(p);
        grid.rows.push_back({std::to_string(player.number), player.name,
                             std::to_string(player.rating), rightAligned(player.sanctionNumber, 6),
                             masterGridRemark(player)});
    }
    return grid;
}

ListGrid byNameGrid(const Tournament& t) {
    ListGrid grid;
    const std::vector<int> listed = playersByName(t);
    // Counted from the filtered list and not from playerCount(): 10 players with 2 deleted give 9
    // rows with the heading.
    grid.rowCount = static_cast<int>(listed.size()) + 1;
    grid.columnWidths = {500, 2100, 500, 1000, 1000};
    grid.centred = kListCentring;
    grid.cellsCentred = kListCellCentring;
    // The fourth heading comes from the setup, so it follows the number system of the tournament.
    grid.rows.push_back({"No.", "Name", "Rating", t.setup.numberSystemName, "Remarks"});
    for (const int p : listed) {
        const PlayerRecord& player = t.player(p);
        grid.rows.push_back(
            {std::to_string(player.number), player.name, std::to_string(player.rating),
             rightAligned(player.sanctionNumber, 8),
             player.droppedOut() ? "Drop-out " + std::to_string(player.status) : " "});
    }
    return grid;
}

bool printMasterList(const Tournament& t, Host& host) {
    if (!openPlayerList(t, host)) {
        return false;
    }
    // The count starts at 1 on the first page only: 50 players there, 51 on later pages.
    auto report =
        PagedReport::start(host, t,
                           {{"", "       Master list", "",
                             "Number Name                         Sanct Rating Remarks", ""},
                            1,
                            0});
    // A cancelled dialog still returns true; false is kept for a command that the guard refused.
    if (!report) {
        return true;
    }
    // Set after the dialogs are done, and in force until the function returns.
    Hourglass busy(host);
    for (int p = 1; p <= t.playerCount(); ++p) {
        const PlayerRecord& player = t.player(p);
        // Columns that do not apply to the tournament are printed as blanks, so the remark still
        // follows them.
        report->line(rightAligned(player.number, 4) + blanks(3) + nameFormat(player.name) +
                     (sanctioned(t) ? rightAligned(player.sanctionNumber, 11) : blanks(11)) +
                     (ratingAdjusting(t) ? rightAligned(player.rating, 6) : blanks(5)) +
                     masterPrintRemark(player));
    }
    report->end();
    return true;
}

bool printPlayersByName(const Tournament& t, Host& host) {
    if (!openPlayerList(t, host)) {
        return false;
    }
    const std::vector<int> listed = playersByName(t);
    auto report =
        PagedReport::start(host, t,
                           {{"", "Players sorted by name", "",
                             "Number Name                          Sanct Rating Remarks", ""}});
    // As in the master list, cancelling is not a refusal and returns true.
    if (!report) {
        return true;
    }
    Hourglass busy(host);
    for (const int p : listed) {
        const PlayerRecord& player = t.player(p);
        // The line count starts at 0 on every page here, so with PageLines 50 the first page holds
        // 51 players like the later ones. Sanction number and rating keep their widths of 12 and 6
        // when blank, which leaves the remark in one column.
        report->line(rightAligned(player.number, 4) + blanks(3) + nameFormat(player.name) +
                     (sanctioned(t) ? rightAligned(player.sanctionNumber, 12) : blanks(12)) +
                     (ratingAdjusting(t) ? rightAligned(player.rating, 6) : blanks(6)) +
                     (player.droppedOut() ? "  Drop-out" : ""));
    }
    report->end();
    return true;
}

}  // namespace swissdraw
