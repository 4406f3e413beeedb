/*
 * Reads match results from a text file into the current round and reports each record it refuses.
 * The bytes are cut into lines, the lines into fields, and the fields are checked against the
 * tournament before a match is scored. A bad first record stops the reading before anything is
 * stored, while a bad later record only adds an error line and the rest go on. The round
 * bookkeeping runs after a completed reading and again when the window closes.
 */
#include "results/result_import.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/tournament_files.h"
#include "model/file_access.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "results/result_entry.h"
#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;

// The import file of the diskette directory, its name matched without regard to case.
std::optional<fs::path> findImportFile(Host& host) {
    // Passed to is_regular_file so that an entry whose type cannot be read counts as no match
    // instead of throwing.
    std::error_code ec;
    std::vector<fs::path> found;
    for (const auto& entry : directoryEntries(host.disketteDirectory())) {
        if (entry.is_regular_file(ec) &&
            equalsIgnoreCase(entry.path().filename().string(), kResultImportFile)) {
            found.push_back(entry.path());
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    // Where names differ only in case, several files can match; sorting makes the choice
    // independent of the directory order.
    std::sort(found.begin(), found.end());
    return found.front();
}

// Lines ended by CR, LF or CR LF, up to the end-of-file mark old editors write (Ctrl-Z); a line
// holding only blanks is no record.
std::vector<std::string> recordLines(const std::string& file) {
    // Without a Ctrl-Z, find gives npos and substr keeps the whole file.
    const std::string bytes = file.substr(0, file.find('\x1A'));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        if (line.find_first_not_of(" \t") != std::string::npos) {
            lines.push_back(std::move(line));
        }
        start = end + 1;
        // CR LF counts as one line end: in "A\r\nB" the CR is at 1, start becomes 2, finds the LF
        // and moves to 3.
        if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() &&
            bytes[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

// The comma-separated fields of one record, quoted or bare, blanks around them dropped; nothing
// when the record cannot be read (a quote that is not closed, text after a closing quote).
std::optional<std::vector<std::string>> recordFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
            ++pos;
        }
        if (pos < line.size() && line[pos] == '"') {
            // A doubled quote is not an escape: the field ends at the first closing quote, and a
            // second quote right after it makes the record unreadable. Blanks inside the quotes
            // are kept.
            const size_t close = line.find('"', pos + 1);
            if (close == std::string::npos) {
                return std::nullopt;
            }
            fields.push_back(line.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
                ++pos;
            }
            if (pos < line.size() && line[pos] != ',') {
                return std::nullopt;
            }
        } else {
            // With no comma left, the field runs to the end of the line. After a trailing comma
            // pos equals the line size, so "1,2," gives three fields, the last one empty.
            const size_t comma = std::min(line.find(',', pos), line.size());
            fields.push_back(trim(line.substr(pos, comma - pos)));
            pos = comma;
        }
        if (pos >= line.size()) {
            return fields;
        }
        ++pos;  // the comma
    }
}

void refuse(Host& host, std::vector<std::string> lines) {
    host.beep();
    host.plain(std::move(lines));
}

// The checks of one match record, the first failing one refusing it. `shownTable` gets the
// table's whole part once the table has passed.
bool recordValid(const Tournament& t, const std::vector<std::string>& f, bool fourFields,
                 std::string& shownTable, int& tableNo, int& a, int& b, int& d) {
    // Two players share a table, so 17 active players give tables 1 to 8 at most.
    const int lastTable = std::min(t.activeCount / 2, t.tableCapacity());
    const auto table = wholePartInRange(f[0], 1, lastTable);
    // The range test has to come first, since the table number is used as an index here.
    if (!table || !t.table(t.currentRound, *table).inUse()) {
        return false;
    }
    tableNo = *table;
    // From here on an error line shows the number used: "12.7" is read and shown as 12. Before
    // this point it shows the text from the file.
    shownTable = std::to_string(tableNo);
    const std::string draws = fourFields ? f[3] : "0";
    if (!isNumeric(f[1]) || !isNumeric(f[2]) || !isNumeric(draws)) {
        return false;
    }
    // Fractions are rounded down, not towards zero: "6.9" counts as 6, but "-0.5" becomes -1 and
    // is refused.
    const auto first = wholePartInRange(f[1], 0, 9);
    const auto second = wholePartInRange(f[2], 0, 9);
    const auto drawn = wholePartInRange(draws, 0, 3);
    if (!first || !second || !drawn) {
        return false;
    }
    a = *first;
    b = *second;
    d = *drawn;
    // Active validation decides alone and ends the checks: 6-3 is a possible split of three duels,
    // 5-4 is not.
    if (t.validationActive) {
        return isValidResultPair(a, b);
    }
    if (t.setup.pointConversion) {
        // The values go in as whole numbers again, fractions already dropped. Duels won and drawn
        // may total 3 at most: 2, 1, 0 passes, while 2, 1, 1 makes 4 and is refused.
        return resultIsValid(t, std::to_string(a), std::to_string(b), std::to_string(d),
                             ResultSource::Diskette)
            .valid;
    }
    return true;
}

// Starts at field 1 because `table` stands in for field 0: a refused 12,5,4 gives "Result error 12
// 5 4".
std::string resultErrorLine(const std::vector<std::string>& fields, const std::string& table) {
    std::string line = "Result error " + table;
    for (size_t i = 1; i < fields.size(); ++i) {
        line += " " + fields[i];
    }
    return line;
}

}  // namespace

bool openResultImport(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded || t.currentRound < 1) {
        host.plain({kNoValidMatchProgram});
        return false;
    }
    if (t.setup.ukScoring) {
        refuse(host, {"Sorry, the UK scoring system is not supported"});
        return false;
    }
    return true;
}

std::string resultImportCaption(const Tournament& t) {
    return "Diskette input of match results from round " + std::to_string(t.currentRound);
}

std::vector<std::string> resultImportExplanation(const Tournament& t) {
    // The sample follows the tournament setup, not the state of the box. Both forms of the first
    // row describe the same match: duels won 2 and 1 are 6 and 3 points.
    const bool conversion = t.setup.pointConversion;
    return {"Name of file:  ZRBMATCH.DAT",
            "",
            "First record: Tournament code, round",
            "Then one record per match result:  table,points,points",
            "The EOR character must be a Carriage Return (Chr(13)).",
            "",
            "The record items must be comma-delimited. Example:",
            "",
            t.tournamentCode + "," + std::to_string(t.currentRound),
            conversion ? "1,2,1,0" : "1,6,3",
            conversion ? "12,1,1,1" : "12,1,4",
            "",
            " As long as above formal demands are met the records will update the match file. "
            "Errors will be reported on the screen."};
}

bool pointConversionBoxDefault(const Tournament& t) {
    return t.setup.pointConversion;
}

ResultImportOutcome importResults(Tournament& t, Host& host, bool pointConversionBox) {
    ResultImportOutcome outcome;
    // The opening conditions are tested again at each reading, so none of the later steps runs
    // without a drawn round.
    if (!openResultImport(t, host)) {
        return outcome;
    }
    if (pointConversionBox && !t.setup.pointConversion) {
        refuse(host, {"Point Conversion is not active", "Please see the setup for the tournament"});
        return outcome;
    }
    // Set before the file is looked for, so a missing or oversized file also clears the old error
    // list.
    outcome.errorsCleared = true;
    const auto path = findImportFile(host);
    const FileContents file =
        path ? readWholeFile(*path, kMaxResultImportFileSize) : FileContents{};
    if (file.tooLarge) {
        refuse(host, {"ZRBMATCH.DAT is far too large for a results file",
                      "A round has at most " + std::to_string(kMaxPlayers / 2) +
                          " tables, one record each"});
        return outcome;
    }
    if (file.status != ReadStatus::Ok) {
        refuse(host, {"Valid data file not found or diskette drive not ready"});
        return outcome;
    }
    if (readResultRecords(t, host, file.bytes, pointConversionBox, outcome)) {
        // Saved at once: the summary says the results are recorded.
        outcome.saved = static_cast<bool>(updateRoundsNow(t, host));
    }
    return outcome;
}

bool readResultRecords(Tournament& t, Host& host, const std::string& bytes, bool pointConversionBox,
                       ResultImportOutcome& outcome) {
    const std::vector<std::string> lines = recordLines(bytes);
    const auto first = lines.empty() ? std::nullopt : recordFields(lines.front());
    // The size test must precede the access to the second field; an empty file arrives here as a
    // missing first record.
    if (!first || first->size() != 2 || !isNumeric((*first)[1])) {
        refuse(host, {"Wrong identification in the first record"});
        return false;
    }
    if (upper(trim((*first)[0])) != upper(t.tournamentCode)) {
        refuse(host, {"Wrong tournament code in the first record"});
        return false;
    }
    // Compared as a double, so "3.0" matches round 3 and "3.5" does not. The numeric test above
    // guarantees a value to dereference.
    if (*numericValue((*first)[1]) != t.currentRound) {
        refuse(host, {"Wrong round in the first record. Must be current round."});
        return false;
    }

    outcome.read = true;
    // Must be taken before any match is scored, because the records themselves may complete the
    // round.
    const bool wasComplete = roundComplete(t, t.currentRound);
    const size_t fieldCount = pointConversionBox ? 4 : 3;
    {
        Hourglass busy(host);
        for (size_t i = 1; i < lines.size(); ++i) {
            const auto fields = recordFields(lines[i]);
            // A record of the other layout would shift every later value: it cannot be read.
            if (!fields || fields->size() != fieldCount) {
                outcome.errors.push_back("Record error");
                continue;
            }
            // Starts as the file's own text, so that a record refused for its table still shows
            // what was typed.
            std::string shownTable = (*fields)[0];
            int tableNo = 0, a = 0, b = 0, d = 0;
            if (!recordValid(t, *fields, pointConversionBox, shownTable, tableNo, a, b, d)) {
                outcome.errors.push_back(resultErrorLine(*fields, shownTable));
                continue;
            }
            // Stored immediately and not undone if a later record fails. The count is of records,
            // so two valid records for one table add 2.
            scoreMatch(t, t.currentRound, tableNo, a, b, d);
            ++outcome.recorded;
        }
    }
    outcome.summary = {"", std::to_string(outcome.recorded) + " match results for round " +
                               std::to_string(t.currentRound) + " successfully recorded."};
    // Changes to a round that was already complete change the standings; the bookkeeping only
    // recalculates when a round becomes complete.
    if (wasComplete && outcome.recorded > 0) {
        calculateStandings(t);
    }
    // The last summary line is the count sentence; the first is only the empty spacer.
    t.changed.describe({"Result import", outcome.summary.back(),
                        wasComplete && outcome.recorded > 0, t.currentRound, 0, "", "", ""});
    return true;
}

// Runs the bookkeeping even if no file was read while the window was open.
SaveResult closeResultImport(Tournament& t, Host& host) {
    return updateRounds(t, host);
}

}  // namespace swissdraw
