#pragma once
// Result import from diskette: the match results of the current round from the file
// "ZRBMATCH.DAT" of the diskette directory, checked and stored record by record.
//
// The file: one record per line. The first record is the tournament code and the round; each
// further record one match, three fields (table, points, points) or, with the Point Conversion
// box on, four (table, duels won, duels won, duels drawn). Fields are separated by commas and may
// be quoted.

#include <cstdint>
#include <string>
#include <vector>

#include "core/file_reporting.h"
#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kResultImportFile = "ZRBMATCH.DAT";
inline constexpr const char* kResultImportCaption = "Match results from diskette";
// A round of 499 tables takes some 6 KB; a file far beyond that is refused before it is read.
inline constexpr std::uintmax_t kMaxResultImportFileSize = 1024u * 1024u;

// "Results, Dis&kette": false (after its message) without a loaded tournament with a round drawn,
// or in a UK tournament, which this route does not support.
bool openResultImport(const Tournament& t, Host& host);

// The window's caption once opened, and its explanation text.
std::string resultImportCaption(const Tournament& t);
std::vector<std::string> resultImportExplanation(const Tournament& t);
// The Point Conversion box starts on in point-conversion tournaments.
bool pointConversionBoxDefault(const Tournament& t);

struct ResultImportOutcome {
    bool read = false;  // false: the whole file was refused with one message
    // The reading got as far as opening the file, which starts the error list afresh; a layout
    // refused before that leaves the list of the last reading.
    bool errorsCleared = false;
    int recorded = 0;
    std::vector<std::string> errors;  // one line per refused record
    // Added to the explanation text after a reading: an empty line and the count.
    std::vector<std::string> summary;
    bool saved = true;  // false: the results are in memory but a file could not be written
};

// "&Read diskette": reads the file, stores every valid record with the scoring rules, then runs
// the round bookkeeping. `pointConversionBox` selects the four-field layout.
ResultImportOutcome importResults(Tournament& t, Host& host, bool pointConversionBox);

// The reading of a file's bytes once it is found: the first record's checks, then every record
// checked and stored. False (after its message) when the first record refuses the whole file;
// the round bookkeeping is left to the caller.
bool readResultRecords(Tournament& t, Host& host, const std::string& bytes, bool pointConversionBox,
                       ResultImportOutcome& outcome);

// "Save and E&xit" and every other way of closing the window: the round bookkeeping.
SaveResult closeResultImport(Tournament& t, Host& host);

}  // namespace swissdraw
