#pragma once
// The standings: match points and tiebreakers of every player over the completed rounds, ranked
// into the StandingsTable.

#include <string>
#include <vector>

#include "model/tournament.h"

namespace swissdraw {

// How the standings are ranked: by match points and tiebreakers, or (for a match win pairing,
// where duels are entered) by matches won alone.
enum class StandingsOrder { Ordinary, MatchesWon };

// Rebuilds t.standings from the completed rounds in the given order.
void calculateStandings(Tournament& t, StandingsOrder order = StandingsOrder::Ordinary);

// A sorted list of text keys, each carrying a player number, keys compared without regard to case.
// Players whose keys are equal stand in ascending player number whichever way the list is read.
class GenSort {
  public:
    struct Item {
        std::string key;
        int playerNo = 0;
    };
    void clear() {
        items_.clear();
        folded_.clear();
    }
    void add(std::string key, int playerNo);
    // The items in ascending key order.
    std::vector<Item> ascending() const;
    // The items from the highest key to the lowest.
    std::vector<Item> descending() const;

  private:
    std::vector<Item> sorted(bool highestFirst) const;

    std::vector<Item> items_;
    std::vector<std::string> folded_;  // each key in capitals, for the comparisons
};

}  // namespace swissdraw
