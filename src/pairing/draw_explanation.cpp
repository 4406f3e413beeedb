#include "pairing/draw_explanation.h"

#include <algorithm>
#include <map>

#include "model/round_lookup.h"

namespace swissdraw {
namespace {

struct Explainer {
    const Tournament& t;
    int round;
    const PairingResult& result;
    const DrawTrace& trace;
    bool byMatchesWon;
    std::vector<DrawReason> reasons;

    int points(int player) const { return static_cast<int>(trace.points[player]); }
    std::string pointsText(int value) const {
        const char* unit = byMatchesWon ? (value == 1 ? " match won" : " matches won")
                                        : (value == 1 ? " point" : " points");
        return std::to_string(value) + unit;
    }
    std::string withPoints(int player) const {
        return playerLabel(t, player) + " (" + pointsText(points(player)) + ")";
    }
    void add(int table, int first, int second, const char* tag, std::string text) {
        reasons.push_back({round, table, first, second, tag, std::move(text)});
    }
    int pairs() const { return static_cast<int>(trace.tableOfPair.size()) - 1; }
    int playerOf(int pair, int which) const { return trace.drawList[2 * pair - 2 + which]; }

    void method(const DrawOptions& options) {
        switch (result.method) {
            case DrawMethod::ClassicSwiss:
                add(0, 0, 0, reason_tag::kClassicSwiss,
                    "Classic Swiss: top-down by the standings, equal points drawn at random, no "
                    "two players meeting twice");
                break;
            case DrawMethod::SplitMethod:
                add(0, 0, 0, reason_tag::kSplitMethod,
                    "Split method: the upper half by rating meets the lower half in order");
                break;
            case DrawMethod::ClosestPairing:
                add(0, 0, 0, reason_tag::kClosestPairing,
                    "No pairing by the classic Swiss method: its iteration would have needed a "
                    "window above 0.6 x N. A pairing without rematches exists, and the one "
                    "closest to the Swiss order was accepted");
                break;
            case DrawMethod::RandomDraw:
                add(0, 0, 0,
                    options.forcedRandom ? reason_tag::kForcedRandom : reason_tag::kRandomDraw,
                    options.forcedRandom ? "Random draw (forced random pairing)" : "Random draw");
                break;
        }
        if (byMatchesWon) {
            add(0, 0, 0, reason_tag::kMatchWin, "Match win pairing: ranked by matches won alone");
        }
        if (result.randomTables) {
            add(0, 0, 0, reason_tag::kRandomTables, "Tables assigned randomly");
        }
    }

    void scoreGroups() {
        std::map<int, int, std::greater<>> groups;
        for (size_t i = 1; i < trace.drawList.size(); ++i) {
            ++groups[points(trace.drawList[i])];
        }
        for (const auto& [value, count] : groups) {
            add(0, value, count, reason_tag::kScoreGroup,
                "Score group of " + pointsText(value) + ": " + std::to_string(count) +
                    (count == 1 ? " player" : " players"));
        }
    }

    // Why the first player of a top-down pair was moved down: who was left with his points.
    std::string movedDown(int first, const std::vector<char>& paired) const {
        std::vector<int> sameLeft;
        for (size_t i = 1; i < trace.drawList.size(); ++i) {
            const int p = trace.drawList[i];
            if (!paired[p] && p != first && points(p) == points(first)) {
                sameLeft.push_back(p);
            }
        }
        std::sort(sameLeft.begin(), sameLeft.end(),
                  [this](int a, int b) { return trace.rankOf[a] < trace.rankOf[b]; });
        if (sameLeft.empty()) {
            return "moved down from a higher group: nobody else with " + pointsText(points(first)) +
                   " was left";
        }
        std::string names;
        const size_t shown = std::min<size_t>(sameLeft.size(), 2);
        for (size_t i = 0; i < shown; ++i) {
            names += (i ? ", " : "") + playerLabel(t, sameLeft[i]);
        }
        if (sameLeft.size() > shown) {
            names += " and " + std::to_string(sameLeft.size() - shown) + " more";
        }
        return "moved down from a higher group, having met all left with " +
               pointsText(points(first)) + " (" + names + ")";
    }

    void swissPairs() {
        const int topDown = trace.windowStartPair ? trace.windowStartPair - 1 : pairs();
        std::vector<char> paired(t.playerCount() + 1, 0);
        for (int k = 1; k <= pairs(); ++k) {
            const int a = playerOf(k, 1), b = playerOf(k, 2);
            std::string text;
            if (k <= topDown) {
                text = withPoints(a) + " heads the players left";
                if (trace.groupSize[k - 1] > 1) {
                    text += ", drawn from " + std::to_string(trace.groupSize[k - 1]) + " with " +
                            pointsText(points(a));
                }
                text += "; " + withPoints(b);
                const int tied = trace.tiedOpponents[k - 1];
                if (points(b) != points(a)) {
                    text += ": " + movedDown(a, paired) + (tied > 1 ? ";" : "");
                }
                text += tied > 1 ? " drawn from the " + std::to_string(tied) +
                                       " players he has not met with " + pointsText(points(b))
                                 : (points(b) == points(a)
                                        ? " is the first opponent in order he has not met"
                                        : "");
            } else {
                text = withPoints(a) + " - " + withPoints(b) +
                       ": paired inside the widened window of the iteration, a shuffle of the "
                       "last " +
                       std::to_string(trace.windowPlayers) + " players without a rematch";
            }
            paired[a] = paired[b] = 1;
            add(trace.tableOfPair[k], a, b, reason_tag::kPair, text);
        }
        if (trace.windowStartPair) {
            add(trace.windowStartPair, static_cast<int>(std::min<long long>(trace.attempts, 9999)),
                std::clamp(result.iterationLevel, 0, 9999), reason_tag::kWindow,
                "The top-down pass came to a dead end: the iteration reshuffled the last " +
                    std::to_string(trace.windowPlayers) + " players (from pair " +
                    std::to_string(trace.windowStartPair) + ") in " +
                    std::to_string(trace.attempts) +
                    (trace.attempts == 1 ? " attempt" : " attempts") + ", iteration level " +
                    std::to_string(result.iterationLevel));
        }
    }

    void closestPairs() {
        for (int k = 1; k <= pairs(); ++k) {
            const int a = playerOf(k, 1), b = playerOf(k, 2);
            add(trace.tableOfPair[k], a, b, reason_tag::kPair,
                withPoints(a) + " heads the players left; " + withPoints(b) +
                    " is the first below him he has not met with whom the rest can still be "
                    "paired without a rematch");
        }
    }

    void firstRoundPairs() {
        for (int k = 1; k <= pairs(); ++k) {
            const int a = playerOf(k, 1), b = playerOf(k, 2);
            std::string text;
            if (result.method == DrawMethod::SplitMethod) {
                text = playerLabel(t, a) + " (rating " + std::to_string(t.player(a).rating) +
                       ") of the upper half meets " + playerLabel(t, b) + " (rating " +
                       std::to_string(t.player(b).rating) + "), the same place in the lower half";
            } else {
                text = playerLabel(t, a) + " - " + playerLabel(t, b) + ": drawn at random";
            }
            add(trace.tableOfPair[k], a, b, reason_tag::kPair, text);
        }
    }

    void bye() {
        const int p = result.byePlayer;
        if (!p) {
            return;
        }
        std::string text;
        if (round > 1) {
            text = withPoints(p) +
                   " has the bye: the lowest in the standings among the players without a bye";
            if (result.byeCandidates > 1) {
                text += ", drawn from " + std::to_string(result.byeCandidates) + " with " +
                        pointsText(points(p));
            }
        } else if (result.method == DrawMethod::SplitMethod) {
            text = playerLabel(t, p) + " has the bye: the highest-rated player of the lower half";
        } else {
            text = playerLabel(t, p) + " has the bye: drawn at random";
        }
        add(0, p, 0, reason_tag::kBye, text);
    }
};

}  // namespace

std::vector<DrawReason> explainDraw(const Tournament& t, int round, const PairingResult& result,
                                    const DrawOptions& options) {
    Explainer e{t, round, result, result.trace, options.matchWin, {}};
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
