#pragma once
// Who has met whom in the completed rounds, as one bit per pair of player numbers.

#include <cstdint>
#include <vector>

#include "model/tournament.h"

namespace swissdraw {

class MetTable {
  public:
    // Reads the opponents of rounds 1..rounds from the schedule; byes and empty entries are no
    // meeting.
    MetTable(const Tournament& t, int rounds);

    bool met(int a, int b) const {
        return (bits_[static_cast<size_t>(a) * words_ + (b >> 6)] >> (b & 63)) & 1U;
    }

  private:
    void mark(int a, int b) {
        bits_[static_cast<size_t>(a) * words_ + (b >> 6)] |= std::uint64_t{1} << (b & 63);
    }

    int players_ = 0;
    size_t words_ = 0;
    std::vector<std::uint64_t> bits_;
};

}  // namespace swissdraw
