#pragma once
// The working state of one draw, shared by its steps (bye, pairing passes, iteration, tables).

#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "pairing/met_table.h"
#include "pairing/swiss_draw.h"

namespace swissdraw {

// The positions of the standings order that still carry a PlayerNo, found in near-constant time.
class OpenPositions {
  public:
    explicit OpenPositions(std::vector<StandingsRow>& standings);
    // The first open position at or after `from`; 0 when there is none.
    int first(int from);
    void close(int position);
    int count() const { return open_; }
    int playerAt(int position) const { return standings_[position].playerNo; }
    double pointsAt(int position) const { return standings_[position].matchPoints; }

  private:
    std::vector<StandingsRow>& standings_;
    std::vector<int> next_;  // next_[p] == p: open; otherwise a later position to look at
    int open_ = 0;
};

struct DrawWork {
    Tournament& t;
    Host& host;
    DrawTuning tuning;
    int round = 0;              // d, the round drawn
    int toPair = 0;             // N
    std::vector<int> drawList;  // [1..PlayerCount]; pair k = positions 2k-1 and 2k
    int iterationLevel = 1;
    bool iterated = false;
    DrawTrace* trace = nullptr;  // where the draw notes how it chose
    int byeCandidates = 0;
};

// A player number from 1 to PlayerCount, drawn again until the player is active.
int randomActivePlayer(DrawWork& w);
// The bye of a later round: the lowest-ranked players without an earlier bye, one of them at
// random. 0 when nobody is eligible.
int swissBye(DrawWork& w, OpenPositions& open);

// The classic Swiss pass over the open positions, with the iteration procedure at a dead end.
DrawFailure pairClassicSwiss(DrawWork& w, OpenPositions& open, const MetTable& met);
// The iteration procedure at a dead end at DrawList position s (DrawList(s) is set).
DrawFailure iterateFrom(DrawWork& w, OpenPositions& open, const MetTable& met, int s);

}  // namespace swissdraw
