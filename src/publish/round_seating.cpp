/*
 * Works out who sits where in a round by turning the table list round: seatsOfRound goes through
 * the tables once and gives a lookup by player number. pairingsByName joins that with the
 * schedule, which is asked about players without a seat to find the bye, and sorts the lines by
 * name. opponentAt and resultFor take the side kept in Seat to show a table from one player's
 * view.
 */
#include "publish/round_seating.h"

#include <algorithm>

#include "model/round_lookup.h"
#include "model/text.h"
#include "reports/match_program_view.h"

namespace swissdraw {

std::vector<Seat> seatsOfRound(const Tournament& t, int round) {
    // One more than the players, so a player's number is the index; a round out of range gives
    // everybody table 0.
    std::vector<Seat> seats(static_cast<size_t>(t.playerCount()) + 1);
    if (round < 1 || round >= static_cast<int>(t.matchProgram.size())) {
        return seats;
    }
    for (int tableNo = 1; tableNo <= lastTableOfRound(t); ++tableNo) {
        const TableEntry& entry = t.table(round, tableNo);
        // Relies on the tables being filled from 1 up without gaps: entries after the first unused
        // one are not looked at.
        if (!entry.inUse()) {
            break;
        }
        if (entry.playerOne >= 1 && entry.playerOne <= t.playerCount()) {
            seats[entry.playerOne] = {tableNo, true};
        }
        if (entry.playerTwo >= 1 && entry.playerTwo <= t.playerCount()) {
            seats[entry.playerTwo] = {tableNo, false};
        }
    }
    return seats;
}

int scheduledOpponent(const Tournament& t, int round, int playerNo) {
    if (round < 1 || round > t.maxRounds() || playerNo > t.playerCapacity()) {
        return 0;
    }
    return t.scheduleOf(round, playerNo).opponent;
}

int opponentAt(const TableEntry& entry, bool first) {
    return first ? entry.playerTwo : entry.playerOne;
}

std::string resultFor(const TableEntry& entry, bool first) {
    const std::string text = trim(programResultText(entry));
    const size_t dash = text.find('-');
    if (first || dash == std::string::npos) {
        return text;
    }
    // The second player's side swaps the parts around the first dash: "2-1" becomes "1-2".
    return text.substr(dash + 1) + "-" + text.substr(0, dash);
}

std::vector<PairingLine> pairingsByName(const Tournament& t, int round) {
    const std::vector<Seat> seats = seatsOfRound(t, round);
    struct Keyed {
        std::string key;
        PairingLine line;
    };
    std::vector<Keyed> keyed;
    for (int p = 1; p <= t.playerCount(); ++p) {
        if (t.player(p).deleted()) {
            continue;
        }
        if (seats[p].table != 0) {
            const TableEntry& entry = t.table(round, seats[p].table);
            keyed.push_back({lower(trim(t.player(p).name)),
                             {p, seats[p].table, opponentAt(entry, seats[p].first),
                              resultFor(entry, seats[p].first)}});
        } else if (scheduledOpponent(t, round, p) == kByeOpponent) {
            keyed.push_back({lower(trim(t.player(p).name)), {p, 0, kByeOpponent, ""}});
        }
    }
    // std::sort does not keep the order of equal keys, so the number settles players with the same
    // name.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key < b.key : a.line.playerNo < b.line.playerNo;
    });
    std::vector<PairingLine> lines;
    lines.reserve(keyed.size());
    for (auto& k : keyed) {
        lines.push_back(std::move(k.line));
    }
    return lines;
}

}  // namespace swissdraw
