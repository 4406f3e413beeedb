// The installation's settings file: every text gives settings, the paths within reach of a
// directory.

#include "fuzz_support.h"
#include "platform/settings.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Settings s =
        parseSettings(fuzz::bytesOf(data, size), "/opt/swissdraw", "/opt/swissdraw/data");
    fuzz::require(
        !s.organiserName.empty() && !s.dataDirectory.empty() && !s.disketteDirectory.empty(),
        "every setting has a value");
    return 0;
}
