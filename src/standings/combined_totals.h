#pragma once
// The combined totals of a double tournament: each player's standings totals of the first
// tournament (the partner's totals file) and of the second (this tournament's), their sums, and
// the players ranked by the sums.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "standings/standings.h"

namespace swissdraw {

// The five values of a totals line, in the standings' meanings.
enum CombinedValue { kMatchPoints, kResistance, kMatchRatio, kDuelsWon, kDuelRatio };
// The three sets: the first tournament, the second, their sums.
enum CombinedSet { kFirstEvent, kSecondEvent, kTotal };

using TotalsValues = std::array<double, 5>;

// The digits of each field of the combined key. The key's own widths are 3 and 3 (point systems)
// or 3, 6, 2 and 6 (point conversion); a field whose largest value needs more digits is widened
// for every player alike, so that the keys keep one length, sort in the right order and read back
// the true totals.
struct CombinedKeyLayout {
    bool pointConversion = false;
    std::vector<int> widths;
};

// The totals read back from a player's key.
struct KeyTotals {
    long long matchPoints = 0;
    long long resistance = 0;  // point systems
    long long matchRatio = 0;  // point conversion: the ratio sum x 100000
    long long duelsWon = 0;    // point conversion
    long long duelRatio = 0;   // point conversion: the ratio sum x 100000
};

struct CombinedTotals {
    // values[set][player][value], player 1..MaxPlayers.
    std::array<std::vector<TotalsValues>, 3> values;
    CombinedKeyLayout layout;
    GenSort ranking;  // key: the combined key; number: the player

    const TotalsValues& of(CombinedSet set, int player) const { return values[set][player]; }
    // The ranked players, best first; players whose keys are equal in full by ascending number.
    std::vector<GenSort::Item> ranked() const { return ranking.descending(); }
};

// "File of total points for tournament X not found" / "The program is unable to calculate the
// combined standings".
inline constexpr const char* kCombinedTotalsFailure =
    "The program is unable to calculate the combined standings";

// CalculateCombinedTotals: reads both totals files and ranks every player with match points in
// both tournaments. When a file cannot be read: a beep, the message naming that file's
// tournament, and nothing.
std::optional<CombinedTotals> calculateCombinedTotals(const Tournament& t, Host& host);

// The combined key of one player's sums under a layout, and its fields read back.
std::string combinedKey(const TotalsValues& sums, const CombinedKeyLayout& layout);
KeyTotals readCombinedKey(const std::string& key, const CombinedKeyLayout& layout);

}  // namespace swissdraw
