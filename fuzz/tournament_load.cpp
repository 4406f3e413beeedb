// A whole tournament directory through the start-up path: the input holds the setup, round,
// player, pre-registration, match program and schedule files, separated by NUL bytes. What the
// start-up accepts is saved as leaving it does, and the saved files start again, to the same
// tables once saved.

#include <filesystem>

#include "core/lifecycle.h"
#include "fuzz_support.h"

using namespace swissdraw;

namespace {

const std::vector<const char*> kSuffixes = {"fast.dat", "rund.dat", "delt.dat",
                                            "delt.pre", "kamp.dat", "skem.dat"};

bool start(Host& host, Tournament& t) {
    t = Tournament{};
    startUp(t);
    return selectTournament(t, host, "Y143");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bench::Workspace workspace("fuzz-load");
    fuzz::writeTournamentFiles(workspace.path(), fuzz::bytesOf(data, size), kSuffixes);
    bench::SilentHost host(1, workspace.dir(), workspace.diskette());
    Tournament t;
    if (!start(host, t)) {
        return 0;
    }
    // The first save may normalise (a double quote in a text becomes an apostrophe); from then
    // on a save and a start change nothing.
    fuzz::require(static_cast<bool>(saveTournament(t, host)), "a started tournament is saved");
    fuzz::require(start(host, t), "a saved tournament starts again");
    fuzz::require(static_cast<bool>(saveTournament(t, host)), "a started tournament is saved");
    Tournament again;
    fuzz::require(start(host, again), "a saved tournament starts again");
    fuzz::require(again.players == t.players && again.matchProgram == t.matchProgram &&
                      again.schedule == t.schedule && again.currentRound == t.currentRound &&
                      again.roundsCompleted == t.roundsCompleted && again.setup == t.setup,
                  "a saved tournament starts again with the same tables");
    return 0;
}
