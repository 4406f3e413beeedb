// The playoff seeding file zrbsepo.dat: read or refused; what is read is written and read back
// to the same file.

#include "fuzz_support.h"
#include "model/playoff_bracket.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SeedingFile seeding;
    std::string error;
    if (!parseSeedingFile(fuzz::bytesOf(data, size), seeding, error)) {
        fuzz::require(!error.empty(), "a refused seeding file says why");
        return 0;
    }
    const std::string written = formatSeedingFile(seeding);
    SeedingFile again;
    fuzz::require(parseSeedingFile(written, again, error), "a written seeding file reads");
    fuzz::require(formatSeedingFile(again) == written,
                  "a written seeding file reads back the same");
    return 0;
}
