// Each round's tables and schedule: tables 1..T in use, each player once, one bye when the count
// is odd, no pair twice, results valid in the tournament's scoring system, points as the result
// gives them.

#include <algorithm>
#include <set>

#include "check/check_context.h"
#include "model/draw_reasons.h"

namespace swissdraw::check {
namespace {

// The mark stands for a played 0-0 and must become 0 before a stored field is compared, added or
// shown.
int duels(int stored) {
    return stored == kZeroZeroMarker ? 0 : stored;
}

// Shows the fields as stored, apart from the 0-0 mark: 2 and 0 with one drawn duel reads "2-0 with
// 1 drawn".
std::string resultText(const TableEntry& e) {
    std::string text =
        std::to_string(duels(e.playerOneResult)) + "-" + std::to_string(duels(e.playerTwoResult));
    if (e.duelsDrawn != 0) {
        text += " with " + std::to_string(e.duelsDrawn) + " drawn";
    }
    return text;
}

// Points keeps each player's match points in the result fields themselves; Conversion and Uk keep
// duels won there, and pointsFor turns them into match points.
enum class System { Points, Conversion, Uk };

// UK scoring wins when both flags are set.
System systemOf(const TournamentSetup& s) {
    return s.ukScoring ? System::Uk : s.pointConversion ? System::Conversion : System::Points;
}

// The three-duel results of the validated 3-1-0 point system.
bool validatedPair(int a, int b) {
    // Pairs stand in both orders, so the lookup needs no sorting. Two wins and a draw give 3+3+1 =
    // 7 against 1; one win and two draws give 5 against 2. Sums below that of three finished
    // duels, such as 3-0, leave duels unfinished at 0 points.
    static const std::set<std::pair<int, int>> pairs = {
        {0, 0}, {0, 3}, {0, 6}, {0, 9}, {1, 1}, {1, 4}, {1, 7}, {2, 2}, {2, 5}, {3, 0},
        {3, 3}, {3, 6}, {4, 1}, {4, 4}, {5, 2}, {6, 0}, {6, 3}, {7, 1}, {9, 0}};
    return pairs.count({a, b}) > 0;
}

// The list of pairs holds for exactly these settings; with any other value the looser limit in
// invalidResult applies.
bool validatedPoints(const TournamentSetup& s) {
    return !s.pointConversion && s.duelsPerMatch == 3 && s.duelWonPoints == 3 &&
           s.duelDrawnPoints == 1 && s.duelUnfinishedPoints == 0;
}

// Why the stored result cannot be one of the scoring system's; empty when it can.
std::string invalidResult(const TournamentSetup& s, const TableEntry& e) {
    // Comparing the two tests with != is true when exactly one field has the mark. This has to
    // look at the raw fields, since duels() turns the mark into a plain 0.
    const bool oneMarker =
        (e.playerOneResult == kZeroZeroMarker) != (e.playerTwoResult == kZeroZeroMarker);
    if (oneMarker) {
        return "the 0-0 mark stands in one result field only";
    }
    const int a = duels(e.playerOneResult), b = duels(e.playerTwoResult), d = e.duelsDrawn;
    if (a < 0 || b < 0 || d < 0) {
        return "a negative result";
    }
    switch (systemOf(s)) {
        case System::Points:
            if (d != 0) {
                return "drawn duels in a point system";
            }
            // 8-0 fails under the validated settings, as three duels cannot give it, but passes in
            // another point system, where each side may have up to 20.
            if (validatedPoints(s) ? !validatedPair(a, b) : (a > 20 || b > 20)) {
                return "no result of the point system";
            }
            return "";
        case System::Conversion:
        case System::Uk:
            // Here the fields count duels of a match of three: 2-1 and 1-1 with 1 drawn pass,
            // while 2-1 with 1 drawn makes four and fails.
            if (a > 2 || b > 2 || (a == 2 && b == 2) || a + b + d > 3) {
                return "more duels than a match has";
            }
            return "";
    }
    return "";
}

// The match points each player gets for a valid result.
std::pair<int, int> pointsFor(const TournamentSetup& s, const TableEntry& e) {
    const int a = duels(e.playerOneResult), b = duels(e.playerTwoResult), d = e.duelsDrawn;
    switch (systemOf(s)) {
        case System::Points:
            // The stored fields already are the match points in this system.
            return {a, b};
        case System::Conversion: {
            // Duel points come first, then the match bonus. With 3 for a duel won, 1 for a drawn
            // one and 2 for the match, 2-0 with 1 drawn gives 6+1+2 = 9 against 1.
            int one = a * s.duelWonPoints + d * s.duelDrawnPoints;
            int two = b * s.duelWonPoints + d * s.duelDrawnPoints;
            if (a > b) {
                one += s.matchWonPoints;
            } else if (b > a) {
                two += s.matchWonPoints;
            } else {
                one += s.matchDrawnPoints;
                two += s.matchDrawnPoints;
            }
            return {one, two};
        }
        case System::Uk: {
            // Equal duels share the ten points, whatever the number drawn, so 0-0 also gives 5
            // each.
            if (a == b) {
                return {5, 5};
            }
            const int w = std::max(a, b), l = std::min(a, b);
            // What remains for 7 is a match won with a single duel, such as 1-0; it gives 7-3. The
            // cases below lift 2-0 to 10, 2-0 with a drawn duel to 9 and 2-1 to 8.
            int winner = 7;
            if (w == 2 && l == 0 && d == 0) {
                winner = 10;
            } else if (w == 2 && l == 1) {
                winner = 8;
            } else if (w == 2 && l == 0 && d == 1) {
                winner = 9;
            }
            // The loser gets the rest of ten, in the order the players sit.
            return a > b ? std::pair{winner, 10 - winner} : std::pair{10 - winner, winner};
        }
    }
    return {0, 0};
}

// The reasons of all rounds lie in one list, so the round is compared as well as the table.
bool orderedPairingAt(const CheckedFiles& f, int round, int table) {
    return std::any_of(f.reasons.begin(), f.reasons.end(), [&](const DrawReason& r) {
        return r.round == round && r.table == table && r.tag == reason_tag::kOrderedPairing;
    });
}

}  // namespace

std::string roundTable(int round, int table) {
    return "Round " + std::to_string(round) + ", table " + std::to_string(table) + ": ";
}

// Takes any number, even one read from a damaged table, because the range is tested before the
// player list is indexed. Trailing blanks of the name are cut so that the sentence around it reads
// well.
std::string CheckContext::player(int number) const {
    if (number < 1 || number > files.playerCount()) {
        return "player " + std::to_string(number);
    }
    std::string name = files.players[number].name;
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return std::to_string(number) + " " + name;
}

// Looking at one side is enough, as each meeting is recorded under both players. `a` indexes `met`
// directly and must be a number of the player file. Meetings of `round` itself do not count, so
// the answer is the same before and after that round has been recorded.
int CheckContext::lastMeeting(int a, int b, int round) const {
    int last = 0;
    for (const auto& [opponent, r] : met[a]) {
        if (opponent == b && r < round) {
            last = std::max(last, r);
        }
    }
    return last;
}

// Call it once for each round, in rising order: rematches are found from the meetings that earlier
// calls recorded, and the draw checks use the seating it leaves behind. Faults are gathered rather
// than ending the check; only a table that cannot be judged further is passed over.
void checkRoundTables(CheckContext& c, int round) {
    const CheckedFiles& f = c.files;
    const int players = f.playerCount();
    const std::string roundText = "Round " + std::to_string(round) + ": ";
    RoundSeating& seats = c.seating[round];
    // Only this list is reset. The byes and used tables are appended to, so the round's seating
    // must start out empty.
    seats.tableOf.assign(players + 1, 0);

    // Tables: 1..T in use with no gap, each holding two players who sit nowhere else.
    int firstGap = 0;
    for (int table = 1; table <= f.lastTable(); ++table) {
        const TableEntry& e = f.matchProgram[round][table];
        if (!e.inUse()) {
            if (e.playerOne || e.playerTwo || e.hasResult()) {
                c.fault(roundTable(round, table) + "not in use, yet holds players or a result");
            }
            if (!firstGap) {
                firstGap = table;
            }
            continue;
        }
        if (firstGap) {
            c.fault(roundTable(round, firstGap) + "skipped, while table " + std::to_string(table) +
                    " is in use");
            firstGap = table;  // one line for each gap
        }
        if (e.tableNumber != table) {
            c.fault(roundTable(round, table) + "holds the number of table " +
                    std::to_string(e.tableNumber));
        }
        // Such a table stays out of usedTables, as does one with a number beyond the player file.
        // Its players may then be reported as not paired too.
        if (e.playerOne < 1 || e.playerTwo < 1 || e.playerOne == e.playerTwo) {
            c.fault(roundTable(round, table) + "does not seat two players (" +
                    c.player(e.playerOne) + ", " + c.player(e.playerTwo) + ")");
            continue;
        }
        if (std::max(e.playerOne, e.playerTwo) > players) {
            c.fault(roundTable(round, table) + "seats player " +
                    std::to_string(std::max(e.playerOne, e.playerTwo)) +
                    ", who is not in the player file");
            continue;
        }
        // From here on both numbers are different and within the player file, which lets the later
        // loops index players, schedule and meetings without testing again.
        seats.usedTables.push_back(table);
        for (int p : {e.playerOne, e.playerTwo}) {
            const PlayerRecord& rec = f.players[p];
            // The first table is kept, so a player found at tables 2, 5 and 7 is reported as 2 and
            // 5, then 2 and 7.
            if (seats.tableOf[p]) {
                c.fault(roundText + c.player(p) + " sits at tables " +
                        std::to_string(seats.tableOf[p]) + " and " + std::to_string(table));
            } else {
                seats.tableOf[p] = table;
            }
            if (rec.deleted()) {
                // The status of a player who dropped out is the round he left in, and he may still
                // sit in that one: with status 3, round 3 is right and round 4 is a fault.
                c.fault(roundTable(round, table) + c.player(p) + " is deleted");
            } else if (rec.droppedOut() && rec.status < round) {
                c.fault(roundTable(round, table) + c.player(p) + " dropped out in round " +
                        std::to_string(rec.status));
            }
        }
    }

    // The schedule: the bye, the opponents and the points of every player.
    for (int p = 1; p <= players; ++p) {
        // The bye is known from the schedule alone, through its special opponent number; going by
        // player number keeps the byes in player order.
        const ScheduleEntry& s = f.schedule[round][p];
        if (s.opponent == kByeOpponent) {
            seats.byes.push_back(p);
            if (seats.tableOf[p]) {
                c.fault(roundText + c.player(p) + " has the bye and sits at table " +
                        std::to_string(seats.tableOf[p]));
            }
            if (s.matchPointsAwarded != f.setup.byePoints) {
                c.fault(roundText + "the bye of " + c.player(p) + " gives " +
                        std::to_string(s.matchPointsAwarded) + " points, not " +
                        std::to_string(f.setup.byePoints));
            }
            // Someone who left later may rightly have had the bye: status 3 allows it in rounds 1
            // to 3.
            if (!f.players[p].active() &&
                !(f.players[p].droppedOut() && f.players[p].status >= round)) {
                c.fault(roundText + "the bye went to " + c.player(p) + ", who no longer plays");
            }
        } else if (!seats.tableOf[p] && (s.opponent != 0 || s.matchPointsAwarded != 0)) {
            // Without a table or a bye, both opponent and points must be 0. Seated players are
            // compared with their table's result further down.
            c.fault(roundText + c.player(p) + " sits at no table, yet has opponent " +
                    c.player(s.opponent) + " and " + std::to_string(s.matchPointsAwarded) +
                    " points");
        }
    }
    if (seats.byes.size() > 1) {
        std::string names;
        for (int p : seats.byes) {
            names += (names.empty() ? "" : ", ") + c.player(p);
        }
        c.fault(roundText + std::to_string(seats.byes.size()) + " byes: " + names);
    }
    const int inRound =
        static_cast<int>(seats.usedTables.size()) * 2 + static_cast<int>(seats.byes.size());
    if (seats.byes.empty() && inRound % 2 == 1) {
        c.fault(roundText + "an odd number of players and no bye");
    } else if (seats.byes.size() == 1 && inRound % 2 == 0 && !seats.usedTables.empty()) {
        c.fault(roundText + "a bye although the players at the tables are an even number");
    }

    // Every active player plays: in round 1, and in the round in play (a player dropped out and
    // re-entered in between may have missed the rounds between).
    const bool lastRound =
        round == std::min(f.currentRound, static_cast<int>(c.seating.size()) - 1);
    if (round == 1 || lastRound) {
        for (int p = 1; p <= players; ++p) {
            const PlayerRecord& rec = f.players[p];
            // A player who dropped out in round 2 or later must have played round 1; one with
            // status 1 need not have.
            const bool plays = rec.active() || (round == 1 && rec.droppedOut() && rec.status > 1);
            if (plays && !seats.tableOf[p] &&
                std::find(seats.byes.begin(), seats.byes.end(), p) == seats.byes.end()) {
                c.fault(roundText + c.player(p) + " is not paired");
            }
        }
    }

    // Each table: no rematch, a valid result, and the points and opponents the result gives.
    for (int table : seats.usedTables) {
        const TableEntry& e = f.matchProgram[round][table];
        const int a = e.playerOne, b = e.playerTwo;
        // A pair sitting at two tables of this same round is no rematch here; the double seating
        // was reported above.
        if (const int earlier = c.lastMeeting(a, b, round)) {
            const std::string text = roundTable(round, table) + c.player(a) + " and " +
                                     c.player(b) + " met in round " + std::to_string(earlier);
            // The organiser may order a rematch, so a kept reason for this table lowers the fault
            // to a warning.
            if (orderedPairingAt(f, round, table)) {
                c.warning(text + " (an ordered pairing)");
            } else {
                c.fault(text);
            }
        }
        const ScheduleEntry& sa = f.schedule[round][a];
        const ScheduleEntry& sb = f.schedule[round][b];
        if (!e.hasResult()) {
            // Before a result the schedule may have opponent 0 or already name the right one, but
            // no points may have been given.
            if ((sa.opponent != 0 && sa.opponent != b) || (sb.opponent != 0 && sb.opponent != a) ||
                sa.matchPointsAwarded != 0 || sb.matchPointsAwarded != 0) {
                c.fault(roundTable(round, table) + c.player(a) + " - " + c.player(b) +
                        ": no result, yet the schedule gives other opponents or points");
            }
            continue;
        }
        // A wrong opponent does not end the check of the table; the result and points are still
        // compared.
        if (sa.opponent != b || sb.opponent != a) {
            c.fault(roundTable(round, table) + c.player(a) + " - " + c.player(b) +
                    ": the schedule names opponents " + c.player(sa.opponent) + " and " +
                    c.player(sb.opponent));
        }
        const std::string wrong = invalidResult(f.setup, e);
        // Points cannot be worked out from an invalid result, so the comparison below is left out.
        if (!wrong.empty()) {
            c.fault(roundTable(round, table) + c.player(a) + " - " + c.player(b) + ": result " +
                    resultText(e) + " is not valid: " + wrong);
            continue;
        }
        const auto [pointsA, pointsB] = pointsFor(f.setup, e);
        // Each player is compared on his own, so one table can give two faults.
        for (const auto& [p, stored, due] : {std::tuple{a, sa.matchPointsAwarded, pointsA},
                                             std::tuple{b, sb.matchPointsAwarded, pointsB}}) {
            if (stored != due) {
                c.fault(roundTable(round, table) + c.player(p) + " has " + std::to_string(stored) +
                        " points, the result " + resultText(e) + " gives " + std::to_string(due));
            }
        }
    }
    // Recording has its own loop because the one above leaves a table early when its result is
    // absent or invalid, and those players have met all the same.
    for (int table : seats.usedTables) {
        const TableEntry& e = f.matchProgram[round][table];
        c.met[e.playerOne].push_back({e.playerTwo, round});
        c.met[e.playerTwo].push_back({e.playerOne, round});
    }
}

}  // namespace swissdraw::check
