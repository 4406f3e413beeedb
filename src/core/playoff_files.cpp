/*
 * Loads and stores the playoff bracket and the seeding through the host's tournament file calls. A
 * missing file reads as NotFound; one that cannot be read or parsed is Damaged, with a problem
 * text that begins with its name. Bracket and pairing writes pass through save, which records the
 * change before it writes.
 */
#include "core/playoff_files.h"

#include "core/file_reporting.h"
#include "core/history.h"
#include "model/text.h"

namespace swissdraw {

bool playoffFileExists(const Tournament& t, Host& host) {
    return loadTournamentFile(host, t.files.playoff).status == ReadStatus::Ok;
}

PlayoffFile readPlayoffFile(const Tournament& t, Host& host) {
    PlayoffFile result;
    const FileContents file = loadTournamentFile(host, t.files.playoff);
    if (file.status == ReadStatus::NotFound) {
        return result;
    }
    // Damaged stands until the parse has succeeded, so both returns below carry it.
    result.status = PlayoffRead::Damaged;
    if (file.status == ReadStatus::Failed) {
        result.problem = t.files.playoff + ": " + file.reason;
        return result;
    }
    std::string error;
    if (!parsePlayoffFile(file.bytes, t.playerCount(), result.bracket, error)) {
        result.problem = t.files.playoff + ": " + error;
        return result;
    }
    result.status = PlayoffRead::Ok;
    return result;
}

namespace {

FileToWrite playoffWrite(const Tournament& t, Host& host, const PlayoffBracket& b) {
    const std::string& name = t.files.playoff;
    // An empty name is passed on as it is, without asking storedFileName for it.
    return {name.empty() ? name : storedFileName(host, name), formatPlayoffFile(b)};
}

FileToWrite seedingWrite(Host& host, const SeedingFile& f) {
    return {storedFileName(host, kSeedingFileName), formatSeedingFile(f)};
}

bool save(const Tournament& t, Host& host, const std::vector<FileToWrite>& files,
          const std::string& what) {
    recordBeforeWrite(t, host, {"Playoff", what, false, 0, 0, "", "", ""});
    return saveTournamentFiles(host, upper(t.tournamentCode), files).ok;
}

}  // namespace

bool writePlayoffFile(const Tournament& t, Host& host, const PlayoffBracket& b) {
    return save(t, host, {playoffWrite(t, host, b)}, "Playoff bracket saved");
}

bool writePairing(const Tournament& t, Host& host, const SeedingFile& f, const PlayoffBracket& b) {
    // Both files go into one save call, so they share a single history record and a single result.
    return save(t, host, {seedingWrite(host, f), playoffWrite(t, host, b)},
                "Playoff pairing made");
}

SeedingFileRead readSeedingFile(Host& host) {
    SeedingFileRead result;
    const FileContents file = loadTournamentFile(host, kSeedingFileName);
    if (file.status == ReadStatus::NotFound) {
        return result;
    }
    result.status = PlayoffRead::Damaged;
    std::string error = file.reason;
    // After a failed read the parser is skipped and file.reason stays in error; otherwise error is
    // the parser's to fill.
    if (file.status == ReadStatus::Ok && parseSeedingFile(file.bytes, result.seeding, error)) {
        result.status = PlayoffRead::Ok;
        return result;
    }
    result.problem = std::string(kSeedingFileName) + ": " + error;
    return result;
}

bool writeSeedingFile(Host& host, const SeedingFile& f) {
    // No tournament is at hand here, so nothing is recorded and a fixed code replaces
    // tournamentCode.
    return saveTournamentFiles(host, "zrbsepo", {seedingWrite(host, f)}).ok;
}

}  // namespace swissdraw
