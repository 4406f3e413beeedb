/*
 * Gives two players of the current round each other as opponents and pairs off the two they leave
 * behind. orderPairing() runs the guard openOrderedPairing() again, turns both texts into players,
 * finds their seats, refuses a rematch in either new pair and asks for confirmation. Each refusal
 * returns before the tournament is touched. After the confirmation come the tables, the change
 * note, the file marks and the reasons, then the save, and last the rebuilt lists for the window.
 */
#include "pairing/ordered_pairing.h"

#include <algorithm>

#include "core/draw_reasons_store.h"
#include "core/tournament_files.h"
#include "model/change_notes.h"
#include "model/round_lookup.h"
#include "model/round_program.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "pairing/round_guards.h"

namespace swissdraw {
namespace {

// With 23 players the range starts at table 23 / 4 = 5. With 3 players the division gives 0, which
// is raised to 1, the first table number.
int firstBottomTable(const Tournament& t) {
    return std::max(1, t.playerCount() / 4);
}

std::string entryText(const Tournament& t, int playerNo) {
    return rightAlign(playerNo, 3) + " " + playerName(t, playerNo);
}

std::string pairText(const Tournament& t, int first, int second) {
    return std::to_string(first) + " " + playerName(t, first) + " - " + std::to_string(second) +
           " " + playerName(t, second);
}

// The bottom-half table where a player sits, 0 when he sits at none.
struct Seat {
    int table = 0;
    int opponent = 0;
};

// The latest completed round in which two players met, 0 when they never did.
int latestMeeting(const Tournament& t, int a, int b) {
    for (int round = t.roundsCompleted; round >= 1; --round) {
        if (t.scheduleOf(round, a).opponent == b) {
            return round;
        }
    }
    return 0;
}

PairingReply focusOn(PairingFocus focus) {
    PairingReply reply;
    reply.focus = focus;
    return reply;
}

PairingReply beepAndFocus(Host& host, PairingFocus focus) {
    host.beep();
    return focusOn(focus);
}

// The index of the first entry equal to a or b. A list with neither gives 0, the same as a hit on
// the first entry.
int positionOf(const std::vector<int>& players, int a, int b) {
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i] == a || players[i] == b) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// "Table 5: 12-17, table 6: 20-23", the lower table first.
std::string tablePairs(const Tournament& t, int round, int oneTable, int otherTable) {
    std::string text;
    for (const int tableNo : {std::min(oneTable, otherTable), std::max(oneTable, otherTable)}) {
        const TableEntry& entry = t.table(round, tableNo);
        text += (text.empty() ? "Table " : ", table ") + std::to_string(tableNo) + ": " +
                std::to_string(entry.playerOne) + "-" + std::to_string(entry.playerTwo);
    }
    return text;
}

}  // namespace

bool openOrderedPairing(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({"No active tournament loaded"});
        return false;
    }
    // Equal round numbers mean that no drawn round is waiting to be played: with both at 3, round
    // 4 has yet to be drawn. Round 1 is refused too, as is a tournament with its last round
    // completed.
    if (t.currentRound < 2 || t.currentRound == t.roundsCompleted ||
        t.roundsCompleted == t.setup.rounds) {
        host.beep();
        host.plain({"Too early, new match program needed or tournament completed"});
        return false;
    }
    if (currentRoundHasResults(t)) {
        host.beep();
        host.plain({kResultsEntered});
        return false;
    }
    return true;
}

std::string orderedPairingLabel(const Tournament& t) {
    return "This option allows ordered pairing in round " + std::to_string(t.currentRound) +
           " for the bottom half of the standings. Must be done before announcement of the "
           "round.";
}

PairingLists pairingLists(const Tournament& t) {
    PairingLists lists;
    // Without a stored program for the current round the lists stay empty and no table is read.
    if (t.currentRound < 1 || t.currentRound >= static_cast<int>(t.matchProgram.size())) {
        return lists;
    }
    for (int tableNo = firstBottomTable(t); tableNo <= lastTableOfRound(t); ++tableNo) {
        const TableEntry& entry = t.table(t.currentRound, tableNo);
        // A table not in use is left out of the four lists alike, which keeps their indexes in
        // step.
        if (!entry.inUse()) {
            continue;
        }
        lists.firstPlayers.push_back(entry.playerOne);
        lists.secondPlayers.push_back(entry.playerTwo);
        lists.firstLines.push_back(entryText(t, entry.playerOne));
        lists.secondLines.push_back(entryText(t, entry.playerTwo));
    }
    return lists;
}

// Added up from the single rounds, not read from the standings. Before the first completed round
// the loop does not run and the text is "0 ".
std::string pickedPlayerPoints(const Tournament& t, int playerNo) {
    int points = 0;
    for (int round = 1; round <= t.roundsCompleted; ++round) {
        points += pointsAwarded(t, round, playerNo);
    }
    return std::to_string(points) + " ";
}

PairingReply orderPairing(Tournament& t, Host& host, const std::string& aText,
                          const std::string& bText) {
    // The round may have changed since the window opened (a result entered meanwhile).
    if (!openOrderedPairing(t, host)) {
        return {};
    }
    // An unusable first entry beeps and gets the focus back, while an unusable second entry only
    // moves the focus. The checks for active players below answer in the same way.
    const auto a = wholeInRange(aText, 1, t.playerCount());
    if (!a) {
        return beepAndFocus(host, PairingFocus::FirstBox);
    }
    const auto b = wholeInRange(bText, 1, t.playerCount());
    if (!b) {
        return focusOn(PairingFocus::SecondBox);
    }
    if (!t.player(*a).active()) {
        return beepAndFocus(host, PairingFocus::FirstBox);
    }
    if (!t.player(*b).active()) {
        return focusOn(PairingFocus::SecondBox);
    }

    Seat seatA, seatB;
    const int round = t.currentRound;
    // Both seats are looked for in one pass, which ends as soon as the two are known. Each table
    // is tested for A and for B, so two players who already face each other get the same table
    // number.
    for (int tableNo = firstBottomTable(t);
         tableNo <= lastTableOfRound(t) && (seatA.table == 0 || seatB.table == 0); ++tableNo) {
        const TableEntry& entry = t.table(round, tableNo);
        if (!entry.inUse()) {
            continue;
        }
        for (Seat* seat : {&seatA, &seatB}) {
            const int player = seat == &seatA ? *a : *b;
            if (seat->table == 0 && (entry.playerOne == player || entry.playerTwo == player)) {
                seat->table = tableNo;
                seat->opponent = entry.playerOne == player ? entry.playerTwo : entry.playerOne;
            }
        }
    }
    // Entering the same player twice ends here as well. Past this check at most one seat can be 0,
    // which lets the message below name the one player who is missing.
    if (seatA.table == seatB.table) {
        return focusOn(PairingFocus::SecondBox);  // the same table, or neither found
    }
    if (seatA.table == 0 || seatB.table == 0) {
        host.beep();
        host.plain({seatA.table == 0 ? " Player " + trim(aText) + " is not present"
                                     : "  Player " + trim(bText) + " is not present"});
        return {};
    }
    // The opponents left over by the new pair. Example: table 5 has 12-20 and table 6 has 17-23.
    // Pairing A = 12 with B = 17 leaves c = 20 and d = 23, so table 5 becomes 12-17 and table 6
    // becomes 20-23.
    const int c = seatA.opponent;
    const int d = seatB.opponent;
    // c and d come from the table entries and not from the checked input, so their range is tested
    // before they serve as player numbers below.
    if (c < 1 || c > t.playerCount() || d < 1 || d > t.playerCount()) {
        return beepAndFocus(host, PairingFocus::FirstBox);
    }
    if (const int met = latestMeeting(t, *a, *b)) {
        host.beep();
        host.plain({"These players met each other in round " + std::to_string(met)});
        return {};
    }
    // The second pair follows from the first without being asked for, so it has to pass the same
    // rematch test.
    if (const int met = latestMeeting(t, c, d)) {
        host.beep();
        host.plain({"Current opponents have met each other in round " + std::to_string(met)});
        return {};
    }
    if (host.ask({pairText(t, *a, *b), pairText(t, c, d)}, Buttons::OkCancel, Icon::Question,
                 "Please accept this new pairing") != Answer::Ok) {
        return {};
    }

    // Has to be read before program.pair() replaces the entries. The second tablePairs() call,
    // inside the change note, then gives the new pairs for the same two tables.
    const std::string oldPairs = tablePairs(t, round, seatA.table, seatB.table);
    RoundProgram program(t, round);
    program.pair(seatA.table, *a, *b);
    program.pair(seatB.table, c, d);
    // The counter is part of setup, hence the mark on the Setup file below.
    ++t.setup.orderedPairingCount;
    t.changed.describe({"Ordered pairing",
                        "Round " + std::to_string(round) + ": " + playerLabel(t, *a) +
                            " paired with " + playerLabel(t, *b) + ", " + playerLabel(t, c) +
                            " with " + playerLabel(t, d),
                        true, round, seatA.table, tablePlayers(t, t.table(round, seatA.table)),
                        oldPairs, tablePairs(t, round, seatA.table, seatB.table)});
    // A failed save reports itself; the pairing stands in memory and is saved with the next.
    t.changed.mark(TournamentFile::MatchProgram);
    t.changed.mark(TournamentFile::Schedule);
    t.changed.mark(TournamentFile::Setup);
    // The second pair names the two the organiser paired: its players were their opponents.
    addReasons(t, host,
               {{round, seatA.table, *a, *b, reason_tag::kOrderedPairing, {}},
                {round, seatB.table, c, d, reason_tag::kOrderedPairing, {*a, *b}}});
    // Only the message depends on the save; the reply below reports the pairing as made in both
    // cases.
    if (persistNow(t, host)) {
        host.plain({"Pairing successfully saved"});
    }

    PairingReply reply;
    reply.paired = true;
    reply.lists = pairingLists(t);
    // Looking for either number finds the row whichever of the two stands in the first list and
    // whichever in the second.
    reply.selectFirst = positionOf(reply.lists.firstPlayers, *a, *b);
    reply.selectSecond = positionOf(reply.lists.secondPlayers, *a, *b);
    reply.closeProgramViews = true;
    reply.focus = PairingFocus::SecondBox;
    return reply;
}

}  // namespace swissdraw
