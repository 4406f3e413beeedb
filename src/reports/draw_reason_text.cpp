/*
 * Words the reasons of one round in two passes. reasonTexts first collects what holds for the
 * round as a whole, namely the method, the unit of the scores and the widened window, and only
 * then lets Worder::text word each reason, since the text of a pair depends on these facts
 * wherever they stand in the list. The wording is picked by tag, and the meaning of table, first,
 * second and the details changes with the tag. Pairs are counted as they are worded, so each
 * reason must be worded once and in order.
 */
#include "reports/draw_reason_text.h"

#include <algorithm>
#include <cstdlib>

#include "model/round_lookup.h"

namespace swissdraw {
namespace {

using namespace pair_detail;

// The state for one round: the first pass of reasonTexts fills it and the second reads it. Only
// pairsSeen changes during the wording.
struct Worder {
    const Tournament& t;
    std::string method;  // the tag of the round's method
    // Changes the unit named after the numbers, not the numbers themselves.
    bool byMatchesWon = false;
    // The first pair inside the window, counted from 1; 0 means that the round had no window.
    int windowStartPair = 0;
    int windowPlayers = 0;
    int pairsSeen = 0;

    std::string pointsText(int value) const {
        const char* unit = byMatchesWon ? (value == 1 ? " match won" : " matches won")
                                        : (value == 1 ? " point" : " points");
        return std::to_string(value) + unit;
    }
    std::string label(int player) const { return playerLabel(t, player); }
    std::string withPoints(int player, int points) const {
        return label(player) + " (" + pointsText(points) + ")";
    }

    std::string methodText(const std::string& tag) const {
        if (tag == reason_tag::kClassicSwiss) {
            return "Classic Swiss: top-down by the standings, equal points drawn at random, no "
                   "two players meeting twice";
        }
        if (tag == reason_tag::kSplitMethod) {
            return "Split method: the upper half by rating meets the lower half in order";
        }
        if (tag == reason_tag::kClosestPairing) {
            return "No pairing by the classic Swiss method: its iteration would have needed a "
                   "window above 0.6 x N. A pairing without rematches exists, and the one "
                   "closest to the Swiss order was accepted";
        }
        if (tag == reason_tag::kForcedRandom) {
            return "Random draw (forced random pairing)";
        }
        // Also the answer for a tag that no branch knows, since text ends in this method.
        return "Random draw";
    }

    // Why the first player of a top-down pair was moved down: who was left with his points.
    std::string movedDown(const DrawReason& r) const {
        const int points = r.details[kFirstPoints];
        // Counts the players who were left with his points, all of whom he had met; with none
        // there are no names to give.
        const int left = r.details[kSameLeft];
        if (left <= 0) {
            return "moved down from a higher group: nobody else with " + pointsText(points) +
                   " was left";
        }
        std::string names;
        // At most two names are read, from consecutive places in details: with 5 left the text
        // names two and adds "and 3 more".
        const int shown = std::min(left, 2);
        for (int i = 0; i < shown; ++i) {
            names += (i ? ", " : "") + label(r.details[kSameLeftFirst + i]);
        }
        if (left > shown) {
            names += " and " + std::to_string(left - shown) + " more";
        }
        return "moved down from a higher group, having met all left with " + pointsText(points) +
               " (" + names + ")";
    }

    // Says in two halves how each player came to the table. With 6 points each, a group of 3 and 2
    // tied opponents it reads: A (6 points) heads the players left, drawn from 3 with 6 points; B
    // (6 points) drawn from the 2 players he has not met with 6 points.
    std::string topDownPair(const DrawReason& r) const {
        const int pa = r.details[kFirstPoints], pb = r.details[kSecondPoints];
        const int group = r.details[kGroupSize], tied = r.details[kTiedOpponents];
        std::string text = withPoints(r.first, pa) + " heads the players left";
        if (group > 1) {
            text += ", drawn from " + std::to_string(group) + " with " + pointsText(pa);
        }
        // The one moved down is the first player: his opponent comes from the group below.
        if (pb != pa) {
            text += ", " + movedDown(r);
        }
        text += "; " + withPoints(r.second, pb);
        text += tied > 1 ? " drawn from the " + std::to_string(tied) +
                               " players he has not met with " + pointsText(pb)
                         : " is the first opponent in order he has not met";
        return text;
    }

    std::string pairText(const DrawReason& r, int pair) const {
        const int pa = r.details[kFirstPoints], pb = r.details[kSecondPoints];
        if (method == reason_tag::kClassicSwiss) {
            // With a window starting at pair 4, pairs 1 to 3 keep the top-down wording and those
            // from 4 on get that of the window. The count of pairs decides, not the table number.
            if (windowStartPair == 0 || pair < windowStartPair) {
                return topDownPair(r);
            }
            return withPoints(r.first, pa) + " - " + withPoints(r.second, pb) +
                   ": paired inside the widened window of the iteration, a shuffle of the last " +
                   std::to_string(windowPlayers) + " players without a rematch";
        }
        if (method == reason_tag::kClosestPairing) {
            // The pairing as a whole is the one with the smallest differences of points, so a
            // table is explained by what it costs: nothing, or a float across groups.
            const std::string pair = withPoints(r.first, pa) + " - " + withPoints(r.second, pb);
            if (pa == pb) {
                return pair +
                       ": equal points, in the pairing without rematches closest to the "
                       "Swiss order";
            }
            // Either player may have more points, so the difference is taken without its sign: 3
            // against 6 is "3 points apart".
            return pair + ": " + pointsText(std::abs(pa - pb)) +
                   " apart, a float the pairing without rematches closest to the Swiss order "
                   "(the smallest differences of points over all tables) cannot avoid";
        }
        if (method == reason_tag::kSplitMethod) {
            return label(r.first) + " (rating " + std::to_string(r.details[kFirstRating]) +
                   ") of the upper half meets " + label(r.second) + " (rating " +
                   std::to_string(r.details[kSecondRating]) + "), the same place in the lower half";
        }
        return label(r.first) + " - " + label(r.second) + ": drawn at random";
    }

    std::string byeText(const DrawReason& r) const {
        // The first round has no standings to go by, so the text of its bye depends on the method
        // alone; from round 2 on the details give the points and the number of players tied on
        // them.
        if (r.round > 1) {
            std::string text =
                withPoints(r.first, r.details[0]) +
                " has the bye: the lowest in the standings among the players without a bye";
            if (r.details[1] > 1) {
                text += ", drawn from " + std::to_string(r.details[1]) + " with " +
                        pointsText(r.details[0]);
            }
            return text;
        }
        if (method == reason_tag::kSplitMethod) {
            return label(r.first) + " has the bye: the highest-rated player of the lower half";
        }
        return label(r.first) + " has the bye: drawn at random";
    }

    std::string windowText(const DrawReason& r) const {
        // For a window, table holds the number of its first pair, not a table.
        const int attempts = r.details[1];
        return "The top-down pass came to a dead end: the iteration reshuffled the last " +
               std::to_string(r.details[0]) + " players (from pair " + std::to_string(r.table) +
               ") in " + std::to_string(attempts) + (attempts == 1 ? " attempt" : " attempts") +
               ", iteration level " + std::to_string(r.details[2]);
    }

    std::string orderedPairingText(const DrawReason& r) const {
        const std::string pair = "Ordered pairing: " + label(r.first) + " - " + label(r.second);
        // A 0 marks a pair the organiser chose himself; otherwise the two details name the players
        // whose former opponents now meet.
        if (r.details[0] == 0) {
            return pair + ", paired by the organiser after the draw";
        }
        return pair + ", the former opponents of " + label(r.details[0]) + " and " +
               label(r.details[1]);
    }

    std::string text(const DrawReason& r) {
        const std::string& tag = r.tag;
        if (tag == reason_tag::kPair) {
            return pairText(r, ++pairsSeen);
        }
        if (tag == reason_tag::kScoreGroup) {
            // Here first holds the points and second the number of players.
            return "Score group of " + pointsText(r.first) + ": " + std::to_string(r.second) +
                   (r.second == 1 ? " player" : " players");
        }
        if (tag == reason_tag::kBye) {
            return byeText(r);
        }
        if (tag == reason_tag::kWindow) {
            return windowText(r);
        }
        if (tag == reason_tag::kOrderedPairing) {
            return orderedPairingText(r);
        }
        if (tag == reason_tag::kSwap) {
            return "Tables " + std::to_string(r.table) + " and " + std::to_string(r.first) +
                   " swapped by the organiser after the draw";
        }
        if (tag == reason_tag::kLateEnrolment) {
            return r.table == 0 ? label(r.first) + " has the bye: enrolled late, after the draw"
                                : "Late enrolment: " + label(r.first) + " - " + label(r.second) +
                                      ", the late player paired with the player who had the bye";
        }
        if (tag == reason_tag::kMatchWin) {
            return "Match win pairing: ranked by matches won alone";
        }
        if (tag == reason_tag::kRandomTables) {
            return "Tables assigned randomly";
        }
        return methodText(tag);
    }
};

// Has to name each method that pairText tells apart: one left out here would leave Worder::method
// empty, and its pairs would be worded as drawn at random.
bool isMethod(const std::string& tag) {
    return tag == reason_tag::kClassicSwiss || tag == reason_tag::kSplitMethod ||
           tag == reason_tag::kClosestPairing || tag == reason_tag::kRandomDraw ||
           tag == reason_tag::kForcedRandom;
}

}  // namespace

std::vector<std::string> reasonTexts(const Tournament& t, const std::vector<DrawReason>& reasons) {
    Worder w{t, {}, false, 0, 0, 0};
    for (const DrawReason& r : reasons) {
        // The first method and the first window count; later ones still get a text of their own
        // but do not change the wording of the pairs.
        if (isMethod(r.tag) && w.method.empty()) {
            w.method = r.tag;
        } else if (r.tag == reason_tag::kMatchWin) {
            w.byMatchesWon = true;
        } else if (r.tag == reason_tag::kWindow && !w.windowStartPair) {
            w.windowStartPair = r.table;
            w.windowPlayers = r.details[0];
        }
    }
    std::vector<std::string> texts;
    texts.reserve(reasons.size());
    for (const DrawReason& r : reasons) {
        texts.push_back(w.text(r));
    }
    return texts;
}

}  // namespace swissdraw
