/*
 * Adds up each player's totals from two tournaments and ranks the sums through fixed-width digit
 * keys. calculateCombinedTotals reads the partner's file and then this tournament's, sums the
 * players who scored in both, measures how wide each key field must be, and only then builds the
 * keys, since one layout has to serve them all. keyFields decides which values enter a key and in
 * what order; combinedKey and readCombinedKey both follow it, so writing and reading change
 * together.
 */
#include "standings/combined_totals.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "model/csv_reader.h"
#include "model/file_access.h"
#include "model/text.h"
#include "standings/sort_keys.h"

namespace swissdraw {
namespace {

// Ratio sums enter the key as whole numbers with five decimals kept: 3.25 becomes 325000.
constexpr double kRatioScale = 100000;
// Far beyond any tournament's totals, and small enough for the key's whole numbers.
constexpr double kLargestTotal = 1e9;

// The fields of the key in order: which value, its scale, and the width the key gives it.
struct KeyField {
    CombinedValue value;
    double scale;
    int width;
};

// The order is the ranking order: a later field counts only when the earlier ones are equal.
// Layout widths are matched to these entries by index, so they must be built for the same
// pointConversion value.
std::vector<KeyField> keyFields(bool pointConversion) {
    if (pointConversion) {
        return {{kMatchPoints, 1, 3},
                {kMatchRatio, kRatioScale, 6},
                {kDuelsWon, 1, 2},
                {kDuelRatio, kRatioScale, 6}};
    }
    return {{kMatchPoints, 1, 3}, {kResistance, 1, 3}};
}

// Rounds halves away from zero, as zeroPadded does, so the width counted is the width written:
// 999.5 counts as 1000, four digits.
int digitsOf(double value) {
    return static_cast<int>(std::to_string(std::llabs(std::llround(value))).size());
}

// Reads one totals file into `set`; false with `error` when it cannot be read as written.
bool readTotalsFile(Host& host, const std::string& code, std::vector<TotalsValues>& set,
                    std::string& error) {
    const FileContents file = readWholeFile(
        findFileIgnoringCase(std::filesystem::path(host.dataDirectory()), code + "slut.dat"));
    if (file.status != ReadStatus::Ok) {
        error = file.reason;
        return false;
    }
    CsvReader reader(file.bytes);
    while (!reader.onlyBlanksLeft()) {
        // A record is the player number, then the five values in CombinedValue order. The caller
        // must size `set` to kMaxPlayers + 1; a later record for the same player replaces the
        // earlier one.
        int player = 0;
        TotalsValues v{};
        if (!reader.integer(player, 1, kMaxPlayers) || !reader.real(v[kMatchPoints]) ||
            !reader.real(v[kResistance]) || !reader.real(v[kMatchRatio]) ||
            !reader.real(v[kDuelsWon]) || !reader.real(v[kDuelRatio])) {
            error = reader.error();
            return false;
        }
        for (const double value : v) {
            // The negated comparison also refuses a NaN, which a plain > test would let through.
            if (!(std::fabs(value) <= kLargestTotal)) {
                error = "line " + std::to_string(reader.line()) +
                        ": a value no tournament's totals can have";
                return false;
            }
        }
        set[player] = v;
    }
    return true;
}

void reportUnreadable(Host& host, const std::string& code, const std::string& error) {
    host.beep();
    std::vector<std::string> lines = {"File of total points for tournament " + code + " not found",
                                      kCombinedTotalsFailure};
    // The first line says "not found" whatever the cause, so other failures add their own reason.
    if (!error.empty() && error != "the file does not exist") {
        lines.push_back(code + "slut.dat: " + error);
    }
    host.plain(std::move(lines));
}

}  // namespace

// With widths 3 and 3, sums of 27 and 245 give 027245; with the second field widened to 4 they
// give 0270245.
std::string combinedKey(const TotalsValues& sums, const CombinedKeyLayout& layout) {
    const std::vector<KeyField> fields = keyFields(layout.pointConversion);
    std::string key;
    for (size_t i = 0; i < fields.size(); ++i) {
        key += zeroPadded(sums[fields[i].value] * fields[i].scale, layout.widths[i]);
    }
    return key;
}

KeyTotals readCombinedKey(const std::string& key, const CombinedKeyLayout& layout) {
    const std::vector<KeyField> fields = keyFields(layout.pointConversion);
    std::array<long long, 5> read{};
    size_t at = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t width = static_cast<size_t>(layout.widths[i]);
        // Starting no later than the key's end keeps substr from throwing on a short key. A field
        // that does not parse reads as 0, as do values outside the layout.
        read[fields[i].value] =
            parseWholeNumber(key.substr(std::min(at, key.size()), width)).value_or(0);
        at += width;
    }
    return {read[kMatchPoints], read[kResistance], read[kMatchRatio], read[kDuelsWon],
            read[kDuelRatio]};
}

std::optional<CombinedTotals> calculateCombinedTotals(const Tournament& t, Host& host) {
    CombinedTotals c;
    for (auto& set : c.values) {
        set.assign(kMaxPlayers + 1, TotalsValues{});
    }
    const std::pair<std::string, CombinedSet> files[] = {{upper(t.partnerCode), kFirstEvent},
                                                         {upper(t.tournamentCode), kSecondEvent}};
    for (const auto& [code, set] : files) {
        std::string error;
        if (!readTotalsFile(host, code, c.values[set], error)) {
            reportUnreadable(host, code, error);
            return std::nullopt;
        }
    }
    // Players missing from a file, or without match points in one of the tournaments, get no sum.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (c.values[kFirstEvent][p][kMatchPoints] > 0 &&
            c.values[kSecondEvent][p][kMatchPoints] > 0) {
            for (int v = 0; v < 5; ++v) {
                c.values[kTotal][p][v] = c.values[kFirstEvent][p][v] + c.values[kSecondEvent][p][v];
            }
        }
    }
    const int players = std::min(t.playerCount(), kMaxPlayers);
    c.layout.pointConversion = t.setup.pointConversion;
    const std::vector<KeyField> fields = keyFields(c.layout.pointConversion);
    // Only players who will be ranked are measured. One ratio sum of 10.5 scales to 1050000, seven
    // digits, and widens that field from 6 to 7 for all.
    for (const KeyField& f : fields) {
        int width = f.width;
        for (int p = 1; p <= players; ++p) {
            if (c.values[kTotal][p][kMatchPoints] > 0) {
                width = std::max(width, digitsOf(c.values[kTotal][p][f.value] * f.scale));
            }
        }
        c.layout.widths.push_back(width);
    }
    for (int p = 1; p <= players; ++p) {
        if (c.values[kTotal][p][kMatchPoints] > 0) {
            c.ranking.add(combinedKey(c.values[kTotal][p], c.layout), p);
        }
    }
    return c;
}

}  // namespace swissdraw
