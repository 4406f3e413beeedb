/*
 * Joins the file functions of the model to the host: names are looked up in the data directory
 * without regard to case, and failed writes become message boxes. saveTournamentFiles both shows a
 * failure and returns it, so a caller only has to stop, not report it again.
 */
#include "core/file_reporting.h"

#include <filesystem>

namespace swissdraw {
namespace {

std::filesystem::path locate(Host& host, const std::string& fileName) {
    return findFileIgnoringCase(std::filesystem::path(host.dataDirectory()), fileName);
}

void showWriteFailure(Host& host, const std::string& fileName, const std::string& reason) {
    host.message(
        {{"Could not write the file " + fileName, reason}, Buttons::Ok, Icon::Critical, ""});
}

}  // namespace

FileContents loadTournamentFile(Host& host, const std::string& fileName) {
    // An empty name is answered as a file not found, not as a failed read, so callers treat it
    // like a file that does not exist yet.
    if (fileName.empty()) {
        return {ReadStatus::NotFound, {}, "no tournament code is set"};
    }
    return readWholeFile(locate(host, fileName));
}

// Gives the bare name without its directory; callers that need a path join it to the data
// directory themselves.
std::string storedFileName(Host& host, const std::string& fileName) {
    return locate(host, fileName).filename().string();
}

SaveResult saveTournamentFiles(Host& host, const std::string& setName,
                               const std::vector<FileToWrite>& files) {
    // All names are checked before the first write, so one empty name turns down the whole set
    // with nothing written.
    for (const auto& file : files) {
        if (file.name.empty()) {
            showWriteFailure(host, file.name, "no tournament code is set");
            return {false, file.name, "no tournament code is set"};
        }
    }
    SaveResult result =
        writeFilesTogether(std::filesystem::path(host.dataDirectory()), setName, files);
    if (!result.ok) {
        showWriteFailure(host, result.fileName, result.reason);
    }
    return result;
}

void recoverInterruptedSaves(Host& host) {
    const RecoveryReport report =
        recoverInterruptedWrites(std::filesystem::path(host.dataDirectory()));
    for (const auto& code : report.completed) {
        host.plain(
            {"A save of tournament " + code + " was interrupted.", "It has now been completed."});
    }
    for (const auto& code : report.undone) {
        host.plain({"A save of tournament " + code + " was interrupted.",
                    "It has been undone: the tournament is as it was before it."});
    }
}

void showFatalFileError(Host& host, std::vector<std::string> lines) {
    host.message({std::move(lines), Buttons::Ok, Icon::Critical, kFatalErrorTitle});
}

}  // namespace swissdraw
