// Parsing the bytes of each tournament file into new values, checked against the ranges the rest
// of the program relies on.

#include <algorithm>

#include "model/csv_reader.h"
#include "model/file_fields.h"
#include "model/file_formats.h"
#include "model/file_names.h"
#include "model/text.h"

namespace swissdraw {
namespace {

// The limits are long long so that a parsed number is compared before it is narrowed to int.
constexpr long long kI16Min = -32768;
constexpr long long kI16Max = 32767;
constexpr long long kI32Min = -2147483648LL;
constexpr long long kI32Max = 2147483647LL;

// A player number of the match program or schedule: a player of the file, 0 or the bye.
bool readPlayerNumber(CsvReader& reader, int playerCount, int& out, std::string& error) {
    if (!reader.integer(out, 0, kByeOpponent)) {
        error = reader.error();
        return false;
    }
    // The reader's range alone would let through numbers between the player count and the bye.
    // With 9 players, 10 is refused unless it is kByeOpponent itself.
    if (out > playerCount && out != kByeOpponent) {
        error = "line " + std::to_string(reader.line()) + ": player " + std::to_string(out) +
                " is not in the player file of " + std::to_string(playerCount) + " players";
        return false;
    }
    return true;
}

bool readI16(CsvReader& reader, int& out, std::string& error) {
    if (!reader.integer(out, kI16Min, kI16Max)) {
        error = reader.error();
        return false;
    }
    return true;
}

bool readText(CsvReader& reader, std::string& out, std::string& error) {
    if (!reader.text(out)) {
        error = reader.error();
        return false;
    }
    return true;
}

// An optional setup value: kept as it was when missing, not a number or out of range.
void readOptionalI16(CsvReader& reader, int& value) {
    // The token is consumed even when it turns out to be no number, so the next optional value
    // still reads its own place in the file.
    const auto token = reader.next();
    if (!token) {
        return;
    }
    const auto number = parseWholeNumber(token->text);
    if (number && *number >= kI16Min && *number <= kI16Max) {
        value = static_cast<int>(*number);
    }
}

bool isBlank(const std::string& s) {
    return trim(s).empty();
}

}  // namespace

// Makes no checks of its own: it relies on values that parseRoundFile has accepted.
void applyRoundFileValues(Tournament& t, const RoundFileValues& values) {
    t.currentRound = values.currentRound;
    t.roundsCompleted = values.roundsCompleted;
    t.playerLimit = values.playerLimit;
    t.playerLimitQuoted = values.playerLimitQuoted;
    t.partnerCode = values.partnerCode;
    t.activeTournament = values.activeTournament;
}

bool parseRoundFile(std::string_view bytes, RoundFileValues& out, std::string& error) {
    CsvReader r(bytes);
    // Values are collected here and moved to `out` only at the end, so a failed read leaves the
    // caller's values as they were.
    RoundFileValues v;
    // The second read uses the current round just read as its upper limit, so the order matters:
    // with current round 5, 6 completed rounds are refused.
    if (!r.integer(v.currentRound, 0, kMaxRoundsLimit) ||
        !r.integer(v.roundsCompleted, 0, v.currentRound)) {
        error = r.error();
        return false;
    }
    // Read as a token, not as an integer, because the quoting has to be kept for formatRoundFile.
    const auto limit = r.next();
    if (!limit) {
        error = r.error();
        return false;
    }
    const auto limitValue = parseWholeNumber(limit->text);
    if (!limitValue || *limitValue < 0 || *limitValue > kI16Max) {
        error = "line " + std::to_string(r.line()) + ": the player limit is not a number 0 to " +
                std::to_string(kI16Max);
        return false;
    }
    v.playerLimit = static_cast<int>(*limitValue);
    v.playerLimitQuoted = limit->quoted;
    if (!readText(r, v.partnerCode, error)) {
        return false;
    }
    // The partner code becomes part of a file name: only a real code or blanks are accepted.
    if (!isBlank(v.partnerCode)) {
        if (!isTournamentCode(v.partnerCode)) {
            error = "line " + std::to_string(r.line()) + ": the partner code is not a code";
            return false;
        }
        // A lower case code is accepted but held in upper case, the form setFileNames uses for
        // file names.
        v.partnerCode = upper(v.partnerCode);
    }
    if (!r.integer(v.activeTournament, 0, 2)) {
        error = r.error();
        return false;
    }
    out = std::move(v);
    return true;
}

bool parseSetupFile(std::string_view bytes, TournamentSetup& setup, std::string& error) {
    CsvReader r(bytes);
    // Starting from a copy gives the optional values their old contents to fall back on, and
    // leaves `setup` untouched when the read fails.
    TournamentSetup s = setup;
    if (!readText(r, s.tournamentName, error) || !readText(r, s.numberSystemName, error)) {
        return false;
    }
    // The yes/no values are 0 or 1 in the file; anything but 1 reads as no. A PointConversion
    // above 1 has always read as 0.
    int pointConversion = 0, ratingAdjusting = 0, sanctioned = 0, ukScoring = 0;
    // The targets in file order, matching the list in formatSetupFile. The flags go through local
    // ints, since the setup holds them as yes/no values.
    int* const numbers[] = {&s.rounds,        &pointConversion,   &s.duelsPerMatch,
                            &s.duelWonPoints, &s.duelDrawnPoints, &s.duelUnfinishedPoints,
                            &s.byePoints,     &s.maxPlayers,      &s.maxRounds,
                            &ratingAdjusting, &sanctioned,        &s.nextJoeNumber,
                            &s.nextTempNumber};
    int roundsLine = 0;
    for (int* value : numbers) {
        if (!readI16(r, *value, error)) {
            return false;
        }
        // The number of rounds is value 3, but its upper limit, maxRounds, is value 11. The line
        // is remembered here so that the later message can point at the right place.
        if (value == &s.rounds) {
            roundsLine = r.line();
        }
        // Checked inside the loop while the reader still stands on this value's line. The limit
        // also has to be sound before the rounds are compared with it.
        if (value == &s.maxRounds && (s.maxRounds < 8 || s.maxRounds > kMaxRoundsLimit)) {
            error = "line " + std::to_string(r.line()) + ": the maximum number of rounds " +
                    std::to_string(s.maxRounds) + " is not 8 to 20";
            return false;
        }
    }
    if (s.rounds < 1 || s.rounds > s.maxRounds) {
        error = "line " + std::to_string(roundsLine) + ": the number of rounds " +
                std::to_string(s.rounds) + " is not 1 to " + std::to_string(s.maxRounds);
        return false;
    }
    if (!readText(r, s.eventId, error)) {
        return false;
    }
    // Seeded from the old setting so that a missing or unreadable value keeps it; the other flags
    // need no seed because their reads are required.
    ukScoring = s.ukScoring ? 1 : 0;
    for (int* value : {&s.matchWonPoints, &s.matchDrawnPoints, &s.matchUnfinishedPoints, &ukScoring,
                       &s.orderedPairingCount, &s.deletedCount, &s.droppedCount}) {
        readOptionalI16(r, *value);
    }
    s.pointConversion = pointConversion == 1;
    s.ratingAdjusting = ratingAdjusting == 1;
    s.sanctioned = sanctioned == 1;
    s.ukScoring = ukScoring == 1;
    // The value in the file must be a 16-bit number for the read to go on, but it is then replaced
    // by the program's own maximum.
    s.maxPlayers = kMaxPlayers;
    setup = std::move(s);
    return true;
}

bool parsePlayerFile(std::string_view bytes, const Tournament& t, PlayerFileValues& out,
                     std::string& error) {
    // The capacity, rating adjusting and guest rating come from `t`, so the setup has to be in
    // place there before the players are read.
    const int capacity = std::clamp(t.setup.maxPlayers, 0, kMaxPlayers);
    CsvReader r(bytes);
    PlayerFileValues v;
    while (!r.onlyBlanksLeft()) {
        // With the placeholder in slot 0, the size of the vector is the number of the next player:
        // 1 for the first record.
        const int index = static_cast<int>(v.players.size());
        // Reached only when another record follows, so a file with exactly `capacity` players
        // passes.
        if (index > capacity) {
            error = "more than " + std::to_string(capacity) + " players";
            return false;
        }
        PlayerRecord p;
        if (!readI16(r, p.number, error)) {
            return false;
        }
        // A 0 takes the number of its position. Any other number must equal it, so that numbers
        // can serve as indexes: a file numbered 1, 2, 4 fails at the third record.
        if (p.number == 0) {
            p.number = index;
        } else if (p.number != index) {
            error = "line " + std::to_string(r.line()) + ": player number " +
                    std::to_string(p.number) + " where " + std::to_string(index) + " was expected";
            return false;
        }
        if (!readText(r, p.name, error) || !readI16(r, p.rating, error)) {
            return false;
        }
        if (!r.integer(p.status, 0, kDeletedStatus) || !r.integer(p.sysId, kI32Min, kI32Max)) {
            error = r.error();
            return false;
        }
        if (!readText(r, p.sanctionNumber, error)) {
            return false;
        }
        p.rating = storedRating(t, p.rating);
        // Counted after the status has been read, as active() depends on the record's contents;
        // inactive players still keep their slot.
        if (p.active()) {
            ++v.activeCount;
        }
        v.players.push_back(std::move(p));
    }
    out = std::move(v);
    return true;
}

std::vector<PreRegistration> parsePreRegFile(std::string_view bytes, const Tournament& t) {
    const int capacity = std::clamp(t.setup.maxPlayers, 0, kMaxPlayers);
    CsvReader r(bytes);
    std::vector<PreRegistration> entries(1);
    // The size includes slot 0, so with a capacity of 2 the loop runs at sizes 1 and 2 and ends
    // with two entries. Further entries in the file are not read.
    while (static_cast<int>(entries.size()) <= capacity && !r.onlyBlanksLeft()) {
        PreRegistration e;
        if (!r.text(e.name)) {
            break;
        }
        const auto rating = r.next();
        if (!rating) {
            break;
        }
        const auto ratingValue = parseWholeNumber(rating->text);
        if (!ratingValue || *ratingValue < kI16Min || *ratingValue > kI16Max) {
            break;
        }
        long long sysId = 0;
        if (!r.wholeNumber(sysId, kI32Min, kI32Max) || !r.text(e.sanctionNumber)) {
            break;
        }
        e.rating = storedRating(t, static_cast<int>(*ratingValue));
        e.sysId = static_cast<int>(sysId);
        // An entry is added only once all four values have been read, so a cut-off last entry is
        // dropped whole.
        entries.push_back(std::move(e));
    }
    return entries;
}

bool parseMatchProgramFile(std::string_view bytes, int playerCount, int maxRounds,
                           MatchProgramTable& table, std::string& error) {
    // An odd player has no table: 9 players read 4 tables.
    const int tables = playerCount / 2;
    CsvReader r(bytes);
    for (int tableNo = 1; tableNo <= tables; ++tableNo) {
        for (int field = 1; field <= kMatchFieldCount; ++field) {
            for (int round = 1; round <= maxRounds; ++round) {
                // Values go straight into the caller's table, so after a failure it is partly
                // filled. Rounds and tables are indexed from 1, which takes maxRounds + 1 rows.
                int& value = table[round][tableNo].*kMatchFields[field];
                // Field 1 is the table number, fields 2 and 3 are players, and the remaining ones
                // are results and drawn duels with no range but 16 bits.
                if (field == 1) {
                    if (!r.integer(value, 0, tables)) {
                        error = r.error();
                        return false;
                    }
                } else if (field <= 3) {
                    if (!readPlayerNumber(r, playerCount, value, error)) {
                        return false;
                    }
                } else if (!readI16(r, value, error)) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool parseScheduleFile(std::string_view bytes, int playerCount, int maxRounds, ScheduleTable& table,
                       std::string& error) {
    CsvReader r(bytes);
    for (int p = 1; p <= playerCount; ++p) {
        for (int field = 1; field <= kScheduleFieldCount; ++field) {
            for (int round = 1; round <= maxRounds; ++round) {
                int& value = table[round][p].*kScheduleFields[field];
                // Only the opponent has to be a known player, 0 or the bye; the points may be any
                // 16-bit number.
                const bool ok = field == 1 ? readPlayerNumber(r, playerCount, value, error)
                                           : readI16(r, value, error);
                if (!ok) {
                    return false;
                }
            }
        }
    }
    return true;
}

namespace {

// True when `bytes` hold at least `count` values.
bool holdsValues(std::string_view bytes, long long count) {
    CsvReader r(bytes);
    for (long long read = 0; read < count; ++read) {
        // Asking for remaining blanks first keeps empty space at the end of the file from counting
        // as a value. The values are counted without checking that they are numbers.
        if (r.onlyBlanksLeft() || !r.next()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool matchProgramFileHoldsMore(std::string_view bytes, int playerCount, int maxRounds) {
    const long long perTable = static_cast<long long>(kMatchFieldCount) * maxRounds;
    // With 8 players and 10 rounds a file of five tables, 5 * 60 = 300 values, holds more than the
    // four needed. Without the test for 0, a count of 0 would be met by every file.
    return perTable > 0 && holdsValues(bytes, (playerCount / 2 + 1) * perTable);
}

bool scheduleFileHoldsMore(std::string_view bytes, int playerCount, int maxRounds) {
    const long long perPlayer = static_cast<long long>(kScheduleFieldCount) * maxRounds;
    // The 1LL makes the product long long. With 8 players and 10 rounds the answer turns true at 9
    // * 20 = 180 values.
    return perPlayer > 0 && holdsValues(bytes, (playerCount + 1LL) * perPlayer);
}

}  // namespace swissdraw
