/*
 * Turns the trace of a finished draw into a flat list of reasons made of numbers and tags.
 * explainDraw builds one Explainer over the result and its trace and calls its methods in the
 * order the reasons are to stand: method and options, score groups, pairs, bye. They append to one
 * shared list, and the classic Swiss path then goes back to complete pairs it has already added.
 * Pairs and the draw list count from 1, while groupSize and tiedOpponents count from 0.
 */
#include "pairing/draw_explanation.h"

#include <algorithm>
#include <climits>
#include <map>

namespace swissdraw {
namespace {

// The players of one points value from some position of the draw list on: how many, and the
// first three in the standings order.
struct PointsTally {
    int count = 0;
    // Three are kept because the pair's own first player can be among them, and up to two others
    // are shown.
    std::array<int, 3> best{};  // player numbers, 0 for none
};

struct Explainer {
    const Tournament& t;
    int round;
    const PairingResult& result;
    const DrawTrace& trace;
    std::vector<DrawReason> reasons;

    int points(int player) const {
        // Drops fractions and raises negatives to 0: 2.5 counts as 2, -1 as 0. A player beyond the
        // table has 0.
        return player < static_cast<int>(trace.points.size())
                   ? std::max(static_cast<int>(trace.points[player]), 0)
                   : 0;
    }
    int rank(int player) const {
        return player < static_cast<int>(trace.rankOf.size()) ? trace.rankOf[player] : 0;
    }
    DrawReason& add(int table, int first, int second, const char* tag) {
        // The returned reference holds only until the next add, since growth may move the list.
        reasons.push_back({round, table, first, second, tag, {}});
        return reasons.back();
    }
    int pairs() const { return static_cast<int>(trace.tableOfPair.size()) - 1; }
    // which is 1 or 2: pair 3 sits at places 5 and 6 of the draw list.
    int playerOf(int pair, int which) const { return trace.drawList[2 * pair - 2 + which]; }
    DrawReason& addPair(int pair) {
        const int a = playerOf(pair, 1), b = playerOf(pair, 2);
        DrawReason& r = add(trace.tableOfPair[pair], a, b, reason_tag::kPair);
        r.details[pair_detail::kFirstPoints] = points(a);
        r.details[pair_detail::kSecondPoints] = points(b);
        return r;
    }

    void method(const DrawOptions& options) {
        switch (result.method) {
            case DrawMethod::ClassicSwiss:
                add(0, 0, 0, reason_tag::kClassicSwiss);
                break;
            case DrawMethod::SplitMethod:
                add(0, 0, 0, reason_tag::kSplitMethod);
                break;
            case DrawMethod::ClosestPairing:
                add(0, 0, 0, reason_tag::kClosestPairing);
                break;
            case DrawMethod::RandomDraw:
                add(0, 0, 0,
                    options.forcedRandom ? reason_tag::kForcedRandom : reason_tag::kRandomDraw);
                break;
        }
        if (options.matchWin) {
            add(0, 0, 0, reason_tag::kMatchWin);
        }
        if (result.randomTables) {
            add(0, 0, 0, reason_tag::kRandomTables);
        }
    }

    void scoreGroups() {
        // Sorted from most points down: players with 3, 3 and 2 points give (3, 2) and then (2,
        // 1).
        std::map<int, int, std::greater<>> groups;
        for (size_t i = 1; i < trace.drawList.size(); ++i) {
            ++groups[points(trace.drawList[i])];
        }
        for (const auto& [value, count] : groups) {
            add(0, value, count, reason_tag::kScoreGroup);
        }
    }

    // For each top-down pair whose first player was moved down: who was left with his points.
    // One sweep from the end of the draw list, so a round costs no more than its players.
    void movedDown(size_t firstPair, int topDown) {
        std::map<int, PointsTally> left;
        int position = static_cast<int>(trace.drawList.size()) - 1;
        for (int k = pairs(); k >= 1; --k) {
            // position carries on from pair to pair, so at pair k the tally covers places 2k - 1
            // to the end: the pair itself and those after it.
            for (; position >= 2 * k - 1; --position) {
                PointsTally& tally = left[points(trace.drawList[position])];
                ++tally.count;
                int candidate = trace.drawList[position];
                for (int& best : tally.best) {
                    // Inserts by rank: a better candidate takes the place and the one displaced
                    // moves on, until an empty place (0) takes it or the lowest of four drops out.
                    if (best == 0 || rank(candidate) < rank(best)) {
                        std::swap(best, candidate);
                    }
                    if (candidate == 0) {
                        break;
                    }
                }
            }
            DrawReason& r = reasons[firstPair + static_cast<size_t>(k) - 1];
            // Tested after the tally, so that skipped pairs still count among the players left for
            // the pairs above.
            if (k > topDown || points(r.first) == points(r.second)) {
                continue;
            }
            const PointsTally& same = left[points(r.first)];
            // The first player is in the tally himself: with three players on 4 points left and
            // him paired with a 3, the value is 2.
            r.details[pair_detail::kSameLeft] = same.count - 1;
            int shown = pair_detail::kSameLeftFirst;
            for (const int p : same.best) {
                if (p != 0 && p != r.first && shown <= pair_detail::kSameLeftSecond) {
                    r.details[shown++] = p;
                }
            }
        }
    }

    void swissPairs() {
        // With the window starting at pair 6, pairs 1 to 5 were drawn top-down; 0 means no window,
        // so all were.
        const int topDown = trace.windowStartPair ? trace.windowStartPair - 1 : pairs();
        // movedDown finds pair k at firstPair + k - 1, so the pair reasons must stand together and
        // the window's reason comes after them.
        const size_t firstPair = reasons.size();
        for (int k = 1; k <= pairs(); ++k) {
            DrawReason& r = addPair(k);
            if (k <= topDown) {
                r.details[pair_detail::kGroupSize] = trace.groupSize[k - 1];
                r.details[pair_detail::kTiedOpponents] = trace.tiedOpponents[k - 1];
            }
        }
        movedDown(firstPair, topDown);
        if (trace.windowStartPair) {
            // The table field holds a pair number here. 12000 attempts give 9999 in the reason's
            // own field and 12000 in the details.
            DrawReason& w = add(trace.windowStartPair,
                                static_cast<int>(std::min<long long>(trace.attempts, 9999)),
                                std::clamp(result.iterationLevel, 0, 9999), reason_tag::kWindow);
            w.details = {trace.windowPlayers,
                         static_cast<int>(std::clamp<long long>(trace.attempts, 0, INT_MAX)),
                         std::max(result.iterationLevel, 0)};
        }
    }

    void closestPairs() {
        for (int k = 1; k <= pairs(); ++k) {
            addPair(k);
        }
    }

    void firstRoundPairs() {
        for (int k = 1; k <= pairs(); ++k) {
            const int a = playerOf(k, 1), b = playerOf(k, 2);
            DrawReason& r = add(trace.tableOfPair[k], a, b, reason_tag::kPair);
            // No points are recorded for these pairs; the split method records ratings instead,
            // negative ones as 0.
            if (result.method == DrawMethod::SplitMethod) {
                r.details[pair_detail::kFirstRating] = std::max(t.player(a).rating, 0);
                r.details[pair_detail::kSecondRating] = std::max(t.player(b).rating, 0);
            }
        }
    }

    void bye() {
        const int p = result.byePlayer;
        if (p) {
            add(0, p, 0, reason_tag::kBye).details = {points(p), std::max(result.byeCandidates, 0)};
        }
    }
};

}  // namespace

std::vector<DrawReason> explainDraw(const Tournament& t, int round, const PairingResult& result,
                                    const DrawOptions& options) {
    Explainer e{t, round, result, result.trace, {}};
    // The method and options, the score groups, a reason per table, the window and the bye.
    e.reasons.reserve(static_cast<size_t>(std::max(e.pairs(), 0)) + 48);
    e.method(options);
    if (result.method == DrawMethod::ClassicSwiss) {
        e.scoreGroups();
        e.swissPairs();
    } else if (result.method == DrawMethod::ClosestPairing) {
        e.scoreGroups();
        e.closestPairs();
    } else {
        e.firstRoundPairs();
    }
    e.bye();
    return e.reasons;
}

}  // namespace swissdraw
