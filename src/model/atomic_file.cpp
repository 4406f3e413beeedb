#include "model/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace swissdraw {
namespace {

FileWriteResult failure(int error) {
    return {false, std::strerror(error)};
}

// Writes all of `bytes` to an open descriptor, then syncs it when asked to.
int writeAll(int fd, std::string_view bytes, bool sync) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    if (sync && ::fsync(fd) != 0) {
        return errno;
    }
    return 0;
}

// Makes the rename itself durable; a directory that cannot be synced is no reason to fail.
void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

FileWriteResult writeBesideAndRename(const std::filesystem::path& path, std::string_view bytes,
                                     bool sync) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return failure(errno);
    }
    int error = writeAll(fd, bytes, sync);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return failure(error);
    }
    if (sync) {
        syncDirectory(path.parent_path());
    }
    return {};
}

}  // namespace

FileWriteResult replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return writeBesideAndRename(path, bytes, true);
}

FileWriteResult replaceFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    return writeBesideAndRename(path, bytes, false);
}

FileWriteResult appendLines(const std::filesystem::path& path, std::string_view lines) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        return failure(errno);
    }
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : 0;
    const off_t oldSize = error == 0 ? info.st_size : 0;
    std::string bytes;
    if (error == 0 && oldSize > 0) {
        char last = '\n';
        if (::pread(fd, &last, 1, oldSize - 1) == 1 && last != '\n' && last != '\r') {
            bytes = "\r\n";
        }
    }
    bytes += lines;
    if (error == 0) {
        error = writeAll(fd, bytes, true);
        if (error != 0) {
            // Take a partly written line back off so the file stays as it was.
            if (::ftruncate(fd, oldSize) == 0) {
                ::fsync(fd);
            }
        }
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        return failure(error);
    }
    return {};
}

}  // namespace swissdraw
