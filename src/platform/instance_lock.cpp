/*
 * Keeps an exclusive flock on a file in the data directory for as long as the descriptor stays
 * open.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace swissdraw {

InstanceLock::~InstanceLock() {
    release();
}

bool InstanceLock::acquire(const std::filesystem::path& dataDirectory) {
    // flock treats each open separately, so a lock still held here would make this object's own
    // new attempt fail.
    release();
    const auto file = (dataDirectory / kInstanceLockFileName).string();
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return true;  // a read-only directory: nothing to guard against
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace swissdraw
