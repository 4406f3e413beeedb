#include "core/playoff_files.h"

#include "core/file_reporting.h"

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

bool writePlayoffFile(const Tournament& t, Host& host, const PlayoffBracket& b) {
    return saveTournamentFile(host, t.files.playoff, formatPlayoffFile(b));
}

std::optional<SeedingFile> readSeedingFile(Host& host) {
    const FileContents file = loadTournamentFile(host, kSeedingFileName);
    SeedingFile f;
    std::string error;
    if (file.status != ReadStatus::Ok || !parseSeedingFile(file.bytes, f, error)) {
        return std::nullopt;
    }
    return f;
}

bool writeSeedingFile(Host& host, const SeedingFile& f) {
    return saveTournamentFile(host, kSeedingFileName, formatSeedingFile(f));
}

}  // namespace swissdraw
