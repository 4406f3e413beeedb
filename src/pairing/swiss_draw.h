#pragma once
// The Swiss draw of the next round: the bye, the pairing (random or split first round, classic
// Swiss with the iteration procedure after it) and the table assignment.

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

struct DrawOptions {
    bool forcedRandom = false;  // round 1 of a rating adjusting tournament: random, not split
    bool randomTables = false;
};

enum class DrawMethod { ClassicSwiss, RandomDraw, SplitMethod };
enum class DrawFailure { None, TooFewPlayers, NotPossible, ProgrammingError };

struct PairingResult {
    DrawFailure failure = DrawFailure::None;
    DrawMethod method = DrawMethod::ClassicSwiss;
    bool randomTables = false;
    // 1 when the top-down pass paired everybody; otherwise the level the iteration ended at,
    // which starts at N - s - 1 for a dead end at draw list position s and may be 0.
    int iterationLevel = 1;
    bool iterated = false;
    int byePlayer = 0;  // 0 when the number of active players is even

    bool ok() const { return failure == DrawFailure::None; }
};

// Knobs for tests and benchmarks that compare the draw with and without its shortcuts.
struct DrawTuning {
    // Recognise an iteration window that has no pairing without rematches at all and widen it
    // at once, instead of making all its attempts first.
    bool skipUnpairableWindows = true;
};

// Pairs round CurrentRound + 1 from the StandingsTable and writes it into the match program and
// the schedule. Consumes the StandingsTable (PlayerNo 0 at every position it has taken); shows
// nothing, seeds nothing and recalculates nothing. On failure round d holds no match program and
// no bye.
PairingResult pairNextRound(Tournament& t, Host& host, const DrawOptions& options,
                            const DrawTuning& tuning = {});

// Minimum number of active players for a Swiss draw: two per round.
inline int minimumPlayers(const Tournament& t) {
    return 2 * t.setup.rounds;
}

}  // namespace swissdraw
