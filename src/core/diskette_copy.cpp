/*
 * Copies the loaded tournament's files one by one from the data directory into the diskette
 * directory, once the user has answered OK. disketteCopyFiles lists the names, copyOne handles one
 * name and reports one of four results, and copyFilesToDiskette turns these into an outcome and a
 * closing message. A failed write on the first name ends the run, while later failures are
 * collected and the loop goes on.
 */
#include "core/diskette_copy.h"

#include <filesystem>

#include "core/lifecycle.h"
#include "model/atomic_file.h"
#include "model/draw_reasons.h"
#include "model/file_access.h"
#include "model/text.h"

namespace swissdraw {
namespace fs = std::filesystem;
namespace {

enum class FileCopy { Copied, Missing, Unreadable, Unwritable };

struct FileCopyResult {
    FileCopy result = FileCopy::Copied;
    // Empty for Copied and Missing; otherwise the text of the read or write that failed.
    std::string reason;
};

// Copies one file of the data directory into the diskette directory. The target keeps the name
// the file has in the data directory; an existing copy whose name differs only in case is replaced.
FileCopyResult copyOne(const fs::path& from, const fs::path& to, const std::string& name) {
    const fs::path source = findFileIgnoringCase(from, name);
    const FileContents contents = readWholeFile(source);
    if (contents.status == ReadStatus::NotFound) {
        return {FileCopy::Missing, {}};
    }
    // The whole source is in memory before the target is touched, so a failed read leaves an
    // earlier copy on the diskette as it was.
    if (contents.status != ReadStatus::Ok) {
        return {FileCopy::Unreadable, contents.reason};
    }
    const FileWriteResult written =
        replaceFileAtomically(findFileIgnoringCase(to, source.filename().string()), contents.bytes);
    if (!written.ok) {
        return {FileCopy::Unwritable, written.reason};
    }
    return {};
}

}  // namespace

// The round file has to stay first, because the caller judges the drive by the first name alone.
std::vector<std::string> disketteCopyFiles(const Tournament& t) {
    const FileNames& f = t.files;
    std::vector<std::string> names = {f.rounds,   f.setup,   f.players, f.matchProgram,
                                      f.schedule, f.playoff, f.totals,  f.preRegistrations};
    if (t.setup.ratingAdjusting == 1) {
        names.push_back("RZRB" + upper(t.tournamentCode) + ".DAT");
    }
    // The reasons of the drawn rounds; those of a round not drawn (any more) are left behind.
    for (int round = 1; round <= t.currentRound; ++round) {
        // With currentRound 3 this adds the files of rounds 1, 2 and 3; with 0 it adds none.
        names.push_back(drawReasonsFileName(t.tournamentCode, round));
    }
    return names;
}

DisketteCopy copyFilesToDiskette(const Tournament& t, Host& host) {
    DisketteCopy copy;
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        // The outcome is still its default, NotLoaded.
        return copy;
    }
    if (host.ask({"All tournament files will be copied to diskette.", "",
                  "Please put a write enabled diskette in drive A:"},
                 Buttons::OkCancel, Icon::Information, kDisketteBackupTitle) != Answer::Ok) {
        copy.outcome = CopyOutcome::Cancelled;
        return copy;
    }
    const fs::path from(host.dataDirectory());
    const fs::path to(host.disketteDirectory());
    bool driveReady = true;
    {
        // The inner block ends the life of `busy` before any of the closing messages is shown.
        Hourglass busy(host);
        bool first = true;
        for (const std::string& name : disketteCopyFiles(t)) {
            const FileCopyResult result = copyOne(from, to, name);
            // The first file tells whether the diskette takes files at all.
            if (first && result.result == FileCopy::Unwritable) {
                driveReady = false;
                break;
            }
            first = false;
            // Missing is left out on purpose: a file not yet created does not turn the outcome
            // into PartlyCopied.
            if (result.result == FileCopy::Unreadable || result.result == FileCopy::Unwritable) {
                copy.notCopied.push_back(name + ": " + result.reason);
            }
        }
    }
    if (!driveReady) {
        host.beep();
        host.plain({kDriveNotReady});
        copy.outcome = CopyOutcome::DriveNotReady;
        return copy;
    }
    if (copy.notCopied.empty()) {
        host.plain({""});
        copy.outcome = CopyOutcome::Copied;
        return copy;
    }
    std::vector<std::string> lines = {"These files were not copied to diskette:", ""};
    lines.insert(lines.end(), copy.notCopied.begin(), copy.notCopied.end());
    host.ask(std::move(lines), Buttons::Ok, Icon::Exclamation, kDisketteBackupTitle);
    copy.outcome = CopyOutcome::PartlyCopied;
    return copy;
}

}  // namespace swissdraw
