// The setup file: whatever it holds is read or refused, and what is read is written and read back
// as the same setup.

#include "fuzz_support.h"
#include "model/file_formats.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TournamentSetup setup;
    std::string error;
    if (!parseSetupFile(fuzz::bytesOf(data, size), setup, error)) {
        fuzz::require(!error.empty(), "a refused setup file says why");
        return 0;
    }
    validationRule(setup);
    scoringSystem(setup);
    TournamentSetup again;
    fuzz::require(parseSetupFile(formatSetupFile(setup), again, error),
                  "a written setup file reads back");
    fuzz::require(again == setup, "a written setup file reads back as the same setup");
    return 0;
}
