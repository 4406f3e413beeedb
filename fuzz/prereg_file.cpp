// The pre-registration file: read as far as it can be; what is read is written, and the written
// file reads back to the same file.

#include "fuzz_support.h"
#include "model/file_formats.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tournament t;
    t.preRegistrations = parsePreRegFile(fuzz::bytesOf(data, size), t);
    fuzz::require(t.preRegCount() <= kMaxPlayers, "no more entries than a tournament holds");
    const std::string written = formatPreRegFile(t);
    const size_t entries = t.preRegistrations.size();
    t.preRegistrations = parsePreRegFile(written, t);
    fuzz::require(t.preRegistrations.size() == entries, "every written entry reads back");
    fuzz::require(formatPreRegFile(t) == written,
                  "a written pre-registration file reads back the same");
    return 0;
}
