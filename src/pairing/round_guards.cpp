#include "pairing/round_guards.h"

#include "model/round_lookup.h"

namespace swissdraw {

bool currentRoundHasResults(const Tournament& t) {
    if (t.currentRound < 1 || t.currentRound >= static_cast<int>(t.matchProgram.size())) {
        return false;
    }
    for (int tableNo = 1; tableNo <= lastTableOfRound(t); ++tableNo) {
        const TableEntry& entry = t.table(t.currentRound, tableNo);
        if (entry.inUse() && entry.hasResult()) {
            return true;
        }
    }
    return false;
}

}  // namespace swissdraw
