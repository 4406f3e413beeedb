#pragma once
// One running program per data directory: an exclusive lock on a file in that directory. The
// operating system drops the lock when the process ends, so a crashed program never blocks the
// next start.

#include <filesystem>

#include "model/file_names.h"

namespace swissdraw {

inline constexpr const char* kAlreadyRunning = "This application is already running!";

class InstanceLock {
  public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock of `dataDirectory`; false when another process holds it. A directory whose
    // lock file cannot be created is not locked and counts as free.
    bool acquire(const std::filesystem::path& dataDirectory);
    void release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace swissdraw
