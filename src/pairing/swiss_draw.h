#pragma once
// The Swiss draw of the next round: the bye, the pairing (random or split first round, classic
// Swiss with the iteration procedure after it) and the table assignment.

#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

struct DrawOptions {
    bool forcedRandom = false;  // round 1 of a rating adjusting tournament: random, not split
    bool randomTables = false;
    bool matchWin = false;  // the standings were ordered by matches won for this draw
};

// How a draw came to its pairs, kept for the explanation of the round.
struct DrawTrace {
    std::vector<int> drawList;     // [1..N]; pair k = positions 2k-1 and 2k
    std::vector<int> tableOfPair;  // [1..T]
    std::vector<double> points;    // [player]: match points (or matches won) the draw ranked by
    std::vector<int> rankOf;       // [player]: position in the standings order, 0 if not ranked
    // [pair]: how many players the first player was drawn from (his score group), and how many
    // unmet opponents with equal points the opponent was drawn from.
    std::vector<int> groupSize, tiedOpponents;
    int windowStartPair = 0;  // the iteration's last window begins at this pair; 0: no iteration
    int windowPlayers = 0;
    long long attempts = 0;  // shuffles the iteration made in all its windows
    int splitIndex = 0;      // split method: the last position of the upper half
    int bye = 0;             // the bye the draw chose, kept when it then failed
};

enum class DrawMethod { ClassicSwiss, RandomDraw, SplitMethod, ClosestPairing };
enum class DrawFailure { None, TooFewPlayers, NotPossible, ProgrammingError };

struct PairingResult {
    DrawFailure failure = DrawFailure::None;
    DrawMethod method = DrawMethod::ClassicSwiss;
    bool randomTables = false;
    // 1 when the top-down pass paired everybody; otherwise the level the iteration ended at,
    // which starts at N - s - 1 for a dead end at draw list position s and may be 0.
    int iterationLevel = 1;
    bool iterated = false;
    int byePlayer = 0;      // 0 when the number of active players is even
    int byeCandidates = 0;  // later rounds: the players of the lowest points without a bye
    DrawTrace trace;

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

// After a draw that came to no pairing (`failed`): the pairing without rematches closest to the
// Swiss order (closestPairing: the least points floated, score groups kept as far as the field
// allows), with the bye the draw had chosen, in the trace's draw list; failure NotPossible when
// no pairing without rematches exists. Writes nothing.
PairingResult closestToSwiss(const Tournament& t, const PairingResult& failed);
// Writes a pairing closestToSwiss found into round CurrentRound + 1: the bye and the tables.
void writeClosestPairing(Tournament& t, Host& host, PairingResult& result,
                         const DrawOptions& options);

// Minimum number of active players for a Swiss draw: two per round.
inline int minimumPlayers(const Tournament& t) {
    return 2 * t.setup.rounds;
}

}  // namespace swissdraw
