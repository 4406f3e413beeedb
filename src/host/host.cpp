/*
 * Formats the local date for export files by default.
 */
#include "host/host.h"

#include <ctime>

namespace swissdraw {

std::string Host::currentDateStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Eight digits and the terminator need nine bytes.
    char buffer[16];
    return std::string(buffer, std::strftime(buffer, sizeof buffer, "%Y%m%d", &local));
}

}  // namespace swissdraw
