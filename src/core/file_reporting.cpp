#include "core/file_reporting.h"

#include <filesystem>

#include "model/atomic_file.h"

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
    if (fileName.empty()) {
        return {ReadStatus::NotFound, {}, "no tournament code is set"};
    }
    return readWholeFile(locate(host, fileName));
}

bool saveTournamentFile(Host& host, const std::string& fileName, const std::string& bytes) {
    if (fileName.empty()) {
        showWriteFailure(host, fileName, "no tournament code is set");
        return false;
    }
    const FileWriteResult result = replaceFileAtomically(locate(host, fileName), bytes);
    if (!result.ok) {
        showWriteFailure(host, fileName, result.reason);
    }
    return result.ok;
}

bool appendTournamentFile(Host& host, const std::string& fileName, const std::string& lines) {
    if (fileName.empty()) {
        showWriteFailure(host, fileName, "no tournament code is set");
        return false;
    }
    const FileWriteResult result = appendLines(locate(host, fileName), lines);
    if (!result.ok) {
        showWriteFailure(host, fileName, result.reason);
    }
    return result.ok;
}

void showFatalFileError(Host& host, std::vector<std::string> lines) {
    host.message({std::move(lines), Buttons::Ok, Icon::Critical, kFatalErrorTitle});
}

}  // namespace swissdraw
