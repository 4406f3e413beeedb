#pragma once
// A finished Swiss tournament of players P1, P2, ... in a temporary data directory, its standings
// set so that position s holds player 100 + s when there are enough players (P101 leads), for
// seeding and playoff result tests.

#include <string>

#include "core/playoff_files.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw::test {

struct PlayoffDesk {
    TempDir dir;
    ScriptedHost host{dir.path()};
    Tournament t;

    explicit PlayoffDesk(int players = 120, int ranked = 20) : t(loadedTournament(players)) {
        t.roundsCompleted = t.setup.rounds;
        t.currentRound = t.setup.rounds;
        t.standings.assign(static_cast<size_t>(players) + 1, StandingsRow{});
        for (int s = 1; s <= ranked; ++s) {
            t.standings[s].playerNo = 100 + s;
            t.standings[s].matchPoints = 100 - s;
        }
        for (int s = ranked + 1, p = 1; s <= players; ++s, ++p) {
            t.standings[s].playerNo = p;
        }
    }

    std::string file(const std::string& name) const { return readFileBytes(dir / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
};

}  // namespace swissdraw::test
