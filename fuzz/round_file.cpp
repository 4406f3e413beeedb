// The round file: read or refused; what is read is written and read back the same.

#include "fuzz_support.h"
#include "model/file_formats.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoundFileValues values;
    std::string error;
    if (!parseRoundFile(fuzz::bytesOf(data, size), values, error)) {
        fuzz::require(!error.empty(), "a refused round file says why");
        return 0;
    }
    Tournament t;
    // The writer takes a whole tournament, so the values go into an empty one first, and its
    // defaults fill whatever else is written.
    applyRoundFileValues(t, values);
    RoundFileValues again;
    fuzz::require(parseRoundFile(formatRoundFile(t), again, error), "a written round file reads");
    // Compares the four values as read, not the bytes, so an input written differently from the
    // program's own layout still passes.
    fuzz::require(again.currentRound == values.currentRound &&
                      again.roundsCompleted == values.roundsCompleted &&
                      again.playerLimit == values.playerLimit &&
                      again.activeTournament == values.activeTournament,
                  "a written round file reads back the same counters");
    return 0;
}
