/*
 * Presents the logged manual changes in two forms, as a grid for a window and as a paged print.
 * Both take their entries from changeLog and leave round or table blank where a change has none.
 * The print uses two lines for each change, columns first and the descriptive line below.
 */
#include "reports/change_log.h"

#include "core/history.h"
#include "core/lifecycle.h"
#include "reports/paged_report.h"

namespace swissdraw {

namespace {

std::string numberOrBlank(int n) {
    return n > 0 ? std::to_string(n) : "";
}

// Text longer than the width is not cut; it moves the columns after it to the right.
std::string padded(std::string text, size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

}  // namespace

std::string changeLogCaption(const std::string& time) {
    return "Change log  " + time;
}

ListGrid changeLogGrid(const Tournament& t, Host& host) {
    ListGrid grid;
    // The widths add up to 11000, the value of kChangeLogWidth. Widths, centring flags and the
    // cells of each row must keep the same order and number.
    grid.columnWidths = {900, 900, 1400, 700, 600, 2600, 1300, 1300, 1300};
    grid.centred = {false, false, false, true, true, false, false, false, false};
    grid.rows.push_back(
        {"Date", "Time", "Change", "Round", "Table", "Players", "Old", "New", "What"});
    for (const LoggedChange& c : changeLog(t, host)) {
        grid.rows.push_back({c.date, c.time, c.note.operation, numberOrBlank(c.note.round),
                             numberOrBlank(c.note.table), c.note.players, c.note.oldValue,
                             c.note.newValue, c.note.line});
    }
    // The heading is a row too, so an empty log gives 1.
    grid.rowCount = static_cast<int>(grid.rows.size());
    return grid;
}

bool printChangeLog(const Tournament& t, Host& host) {
    if (!requireLoadedTournament(t, host)) {
        return false;
    }
    const std::vector<LoggedChange> log = changeLog(t, host);
    auto report = PagedReport::start(
        host, t,
        {{"", "Change log: the changes made by hand", "",
          "Date     Time     Change       Rd Tbl Players                      Old       New", ""}});
    if (!report) {
        // True although nothing was printed: false is kept for a refused command.
        return true;
    }
    Hourglass busy(host);
    for (const LoggedChange& c : log) {
        // The widths 9, 9, 13, 3, 4, 29 and 10 match the column starts in the heading text above;
        // change both together.
        report->line(padded(c.date, 9) + padded(c.time, 9) + padded(c.note.operation, 13) +
                     padded(numberOrBlank(c.note.round), 3) +
                     padded(numberOrBlank(c.note.table), 4) + padded(c.note.players, 29) +
                     padded(c.note.oldValue, 10) + c.note.newValue);
        report->line("    " + c.note.line);
    }
    if (log.empty()) {
        report->line("No changes made by hand have been recorded.");
    }
    report->end();
    return true;
}

}  // namespace swissdraw
