// The rules of the draw itself: the bye to the lowest without a bye, the split first round, and
// the score-group order of a classic Swiss draw. The tournament's files do not say which options a
// draw ran with (random or split, match win pairing, random tables, how far the iteration
// reshuffled): the draw's kept reasons do, once they are seen to describe the round as it stands.

#include <algorithm>
#include <map>
#include <optional>

#include "check/check_context.h"
#include "check/standings_recount.h"
#include "model/draw_reasons.h"

namespace swissdraw::check {
namespace {

bool hasTag(const std::vector<DrawReason>& reasons, const char* tag) {
    return std::any_of(reasons.begin(), reasons.end(),
                       [tag](const DrawReason& r) { return r.tag == tag; });
}

// The round's pairs as the draw made them, in draw order.
std::vector<std::pair<int, int>> drawnPairs(const std::vector<DrawReason>& reasons) {
    std::vector<std::pair<int, int>> pairs;
    for (const DrawReason& r : reasons) {
        if (r.tag == reason_tag::kPair) {
            pairs.push_back({r.first, r.second});
        }
    }
    return pairs;
}

// True when the draw's pairs seat players of the file, each once, one pair to a table. Reasons
// that do not (a file edited by hand) describe no draw, whatever the tables after them hold.
bool drawsEachOnce(const std::vector<DrawReason>& reasons, int players) {
    std::vector<bool> seated(players + 1), tableTaken(reasons.size() + 1);
    const auto take = [](std::vector<bool>& taken, int i) {
        if (i < 1 || i >= static_cast<int>(taken.size()) || taken[i]) {
            return false;
        }
        taken[i] = true;
        return true;
    };
    for (const DrawReason& r : reasons) {
        if (r.tag == reason_tag::kPair &&
            (!take(seated, r.first) || !take(seated, r.second) || !take(tableTaken, r.table))) {
            return false;
        }
    }
    return true;
}

// True when the drawn pairs, with the swaps, ordered pairings and late enrolments kept after them
// applied in their order, are the round's tables as the files hold them.
bool reasonsDescribeRound(const CheckContext& c, int round,
                          const std::vector<DrawReason>& reasons) {
    std::map<int, std::pair<int, int>> tables;
    if (!drawsEachOnce(reasons, c.files.playerCount())) {
        return false;
    }
    for (const DrawReason& r : reasons) {
        if (r.tag == reason_tag::kPair || r.tag == reason_tag::kOrderedPairing ||
            (r.tag == reason_tag::kLateEnrolment && r.table > 0)) {
            tables[r.table] = {r.first, r.second};
        } else if (r.tag == reason_tag::kSwap) {
            std::swap(tables[r.table], tables[r.first]);
        }
    }
    const RoundSeating& seats = c.seating[round];
    if (tables.size() != seats.usedTables.size()) {
        return false;
    }
    for (int table : seats.usedTables) {
        const TableEntry& e = c.files.matchProgram[round][table];
        const auto it = tables.find(table);
        if (it == tables.end() || it->second != std::pair{e.playerOne, e.playerTwo}) {
            return false;
        }
    }
    int bye = 0;
    for (const DrawReason& r : reasons) {
        // A late player seated after the draw plays the one who had the bye, or has the bye.
        if (r.tag == reason_tag::kBye || r.tag == reason_tag::kLateEnrolment) {
            bye = r.table == 0 ? r.first : 0;
        }
    }
    return seats.byes == (bye ? std::vector<int>{bye} : std::vector<int>{});
}

int byeBefore(const CheckContext& c, int player, int round) {
    for (int r = 1; r < round; ++r) {
        const auto& byes = c.seating[r].byes;
        if (std::find(byes.begin(), byes.end(), player) != byes.end()) {
            return r;
        }
    }
    return 0;
}

// The whole points a later round is drawn on: match points, or matches won with match win pairing.
int drawnOn(const RecountedStanding& s, bool byMatchesWon) {
    return byMatchesWon ? s.matchesWon : static_cast<int>(s.matchPoints);
}

// The first player whose points before the draw, as the draw kept them, differ from the points
// the files give now, and both values; nothing when they agree. Results of an earlier round
// corrected after the draw change them: the draw was made on the points of its time.
struct PointsThen {
    int player = 0, then = 0, now = 0;
};
std::optional<PointsThen> pointsChangedSinceDraw(const CheckContext& c,
                                                 const std::vector<DrawReason>& reasons,
                                                 const std::vector<RecountedStanding>& before,
                                                 bool byMatchesWon) {
    const auto now = [&](int p) { return std::max(drawnOn(before[p], byMatchesWon), 0); };
    for (const DrawReason& r : reasons) {
        std::vector<std::pair<int, int>> kept;  // player, points kept
        if (r.tag == reason_tag::kPair) {
            kept = {{r.first, r.details[pair_detail::kFirstPoints]},
                    {r.second, r.details[pair_detail::kSecondPoints]}};
        } else if (r.tag == reason_tag::kBye) {
            kept = {{r.first, r.details[0]}};
        }
        for (const auto& [p, then] : kept) {
            if (p >= 1 && p <= c.files.playerCount() && now(p) != then) {
                return PointsThen{p, then, now(p)};
            }
        }
    }
    return std::nullopt;
}

// Later rounds: the bye goes to a player without an earlier bye, and among those (`byPoints`) to
// one with the fewest points.
void checkBye(CheckContext& c, int round, const std::vector<RecountedStanding>& before,
              bool byMatchesWon, bool byPoints) {
    const RoundSeating& seats = c.seating[round];
    if (seats.byes.size() != 1 || round < 2) {
        return;
    }
    const int bye = seats.byes.front();
    const std::string roundText = "Round " + std::to_string(round) + ": ";
    if (const int earlier = byeBefore(c, bye, round)) {
        c.fault(roundText + "the bye went to " + c.player(bye) + ", who had the bye in round " +
                std::to_string(earlier));
        return;
    }
    if (!byPoints) {
        return;
    }
    auto score = [&](int p) { return drawnOn(before[p], byMatchesWon); };
    for (int p = 1; p < static_cast<int>(seats.tableOf.size()); ++p) {
        if (seats.tableOf[p] && !byeBefore(c, p, round) && score(p) < score(bye)) {
            c.fault(roundText + "the bye went to " + c.player(bye) + " with " +
                    std::to_string(score(bye)) + " points, while " + c.player(p) +
                    " without a bye has " + std::to_string(score(p)));
            return;
        }
    }
}

// Round 1 by the split method: the upper half by rating against the lower half, the highest of
// the lower half with the bye.
void checkSplit(CheckContext& c, const std::vector<std::pair<int, int>>& pairs) {
    const RoundSeating& seats = c.seating[1];
    std::vector<int> order;
    for (int p = 1; p < static_cast<int>(seats.tableOf.size()); ++p) {
        if (seats.tableOf[p] ||
            std::find(seats.byes.begin(), seats.byes.end(), p) != seats.byes.end()) {
            order.push_back(p);
        }
    }
    const auto& players = c.files.players;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (players[a].rating != players[b].rating) {
            return players[a].rating > players[b].rating;
        }
        return a > b;
    });
    const size_t half = order.size() / 2;
    std::vector<int> lower(order.begin() + static_cast<long>(half), order.end());
    if (order.size() % 2 == 1) {
        lower.erase(lower.begin());
    }
    for (size_t k = 0; k < pairs.size() && k < half && k < lower.size(); ++k) {
        if (pairs[k] != std::pair{order[k], lower[k]}) {
            c.fault("Round 1, pair " + std::to_string(k + 1) + ": the split method pairs " +
                    c.player(order[k]) + " with " + c.player(lower[k]) + ", not " +
                    c.player(pairs[k].first) + " with " + c.player(pairs[k].second));
            return;
        }
    }
}

// A classic Swiss draw, top-down: each pair's first player has the most points of those still
// unpaired, and his opponent the most points of those he has not met. The pairs the iteration
// reshuffled (from the window's first pair on) follow no score order.
void checkSwissOrder(CheckContext& c, int round, const std::vector<DrawReason>& reasons,
                     const std::vector<RecountedStanding>& before, bool byMatchesWon) {
    const std::vector<std::pair<int, int>> pairs = drawnPairs(reasons);
    size_t ordered = pairs.size();
    std::map<std::pair<int, int>, int> tableOfPair;
    for (const DrawReason& r : reasons) {
        if (r.tag == reason_tag::kWindow && r.table >= 1) {
            ordered = std::min(ordered, static_cast<size_t>(r.table - 1));
        }
        if (r.tag == reason_tag::kPair) {
            tableOfPair[{r.first, r.second}] = r.table;
        }
    }
    auto score = [&](int p) {
        return byMatchesWon ? static_cast<double>(before[p].matchesWon) : before[p].matchPoints;
    };
    std::vector<int> unpaired;
    for (const auto& [a, b] : pairs) {
        unpaired.push_back(a);
        unpaired.push_back(b);
    }
    for (size_t k = 0; k < ordered; ++k) {
        const auto [a, b] = pairs[k];
        const std::string where = roundTable(round, tableOfPair[pairs[k]]);
        double best = -1, bestUnmet = -1;
        int bestPlayer = 0, bestUnmetPlayer = 0;
        for (int p : unpaired) {
            if (score(p) > best) {
                best = score(p);
                bestPlayer = p;
            }
            if (p != a && score(p) > bestUnmet && !c.lastMeeting(a, p, round)) {
                bestUnmet = score(p);
                bestUnmetPlayer = p;
            }
        }
        if (score(a) < best) {
            c.fault(where + c.player(a) + " with " + std::to_string(static_cast<int>(score(a))) +
                    " points heads a pair while " + c.player(bestPlayer) + " with " +
                    std::to_string(static_cast<int>(best)) + " is unpaired");
        } else if (score(b) < bestUnmet) {
            c.fault(where + c.player(a) + " meets " + c.player(b) + " with " +
                    std::to_string(static_cast<int>(score(b))) + " points while " +
                    c.player(bestUnmetPlayer) + " with " +
                    std::to_string(static_cast<int>(bestUnmet)) + " has not met him");
        }
        unpaired.erase(std::find(unpaired.begin(), unpaired.end(), a));
        unpaired.erase(std::find(unpaired.begin(), unpaired.end(), b));
    }
}

}  // namespace

void checkDrawRules(CheckContext& c, int round) {
    const std::vector<DrawReason> reasons = reasonsOfRound(c.files.reasons, round);
    const bool described = !reasons.empty() && reasonsDescribeRound(c, round, reasons);
    const bool byMatchesWon = described && hasTag(reasons, reason_tag::kMatchWin);
    if (round >= 2) {
        const std::vector<RecountedStanding> before =
            recountStandings(c.files, round - 1, byMatchesWon);
        const auto changed =
            described ? pointsChangedSinceDraw(c, reasons, before, byMatchesWon) : std::nullopt;
        if (changed) {
            const char* unit = byMatchesWon ? " matches won" : " points";
            c.note("Round " + std::to_string(round) + ": " + c.player(changed->player) + " had " +
                   std::to_string(changed->then) + unit + " at its draw and has " +
                   std::to_string(changed->now) +
                   " now (an earlier result changed since); its draw order and the points of "
                   "its bye were not checked");
        }
        checkBye(c, round, before, byMatchesWon, !changed);
        if (described && !changed && hasTag(reasons, reason_tag::kClassicSwiss)) {
            checkSwissOrder(c, round, reasons, before, byMatchesWon);
        }
    } else if (described && hasTag(reasons, reason_tag::kSplitMethod)) {
        checkSplit(c, drawnPairs(reasons));
    }
    if (!described && !c.seating[round].usedTables.empty()) {
        c.note("Round " + std::to_string(round) +
               ": no kept reasons describe this round; its draw order was not checked");
    }
}

}  // namespace swissdraw::check
