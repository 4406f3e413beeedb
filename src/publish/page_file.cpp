/*
 * Writes a page to a temporary file in the page's own folder and renames it over the old one as
 * the last step, so a failure before that leaves the old page as it was.
 */
#include "publish/page_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace swissdraw {

FileWriteResult writePageWhole(const std::filesystem::path& path, std::string_view bytes) {
    // The writer's prefix: no page name starts with it, so the server never answers with one.
    const std::filesystem::path temp = path.parent_path() / (".~" + path.filename().string());
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return {false, path.filename().string(), std::strerror(errno)};
    }
    int error = 0;
    size_t done = 0;
    while (error == 0 && done < bytes.size()) {
        // write may take less than asked: of 10000 bytes it may take 4096, and the next turn goes
        // on from there with 5904.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno != EINTR) {
                error = errno;
            }
            continue;
        }
        done += static_cast<size_t>(n);
    }
    // close can report a late write error, so it is checked before the rename.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return {false, path.filename().string(), std::strerror(error)};
    }
    return {};
}

}  // namespace swissdraw
