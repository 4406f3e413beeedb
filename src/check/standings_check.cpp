// The stored standings (the totals file) against the standings recounted from the completed
// rounds: every active player once, the values equal, and the order the ranking key gives.

#include <cmath>

#include "check/check_context.h"
#include "check/standings_recount.h"

namespace swissdraw::check {
namespace {

std::string number(double value) {
    std::string text = std::to_string(value);
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

bool differs(double stored, double recounted) {
    return std::fabs(stored - recounted) > 1e-6;
}

}  // namespace

// Walks the stored rows in ranking order, then looks for active players whom no row named. Before
// the first completed round even a missing totals file is no fault.
void checkStandings(CheckContext& c) {
    const CheckedFiles& f = c.files;
    if (f.roundsCompleted < 1) {
        return;
    }
    if (!f.totalsRead) {
        c.fault("Standings: the totals file " + f.code + "slut.dat is missing");
        return;
    }
    const std::vector<RecountedStanding> recounted = recountStandings(f, f.roundsCompleted);
    // Indexed by player number; 0 means not yet seen, which is why positions count from 1.
    std::vector<int> positionOf(f.playerCount() + 1, 0);
    const StoredStanding* previous = nullptr;
    for (size_t i = 0; i < f.totals.size(); ++i) {
        const StoredStanding& s = f.totals[i];
        const int position = static_cast<int>(i) + 1;
        const std::string where = "Standings, position " + std::to_string(position) + ": ";
        if (s.playerNo > f.playerCount() || !f.players[s.playerNo].active()) {
            c.fault(where + c.player(s.playerNo) + " is no active player");
            continue;
        }
        // The first row of a player counts; a repeat is neither compared nor used as the
        // predecessor of the next row.
        if (positionOf[s.playerNo]) {
            c.fault(where + c.player(s.playerNo) + " stands at position " +
                    std::to_string(positionOf[s.playerNo]) + " too");
            continue;
        }
        positionOf[s.playerNo] = position;
        const RecountedStanding& r = recounted[s.playerNo];
        // The recount leaves the tiebreakers of the other scoring system at 0, so the stored ones
        // must be 0 too.
        const struct {
            const char* name;
            double stored, recounted;
        } values[] = {{"match points", s.matchPoints, r.matchPoints},
                      {"resistance", s.resistance, r.resistance},
                      {"match-win ratio", s.matchRatio, r.matchRatio},
                      {"duels won", s.duelsWon, r.duelsWon},
                      {"duel-win ratio", s.duelRatio, r.duelRatio}};
        for (const auto& v : values) {
            if (differs(v.stored, v.recounted)) {
                c.fault(where + c.player(s.playerNo) + " has " + number(v.stored) + " " + v.name +
                        ", recounted " + number(v.recounted));
            }
        }
        // Keys compare as text: 0120030 standing before 0150020 is a fault, while equal keys pass
        // in either order.
        if (previous && recounted[previous->playerNo].key < r.key) {
            c.fault(where + c.player(s.playerNo) + " ranks above " + c.player(previous->playerNo) +
                    ", who stands before him");
        }
        previous = &s;
    }
    for (int p = 1; p <= f.playerCount(); ++p) {
        if (f.players[p].active() && !positionOf[p]) {
            c.fault("Standings: " + c.player(p) + " is missing");
        }
    }
}

}  // namespace swissdraw::check
