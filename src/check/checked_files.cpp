/*
 * Fills a CheckedFiles from one tournament's files, in an order where each step prepares the next.
 * The setup gives the number of rounds and helps read the players, the round counter decides which
 * files must exist, and the player count sizes the tables and the schedule. FileReader fetches the
 * bytes and words the errors, while the parsers fill the values. Trouble in the setup, counters,
 * players, tables, schedule or totals ends the read with false; a reasons file that does not parse
 * is only listed.
 */
#include "check/checked_files.h"

#include <algorithm>

#include "model/csv_reader.h"
#include "model/file_access.h"
#include "model/file_formats.h"
#include "model/file_names.h"
#include "model/text.h"

namespace swissdraw::check {
namespace {

// Refers to the caller's directory and error text, so it must not outlive them. Both methods
// return bool so that reads and parses chain with || and stop at the first failure, whose text
// stays in `why`.
struct FileReader {
    const std::filesystem::path& dir;
    std::string code;
    std::string& why;

    // The bytes of the file with `suffix`; false with `why` set when it cannot be read, or when
    // it is missing and `required`.
    bool read(const char* suffix, bool required, FileContents& file) {
        const std::string name = code + suffix;
        file = readWholeFile(findFileIgnoringCase(dir, name));
        // A missing optional file passes, so callers look at file.status before they use the
        // bytes. A failed read is an error even for an optional file.
        if (file.status == ReadStatus::Failed || (required && file.status != ReadStatus::Ok)) {
            why = name + ": " + (file.reason.empty() ? "not found" : file.reason);
            return false;
        }
        return true;
    }
    // The parse is an argument of the call and has run before this body; `error` comes by
    // reference and so holds the parser's text by then.
    bool parsed(const char* suffix, bool ok, const std::string& error) {
        if (!ok) {
            why = code + suffix + ": " + error;
        }
        return ok;
    }
};

bool readTotals(std::string_view bytes, std::vector<StoredStanding>& out, std::string& error) {
    CsvReader r(bytes);
    while (!r.onlyBlanksLeft()) {
        StoredStanding s;
        // The number is held to kMaxPlayers, not to this tournament's player count, so a line may
        // name a player the player file lacks.
        if (!r.integer(s.playerNo, 1, kMaxPlayers) || !r.real(s.matchPoints) ||
            !r.real(s.resistance) || !r.real(s.matchRatio) || !r.real(s.duelsWon) ||
            !r.real(s.duelRatio)) {
            error = r.error();
            return false;
        }
        out.push_back(s);
    }
    return true;
}

}  // namespace

bool readCheckedFiles(const std::filesystem::path& dataDir, const std::string& code,
                      CheckedFiles& out, std::string& why) {
    if (!isTournamentCode(code)) {
        why = code + " is not a tournament code";
        return false;
    }
    // Nothing of an earlier read may mix in. A failure further down leaves `out` partly filled, so
    // it counts only when true is returned.
    out = CheckedFiles{};
    out.code = upper(code);
    FileReader files{dataDir, out.code, why};
    FileContents file;
    std::string error;

    if (!files.read("fast.dat", true, file) ||
        !files.parsed("fast.dat", parseSetupFile(file.bytes, out.setup, error), error)) {
        return false;
    }
    RoundFileValues counters;
    if (!files.read("rund.dat", true, file) ||
        !files.parsed("rund.dat", parseRoundFile(file.bytes, counters, error), error)) {
        return false;
    }
    out.currentRound = counters.currentRound;
    out.roundsCompleted = counters.roundsCompleted;

    Tournament forRatings;  // the player reader needs the setup: the capacity and guest ratings
    forRatings.setup = out.setup;
    PlayerFileValues players;
    if (!files.read("delt.dat", out.currentRound > 0, file)) {
        return false;
    }
    if (file.status == ReadStatus::Ok &&
        !files.parsed("delt.dat", parsePlayerFile(file.bytes, forRatings, players, error), error)) {
        return false;
    }
    out.players = std::move(players.players);

    // At least round 1 gets its rows, whatever the setup says. Index 0 is filler: 7 players give 4
    // table entries (tables 1 to 3) and 8 schedule entries.
    const int rounds = std::clamp(out.setup.maxRounds, 1, kMaxRoundsLimit);
    const int playerCount = out.playerCount();
    out.matchProgram.assign(rounds + 1, std::vector<TableEntry>(playerCount / 2 + 1));
    out.schedule.assign(rounds + 1, std::vector<ScheduleEntry>(playerCount + 1));
    // In round 0 neither file is read, even if it exists, and the entries keep their defaults.
    if (out.currentRound > 0) {
        if (!files.read("kamp.dat", true, file) ||
            !files.parsed(
                "kamp.dat",
                parseMatchProgramFile(file.bytes, playerCount, rounds, out.matchProgram, error),
                error) ||
            !files.read("skem.dat", true, file) ||
            !files.parsed("skem.dat",
                          parseScheduleFile(file.bytes, playerCount, rounds, out.schedule, error),
                          error)) {
            return false;
        }
    }

    if (!files.read("slut.dat", false, file)) {
        return false;
    }
    if (file.status == ReadStatus::Ok) {
        out.totalsRead = true;
        if (!files.parsed("slut.dat", readTotals(file.bytes, out.totals, error), error)) {
            return false;
        }
    }
    // The reasons of the drawn rounds; a file of a later round is a leftover of a draw taken back.
    for (int round = 1; round <= std::min(out.currentRound, rounds); ++round) {
        // read() puts the code in front again, so it is cut off here; this relies on the file name
        // starting with the code.
        const std::string suffix = drawReasonsFileName(out.code, round).substr(out.code.size());
        std::vector<DrawReason> ofRound;
        if (!files.read(suffix.c_str(), false, file)) {
            return false;
        }
        if (file.status != ReadStatus::Ok) {
            continue;
        }
        // `ofRound` is new for each round, so reasons parsed before the error are dropped with it.
        if (!parseDrawReasons(file.bytes, round, ofRound, error)) {
            out.unreadableReasons.push_back(out.code + suffix + ": " + error);
            continue;
        }
        out.reasons.insert(out.reasons.end(), ofRound.begin(), ofRound.end());
    }
    return true;
}

}  // namespace swissdraw::check
