/*
 * Answers questions at the tournament desk as lists of text lines: whom a player met, who had
 * byes, who dropped out and how many rounds a reliable result takes. queryLines serves the queries
 * that need nothing but the tournament, while whoMetWho also needs a typed player number. Until a
 * round is completed only the rounds query is available, and queryOnActivation and queryAvailable
 * must agree on that.
 */
#include "reports/desk_queries.h"

#include <cmath>

#include "model/text.h"
#include "model/typed_number.h"
#include "reports/view_guard.h"

namespace swissdraw {
namespace {

// Rounds to find the top `places` among `players` reliably: log2(N) + log2(P), rounded.
int roundsNeeded(int players, int places) {
    // Adding 0.5 before rounding down rounds to the nearest whole number. For 100 players and the
    // top 4 the sum is 6.64 + 2 = 8.64, which gives 9. Both arguments must be at least 1.
    return static_cast<int>(std::floor(std::log2(players) + std::log2(places) + 0.5));
}

constexpr int kCrossTablePlayers[] = {25,  50,  100, 150, 200, 300, 400,
                                      500, 600, 700, 800, 900, 1000};

}  // namespace

bool openQueries(const Tournament& t, Host& host) {
    return loadedWithPlayers(t, host, kQueriesNoPlayers);
}

Query queryOnActivation(const Tournament& t) {
    // Picks a query that queryAvailable accepts in the same state, so opening the window causes no
    // beep.
    return t.roundsCompleted < 1 ? Query::ReliableRounds : Query::WhoMetWho;
}

bool queryAvailable(const Tournament& t, Host& host, Query query) {
    if (query != Query::ReliableRounds && t.roundsCompleted < 1) {
        host.beep();
        return false;
    }
    return true;
}

std::vector<std::string> whoMetWhoNote(const Tournament& t) {
    if (t.setup.pointConversion == 1) {
        return {"The results shown are the points awarded.",
                "All duels in a completed round: See the match program by table."};
    }
    return {"All match results in a completed round: See the match program by table."};
}

std::optional<std::vector<std::string>> whoMetWho(const Tournament& t, const std::string& typed) {
    // Text that is not a whole number from 1 to the player count gives no list at all, which the
    // caller can tell apart from a player who met nobody.
    const auto player = wholeInRange(typed, 1, t.playerCount());
    if (!player) {
        return std::nullopt;
    }
    std::vector<std::string> lines = {"(" + typed + ") " + t.player(*player).name + " has met:",
                                      ""};
    // The current round is included even while it is unfinished; the limit keeps the index within
    // the rounds the schedule can hold.
    const int rounds = std::min(t.currentRound, t.maxRounds());
    // A player number beyond the capacity has no schedule entries, so the loop does not run and
    // the list says "Nobody".
    for (int round = 1; round <= rounds && *player <= t.playerCapacity(); ++round) {
        const ScheduleEntry& own = t.scheduleOf(round, *player);
        // Tested before the real opponents, because a bye has no second schedule entry to read a
        // score from.
        if (own.opponent == kByeOpponent) {
            lines.push_back(" " + rightAlign(round, 2) + " " + std::to_string(t.setup.byePoints) +
                            "-0 (Bye)");
        } else if (own.realOpponent() && own.opponent <= t.playerCount()) {
            // The two halves of the score come from two entries of the same round, the player's
            // own and his opponent's.
            lines.push_back(
                rightAlign(round, 2) + " " + std::to_string(own.matchPointsAwarded) + "-" +
                std::to_string(t.scheduleOf(round, own.opponent).matchPointsAwarded) + " (" +
                rightAlign(own.opponent, 3) + ") " + t.player(own.opponent).name);
        }
    }
    // Two lines are the heading alone, so nothing was found. The count must follow the heading if
    // that ever changes; the other lists here rely on the same test.
    if (lines.size() == 2) {
        lines.push_back("Nobody");
    }
    return lines;
}

std::vector<std::string> byesUpToNow(const Tournament& t) {
    std::vector<std::string> lines = {" Byes up to now", " "};
    const int rounds = std::min(t.currentRound, t.maxRounds());
    const int players = std::min(t.playerCount(), t.playerCapacity());
    // The outer loop runs over the rounds, so the byes are listed by round and then by player
    // number.
    for (int round = 1; round <= rounds; ++round) {
        for (int p = 1; p <= players; ++p) {
            if (t.scheduleOf(round, p).opponent == kByeOpponent) {
                lines.push_back(" " + rightAlign(round, 2) + " (" + rightAlign(p, 3) + ") " +
                                t.player(p).name);
            }
        }
    }
    if (lines.size() == 2) {
        lines.push_back("None");
    }
    return lines;
}

std::vector<std::string> dropOuts(const Tournament& t) {
    std::vector<std::string> lines = {"Drop-outs", " "};
    for (int p = 1; p <= t.playerCount(); ++p) {
        if (t.player(p).droppedOut()) {
            lines.push_back("(" + rightAlign(p, 3) + ") " + t.player(p).name);
        }
    }
    if (lines.size() == 2) {
        lines.push_back("None");
    }
    return lines;
}

std::vector<std::string> reliableRounds(const Tournament& t) {
    std::vector<std::string> lines;
    // The player count still includes deleted players, so they are subtracted before the estimate.
    const int n = t.playerCount() - t.setup.deletedCount;
    // The tournament's own figures appear from 16 players on, and the top 32 line only from 32.
    // With 20 players the winner needs 4 rounds, the top 4 need 6, the top 8 need 7 and the top 16
    // need 8.
    if (n > 15) {
        lines = {"Rounds needed in this tournament to find", " ",
                 "The winner  " + std::to_string(roundsNeeded(n, 1)), " "};
        for (const int places : {4, 8, 16, 32}) {
            if (places < 32 || n > 31) {
                lines.push_back("Top " + rightAlign(places, 2) +
                                rightAlign(roundsNeeded(n, places), 7));
            }
        }
        lines.push_back(" ");
    }
    for (const char* line :
         {"Using the formula: R = log2(N) + log2(P)", " ", "R = Rounds",
          "N = Number of players in tournament", "P = Top Places", " ",
          "Cross table players/rounds:", " ", "       Winner Top-4  Top-8  Top-16  Top-32", " "}) {
        lines.push_back(line);
    }
    for (const int players : kCrossTablePlayers) {
        // The logarithms of 4, 8, 16 and 32 are the whole numbers 2 to 5, so adding them after
        // rounding gives the same result as roundsNeeded would. For 100 players the row reads 7,
        // 9, 10, 11, 12.
        const int w = roundsNeeded(players, 1);
        lines.push_back(rightAlign(players, 5) + rightAlign(w, 6) + rightAlign(w + 2, 7) +
                        rightAlign(w + 3, 7) + rightAlign(w + 4, 8) + rightAlign(w + 5, 8));
    }
    return lines;
}

std::vector<std::string> queryLines(const Tournament& t, Query query) {
    switch (query) {
        case Query::ByesUpToNow:
            return byesUpToNow(t);
        case Query::DropOuts:
            return dropOuts(t);
        case Query::ReliableRounds:
            return reliableRounds(t);
        // This query depends on a typed player number, so it yields an empty list here and its
        // lines come from whoMetWho.
        case Query::WhoMetWho:
            break;
    }
    return {};
}

}  // namespace swissdraw
