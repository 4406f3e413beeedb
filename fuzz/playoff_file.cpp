// The playoff file elim.dat, for the fixture's nine players and for a full field: read or
// refused; what is read gives the winners and the playoff list, and is written and read back the
// same.

#include "fuzz_support.h"
#include "model/playoff_bracket.h"
#include "playoff/playoff_results.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Tournament& t = fuzz::fixtureTournament();
    for (const int players : {t.playerCount(), kMaxPlayers}) {
        PlayoffBracket bracket;
        std::string error;
        if (!parsePlayoffFile(fuzz::bytesOf(data, size), players, bracket, error)) {
            fuzz::require(!error.empty(), "a refused playoff file says why");
            continue;
        }
        PlayoffBracket again;
        fuzz::require(parsePlayoffFile(formatPlayoffFile(bracket), players, again, error) &&
                          again.size == bracket.size && again.cells == bracket.cells,
                      "a written playoff file reads back the same");
        advanceWinners(bracket);
        if (players == t.playerCount()) {
            playoffList(t, bracket, 30);
        }
    }
    return 0;
}
