// The pre-registration file: read as far as it can be; what is read is written and read back as
// the same entries.

#include "fuzz_support.h"
#include "model/file_formats.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tournament t;
    t.preRegistrations = parsePreRegFile(fuzz::bytesOf(data, size), t);
    fuzz::require(t.preRegCount() <= kMaxPlayers, "no more entries than a tournament holds");
    fuzz::require(parsePreRegFile(formatPreRegFile(t), t) == t.preRegistrations,
                  "a written pre-registration file reads back as the same entries");
    return 0;
}
