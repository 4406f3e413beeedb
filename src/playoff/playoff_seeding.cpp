/*
 * Makes the first round of the playoff from the ranking. openPlayoffPairing puts the questions
 * that must be agreed to first, makePlayoffPairing checks the size, seats the ranked players in
 * the order of seedOrder and saves the pairing, and seedingToResults lets the user go on only when
 * a pairing file exists. The ranking is that of the combined totals in the second tournament and
 * of the standings otherwise.
 */
#include "playoff/playoff_seeding.h"

#include <cmath>
#include <optional>

#include "core/playoff_files.h"
#include "model/numeric_text.h"
#include "model/playoff_bracket.h"
#include "model/text.h"
#include "standings/combined_totals.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

const std::string kSeparator = " " + std::string(32, '-');

// A partner code equal to the tournament's own, letter case aside, means a single tournament.
bool doubleTournament(const Tournament& t) {
    return upper(t.partnerCode) != upper(t.tournamentCode);
}

// The players ranked 1, 2, ...: the combined ranking in the second tournament of a double
// tournament, the standings otherwise. Rows without a player end the list.
std::vector<int> rankingInUse(Tournament& t, const std::optional<CombinedTotals>& combined) {
    std::vector<int> ranked;
    if (t.activeTournament == 2) {
        // Without combined totals the ranking stays empty, and makePlayoffPairing refuses it as
        // too short.
        if (combined) {
            for (const auto& item : combined->ranked()) {
                ranked.push_back(item.playerNo);
            }
        }
        return ranked;
    }
    // Places count from 1 and entry 0 is no place, so a size of 1 still means no standings. They
    // are calculated on demand, which is why the tournament is not const here.
    if (t.standings.size() <= 1 || t.standings[1].playerNo == 0) {
        calculateStandings(t);
    }
    for (size_t pos = 1; pos < t.standings.size(); ++pos) {
        const int p = t.standings[pos].playerNo;
        if (p < 1 || p > t.playerCount()) {
            break;
        }
        ranked.push_back(p);
    }
    return ranked;
}

}  // namespace

// Entry i is the seed on row i + 1, and neighbours meet in round 1. The seeds of each pair add up
// to size + 1: for 8 players 1-8, 5-4, 3-6 and 7-2. Seeds 1 and 2 stand in opposite halves and can
// meet only in the final.
const std::vector<int>& seedOrder(int size) {
    static const std::vector<int> four = {1, 4, 3, 2};
    static const std::vector<int> eight = {1, 8, 5, 4, 3, 6, 7, 2};
    static const std::vector<int> sixteen = {1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2};
    static const std::vector<int> none;
    switch (size) {
        case 4:
            return four;
        case 8:
            return eight;
        case 16:
            return sixteen;
        default:
            return none;
    }
}

// Only asks and informs; an existing pairing is not touched before makePlayoffPairing saves a new
// one. A declined question ends it with false.
bool openPlayoffPairing(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded || t.roundsCompleted <= 0) {
        host.plain({"No rounds completed yet"});
        return false;
    }
    if (t.roundsCompleted < t.setup.rounds &&
        host.ask({"According to Setup the Swiss tournament is not completed.",
                  "Do you wish to make a provisory pairing now?"},
                 Buttons::OkCancel, Icon::Question, "Single-elimination pairing") != Answer::Ok) {
        return false;
    }
    if (doubleTournament(t)) {
        if (t.activeTournament == 2) {
            host.plain({"This playoff pairing is based on the",
                        "total standings of the double tournament"});
        } else {
            host.plain({"This playoff pairing is based", "on the standings of tournament 1"});
        }
    }
    if (playoffFileExists(t, host)) {
        host.beep();
        return host.ask({"Please confirm new single-elimination pairing",
                         "All match results will be erased, if any"},
                        Buttons::OkCancel, Icon::Question,
                        "New single-elimination pairing") == Answer::Ok;
    }
    return true;
}

SeedingReply makePlayoffPairing(Tournament& t, Host& host, const std::string& sizeText) {
    SeedingReply reply;
    std::optional<CombinedTotals> combined;
    if (t.activeTournament == 2) {
        combined = calculateCombinedTotals(t, host);
    }
    const std::optional<double> value = numericValue(sizeText);
    if (!value) {
        reply.refusal = "refused: " + sizeText + " is not a number";
        return reply;
    }
    // Set as soon as the text is a number, so it stays on even when the size is refused below.
    reply.printEnabled = true;
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. "8" gives 8; "8.5" and "1000" give 0, which is no playoff size.
    const int size =
        *value == std::floor(*value) && std::fabs(*value) < 100 ? static_cast<int>(*value) : 0;
    if (!isPlayoffSize(size)) {
        reply.refusal = "refused: the playoff takes 4, 8 or 16 players, not " + sizeText;
        return reply;
    }
    if (t.activeCount < size) {
        reply.refusal = "refused: " + std::to_string(t.activeCount) +
                        " active players are too few for a playoff of " + std::to_string(size);
        return reply;
    }
    const std::vector<int> ranked = rankingInUse(t, combined);
    // The loop below reads every rank from 1 to size, so a shorter ranking would be read past its
    // end. The count of active players alone does not ensure this.
    if (static_cast<int>(ranked.size()) < size) {
        reply.refusal = "refused: " + std::to_string(ranked.size()) + " ranked players are " +
                        "too few for a playoff of " + std::to_string(size);
        return reply;
    }

    SeedingFile seeding{"By Ranking", {}};
    PlayoffBracket bracket = emptyBracket(size);
    std::vector<std::string> list = {kSeparator};
    const std::vector<int>& order = seedOrder(size);
    for (int i = 1; i <= size; ++i) {
        // With 8 players, i = 3 gives seed 5: the player ranked fifth takes row 3 and meets seed 4
        // on row 4.
        const int s = order[static_cast<size_t>(i - 1)];
        const int p = ranked[static_cast<size_t>(s - 1)];
        const std::string& name = t.player(p).name;
        list.push_back(" " + rightAlign(s, 3) + "(" + rightAlign(p, 3) + ") " + name);
        // A rule after every second player sets the matches apart.
        if (i % 2 == 0) {
            list.push_back(kSeparator);
        }
        seeding.entries.push_back({std::to_string(s), std::to_string(p), name});
        bracket.at(i, playerColumn(1)) = p;
    }
    // The list is handed over only after the save, so a failed one shows no pairing that is not on
    // disk.
    if (!writePairing(t, host, seeding, bracket)) {
        reply.refusal = "failed: the playoff pairing could not be saved";
        return reply;
    }
    reply.made = true;
    reply.list = std::move(list);
    return reply;
}

bool seedingToResults(const Tournament& t, Host& host) {
    if (playoffFileExists(t, host)) {
        return true;
    }
    host.beep();
    host.ask({"File of single-elimination pairing not found", "Please run 'Show' first"},
             Buttons::Ok, Icon::Exclamation, "Single-elimination");
    return false;
}

}  // namespace swissdraw
