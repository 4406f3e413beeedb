#include "model/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "model/file_access.h"

namespace swissdraw {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempPrefix = ".~new.";
constexpr std::string_view kRecordPrefix = ".~save.";
constexpr std::string_view kRecordHeading = "swissdraw save";
constexpr std::string_view kRecordEnd = "end";

WriteObserver& observer() {
    static WriteObserver current;
    return current;
}

bool observe(WriteStep step, const fs::path& path) {
    return !observer() || observer()(step, path);
}

// Unique for every save of this run and, through the clock, of every other run.
std::string newToken() {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    return std::to_string(::getpid()) + "-" + std::to_string(now & 0xffffffffffLL) + "-" +
           std::to_string(counter++);
}

std::string tempName(const std::string& setName, const std::string& token,
                     const std::string& target) {
    return std::string(kTempPrefix) + setName + "." + token + "." + target;
}

std::string recordName(const std::string& setName) {
    return std::string(kRecordPrefix) + setName;
}

enum class Durability {
    None,            // a file that may be lost in a crash
    StartWriteBack,  // synced later with syncWrittenFile, together with the others of its save
    Synced,
};

// Asks the system to start writing the file to the disk now, without waiting. When every file of
// a save has been started before the first is synced, the syncs share their journal commits, so
// one more file in a save costs little more than its bytes.
void startWriteBack(int fd) {
#ifdef __linux__
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

// Writes all of `bytes` to a new file; returns the error number, 0 when done.
int writeNewFile(const fs::path& path, std::string_view bytes, Durability durability) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    size_t done = 0;
    while (error == 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno != EINTR) {
                error = errno;
            }
            continue;
        }
        done += static_cast<size_t>(n);
    }
    if (error == 0 && durability == Durability::StartWriteBack) {
        startWriteBack(fd);
    }
    const bool sync = durability == Durability::Synced;
    if (sync && error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (sync && error == 0) {
        observe(WriteStep::Synced, path);
    }
    return error;
}

// Waits until a file written with StartWriteBack is on the disk; returns the error number.
int syncWrittenFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0) {
        observe(WriteStep::Synced, path);
    }
    return error;
}

// Makes renames and removals durable; a directory that cannot be synced is no reason to fail.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    observe(WriteStep::DirectorySynced, dir);
}

void removeQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

FileWriteResult failure(const std::string& fileName, int error) {
    return {false, fileName, std::strerror(error)};
}

std::string recordText(const std::string& token, const std::vector<FileToWrite>& files) {
    std::string text = std::string(kRecordHeading) + "\n" + token + "\n";
    for (const auto& file : files) {
        text += file.name + "\n";
    }
    return text + std::string(kRecordEnd) + "\n";
}

struct Record {
    bool complete = false;
    std::string token;
    std::vector<std::string> names;
};

Record parseRecord(const std::string& bytes) {
    Record record;
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(bytes.substr(start, end - start));
    }
    if (lines.size() < 3 || lines.front() != kRecordHeading || lines.back() != kRecordEnd ||
        start != bytes.size()) {
        return record;
    }
    record.complete = true;
    record.token = lines[1];
    record.names.assign(lines.begin() + 2, lines.end() - 1);
    for (const auto& name : record.names) {
        // A record names files of its own directory only.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
            record.complete = false;
        }
    }
    return record;
}

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool isWriterFile(const std::string& fileName) {
    return startsWith(fileName, kTempPrefix) || startsWith(fileName, kRecordPrefix);
}

WriteObserver setWriteObserver(WriteObserver replacement) {
    WriteObserver previous = std::move(observer());
    observer() = std::move(replacement);
    return previous;
}

FileWriteResult writeFilesTogether(const fs::path& dir, const std::string& setName,
                                   const std::vector<FileToWrite>& files) {
    if (files.empty()) {
        return {};
    }
    // A target that is no ordinary file could not be replaced: nothing is written.
    std::error_code ec;
    for (const auto& file : files) {
        const auto status = fs::status(dir / file.name, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            return {false, file.name, "it is not an ordinary file"};
        }
    }
    const std::string token = newToken();
    std::vector<fs::path> temps;
    const auto undo = [&] {
        for (const auto& temp : temps) {
            removeQuietly(temp);
        }
    };
    for (const auto& file : files) {
        const fs::path temp = dir / tempName(setName, token, file.name);
        if (const int error = writeNewFile(temp, file.bytes, Durability::StartWriteBack)) {
            if (error != EEXIST) {
                removeQuietly(temp);
            }
            undo();
            return failure(file.name, error);
        }
        temps.push_back(temp);
        if (!observe(WriteStep::Written, dir / file.name)) {
            undo();
            return failure(file.name, ENOSPC);
        }
    }
    // All are written before the first is synced (see startWriteBack).
    for (size_t i = 0; i < files.size(); ++i) {
        if (const int error = syncWrittenFile(temps[i])) {
            undo();
            return failure(files[i].name, error);
        }
    }
    // One file needs no record: its rename alone is all or nothing.
    const fs::path record = dir / recordName(setName);
    const bool recorded = files.size() > 1;
    if (recorded) {
        removeQuietly(record);
        if (const int error = writeNewFile(record, recordText(token, files), Durability::Synced)) {
            removeQuietly(record);
            undo();
            return failure(files.front().name, error);
        }
        syncDirectory(dir);
        observe(WriteStep::RecordWritten, record);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const fs::path target = dir / files[i].name;
        if (::rename(temps[i].c_str(), target.c_str()) != 0) {
            const int error = errno;
            if (i == 0) {
                // Nothing has been replaced yet: the save is undone.
                removeQuietly(record);
                undo();
                return failure(files[i].name, error);
            }
            // Part of the set is in place: the record completes it when the tournament is next
            // started; the save is reported as failed now.
            return failure(files[i].name, error);
        }
        observe(WriteStep::Renamed, target);
    }
    syncDirectory(dir);
    if (recorded) {
        removeQuietly(record);
    }
    return {};
}

FileWriteResult replaceFileAtomically(const fs::path& path, std::string_view bytes) {
    return writeFilesTogether(path.parent_path(), "",
                              {{path.filename().string(), std::string(bytes)}});
}

RecoveryReport recoverInterruptedWrites(const fs::path& dir) {
    RecoveryReport report;
    std::error_code ec;
    std::vector<std::string> records;
    std::vector<std::string> temps;
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(ec)) {
            continue;
        }
        if (startsWith(name, kRecordPrefix)) {
            records.push_back(name);
        } else if (startsWith(name, kTempPrefix)) {
            temps.push_back(name);
        }
    }
    if (records.empty() && temps.empty()) {
        return report;
    }
    std::set<std::string> finished;  // temporary names renamed by a complete record
    bool renamed = false;
    for (const auto& name : records) {
        const std::string setName = name.substr(kRecordPrefix.size());
        const FileContents contents = readWholeFile(dir / name);
        const Record record = parseRecord(contents.bytes);
        if (contents.status == ReadStatus::Ok && record.complete) {
            for (const auto& target : record.names) {
                const std::string temp = tempName(setName, record.token, target);
                if (fs::is_regular_file(dir / temp, ec) &&
                    ::rename((dir / temp).c_str(), (dir / target).c_str()) == 0) {
                    renamed = true;
                    finished.insert(temp);
                }
            }
            report.completed.push_back(setName);
        } else {
            report.undone.push_back(setName);
        }
    }
    if (renamed) {
        syncDirectory(dir);
    }
    std::set<std::string> undoneSets(report.undone.begin(), report.undone.end());
    for (const auto& temp : temps) {
        if (finished.count(temp)) {
            continue;
        }
        const std::string rest = temp.substr(kTempPrefix.size());
        const std::string setName = rest.substr(0, rest.find('.'));
        removeQuietly(dir / temp);
        if (!setName.empty() && !undoneSets.count(setName) &&
            std::find(report.completed.begin(), report.completed.end(), setName) ==
                report.completed.end()) {
            undoneSets.insert(setName);
            report.undone.push_back(setName);
        }
    }
    for (const auto& name : records) {
        removeQuietly(dir / name);
    }
    return report;
}

FileWriteResult replaceFileUnsynced(const fs::path& path, std::string_view bytes) {
    const std::string name = path.filename().string();
    const fs::path temp = path.parent_path() / (std::string(kTempPrefix) + name);
    removeQuietly(temp);  // a leftover, or a link that must not be written through
    int error = writeNewFile(temp, bytes, Durability::None);
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        removeQuietly(temp);
        return failure(name, error);
    }
    return {};
}

}  // namespace swissdraw
