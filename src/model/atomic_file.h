#pragma once
// Writing a set of files of one directory so that a crash or a power cut leaves either all the old
// files or all the new ones.
//
// Each file is written and synced beside its target under a temporary name; with more than one
// file a commit record naming the set is written and synced next; then every temporary file is
// renamed over its target, the directory is synced and the record removed. Temporary names and
// records start with ".~", so no listing of the directory mistakes them for the files they
// replace. Recovery, run before a set is read again, completes a save whose record is complete and
// undoes any other (its temporary files are removed; the targets were never touched).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace swissdraw {

struct [[nodiscard]] FileWriteResult {
    bool ok = true;
    std::string fileName;  // the file that could not be written
    std::string reason;    // why, for the message
    explicit operator bool() const { return ok; }
};

struct FileToWrite {
    std::string name;  // in the directory
    std::string bytes;
};

// Writes `files` into `dir` as one transaction. `setName` names the set in the commit record and in
// the temporary names (the tournament code), so recovery can tell the user whose save it finished
// or undid. On failure no target has been touched and the temporary files are removed.
FileWriteResult writeFilesTogether(const std::filesystem::path& dir, const std::string& setName,
                                   const std::vector<FileToWrite>& files);

// Replaces the one file `path` (of any directory) the same way.
FileWriteResult replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Replaces `path` by a file written whole beside it and renamed over it, without syncing: a reader
// sees the old file or the new one, never half of one. For files rebuilt from others (the
// published pages), which the next writing mends after a power cut.
FileWriteResult replaceFileUnsynced(const std::filesystem::path& path, std::string_view bytes);

struct RecoveryReport {
    std::vector<std::string> completed;  // set names whose save was completed
    std::vector<std::string> undone;     // set names whose save was undone
    bool empty() const { return completed.empty() && undone.empty(); }
};

// A temporary file or commit record of the writer: no file of the directory's owner.
bool isWriterFile(const std::string& fileName);

// Completes or undoes every interrupted save in `dir`.
RecoveryReport recoverInterruptedWrites(const std::filesystem::path& dir);

// What the writer does, step by step, for tests that count writes or stop a save half-way.
enum class WriteStep { Written, Synced, RecordWritten, Renamed, DirectorySynced };
// Returns false to make a Written step fail as a full disk would.
using WriteObserver = std::function<bool(WriteStep, const std::filesystem::path&)>;
// Sets the observer called after each step (none by default); returns the one it replaces.
WriteObserver setWriteObserver(WriteObserver observer);

}  // namespace swissdraw
