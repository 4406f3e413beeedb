// The player file, in a tournament with and without rating adjusting: read or refused; what is
// read is written, and the written file reads back to the same file.

#include "fuzz_support.h"
#include "model/file_formats.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const int ratingAdjusting : {0, 1}) {
        Tournament t;
        t.setup.ratingAdjusting = ratingAdjusting;
        PlayerFileValues values;
        std::string error;
        if (!parsePlayerFile(fuzz::bytesOf(data, size), t, values, error)) {
            fuzz::require(!error.empty(), "a refused player file says why");
            continue;
        }
        fuzz::require(static_cast<int>(values.players.size()) - 1 <= kMaxPlayers,
                      "no more players than a tournament holds");
        t.players = values.players;
        const std::string written = formatPlayerFile(t);
        PlayerFileValues again;
        fuzz::require(parsePlayerFile(written, t, again, error), "a written player file reads");
        fuzz::require(again.activeCount == values.activeCount, "the same players are active");
        t.players = again.players;
        fuzz::require(formatPlayerFile(t) == written, "a written player file reads back the same");
    }
    return 0;
}
