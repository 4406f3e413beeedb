// The setup file: whatever it holds is read or refused; what is read is written, and the written
// file reads back to the same file (the writer turns a double quote in a text into an apostrophe).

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
    const std::string written = formatSetupFile(setup);
    TournamentSetup again;
    fuzz::require(parseSetupFile(written, again, error), "a written setup file reads back");
    fuzz::require(formatSetupFile(again) == written, "a written setup file reads back the same");
    return 0;
}
