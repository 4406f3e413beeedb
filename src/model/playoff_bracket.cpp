/*
 * Turns the playoff grid and the seeding list into file text and back, accepting only input that
 * keeps the rules of a playoff. Each parser fills a local object and assigns `out` only after the
 * last check, so a failed parse leaves the caller's object as it was. For the grid, the size comes
 * first because it decides the match numbers and the rows in use that each cell is checked
 * against. Rules that span several rows wait until everything has been read.
 */
#include "model/playoff_bracket.h"

#include <algorithm>

#include "model/csv_reader.h"
#include "model/csv_writer.h"
#include "model/tournament.h"

namespace swissdraw {

int PlayoffBracket::rounds() const {
    switch (size) {
        case 4:
            return 2;
        case 8:
            return 3;
        case 16:
            return 4;
        default:
            // With 0 rounds, emptyBracket places no match numbers and rowsInRound returns 0 for
            // every round.
            return 0;
    }
}

bool isPlayoffSize(int size) {
    return size == 4 || size == 8 || size == 16;
}

PlayoffBracket emptyBracket(int size) {
    PlayoffBracket b;
    b.size = size;
    int number = 0;
    for (int r = 1; r <= b.rounds(); ++r) {
        // The last round has two matches, where halving would give one. For size 8 the rounds hold
        // 4, 2 and 2 matches, numbered 1-4, 5-6 and 7-8.
        const int matches = r == b.rounds() ? 2 : size >> r;
        for (int k = 1; k <= matches; ++k) {
            // A match takes two rows and its number stands on the upper one, so match k of a round
            // is on row 2k - 1; the lower row keeps 0.
            b.at(2 * k - 1, matchColumn(r)) = ++number;
        }
    }
    return b;
}

int rowsInRound(const PlayoffBracket& b, int round) {
    if (round < 1 || round > b.rounds()) {
        return 0;
    }
    // Each round halves the rows except the last, which keeps 4 for its two matches: size 16 gives
    // 16, 8, 4 and 4. The test above also keeps the shift count from going negative.
    return round == b.rounds() ? 4 : b.size >> (round - 1);
}

std::string formatPlayoffFile(const PlayoffBracket& b) {
    std::string out = std::to_string(b.size) + "\r\n";
    // 193 is the size plus 16 * 12 cells. The reservation only saves reallocations; longer numbers
    // still fit because the string grows.
    out.reserve(193 * 4);
    for (int row = 1; row <= kBracketRows; ++row) {
        for (int column = 1; column <= kBracketColumns; ++column) {
            out += std::to_string(b.at(row, column));
            out += "\r\n";
        }
    }
    return out;
}

namespace {

// What a cell may hold: its match number exactly, a player of the tournament, a result digit, or
// 0 outside the rounds in use.
std::string checkCell(const PlayoffBracket& b, const PlayoffBracket& layout, int row, int column,
                      int playerCount) {
    const int value = b.at(row, column);
    // Columns 1-3 give round 1, 4-6 round 2, and so on up to 10-12 for round 4.
    const int round = (column + 2) / 3;
    const bool inUse = row <= rowsInRound(b, round);
    // Match cells are compared with the layout even outside the rounds in use, where it holds 0.
    // The branch for unused cells comes before the player and result ranges, so those judge only
    // cells in use or cells that are 0.
    if (column == matchColumn(round)) {
        if (value != layout.at(row, column)) {
            return "match number " + std::to_string(value) + " where the playoff of " +
                   std::to_string(b.size) + " has " + std::to_string(layout.at(row, column));
        }
    } else if (!inUse && value != 0) {
        return std::to_string(value) + " outside the rounds of a playoff of " +
               std::to_string(b.size);
    } else if (column == playerColumn(round) && (value < 0 || value > playerCount)) {
        return "player " + std::to_string(value) + " does not exist";
    } else if (column == resultColumn(round) && (value < 0 || value > 9)) {
        return "result " + std::to_string(value) + " is not a digit 0 to 9";
    }
    return {};
}

// Round 1 seeds a different player on every row; every later player is one of them.
std::string checkPlayers(const PlayoffBracket& b) {
    std::vector<int> seeded;
    for (int row = 1; row <= b.size; ++row) {
        const int p = b.at(row, playerColumn(1));
        const int line = 1 + (row - 1) * kBracketColumns + playerColumn(1);
        // Tested before the search for duplicates, so that an empty row is reported as such.
        if (p == 0) {
            return "line " + std::to_string(line) + ": no player on row " + std::to_string(row) +
                   " of round 1";
        }
        if (std::find(seeded.begin(), seeded.end(), p) != seeded.end()) {
            return "line " + std::to_string(line) + ": player " + std::to_string(p) +
                   " seeded twice";
        }
        seeded.push_back(p);
    }
    for (int r = 2; r <= b.rounds(); ++r) {
        for (int row = 1; row <= rowsInRound(b, r); ++row) {
            const int p = b.at(row, playerColumn(r));
            // In later rounds 0 is allowed and means that no player is entered on that row.
            if (p != 0 && std::find(seeded.begin(), seeded.end(), p) == seeded.end()) {
                return "line " + std::to_string(1 + (row - 1) * kBracketColumns + playerColumn(r)) +
                       ": player " + std::to_string(p) + " is not in the playoff";
            }
        }
    }
    return {};
}

}  // namespace

bool parsePlayoffFile(std::string_view bytes, int playerCount, PlayoffBracket& out,
                      std::string& error) {
    CsvReader reader(bytes);
    PlayoffBracket b;
    if (!reader.integer(b.size, -32768, 32767)) {
        error = reader.error();
        return false;
    }
    if (!isPlayoffSize(b.size)) {
        error = "line 1: playoff size " + std::to_string(b.size) + " is not 4, 8 or 16";
        return false;
    }
    // Built only once the size is known to be valid, and then used as the reference for every
    // match number.
    const PlayoffBracket layout = emptyBracket(b.size);
    for (int row = 1; row <= kBracketRows; ++row) {
        for (int column = 1; column <= kBracketColumns; ++column) {
            if (!reader.integer(b.at(row, column), -32768, 32767)) {
                error = reader.error();
                return false;
            }
            const std::string wrong = checkCell(b, layout, row, column, playerCount);
            if (!wrong.empty()) {
                error = "line " + std::to_string(reader.line()) + ": " + wrong;
                return false;
            }
        }
    }
    if (!reader.onlyBlanksLeft()) {
        error = "more than 193 lines";
        return false;
    }
    // Needs the full grid, since a player is compared with other rows and with round 1. checkCell
    // has already limited the numbers to 0..playerCount.
    const std::string wrong = checkPlayers(b);
    if (!wrong.empty()) {
        error = wrong;
        return false;
    }
    out = b;
    return true;
}

std::string formatSeedingFile(const SeedingFile& f) {
    CsvWriter w;
    w.text(f.method).endLine();
    for (const SeedingEntry& e : f.entries) {
        w.text(e.position).text(e.player).text(e.name).endLine();
    }
    return w.data();
}

namespace {

// The decimal digits of a seeding field as a number from 1 to `largest`; nothing otherwise.
std::optional<int> seedingNumber(const std::string& text, int largest) {
    // At most three characters, all digits, means std::stoi can neither throw nor overflow.
    // Leading zeros pass, so "012" is 12.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int value = std::stoi(text);
    return value >= 1 && value <= largest ? std::optional<int>(value) : std::nullopt;
}

// What seeding writes: 4, 8 or 16 entries, each a different standings position of the playoff
// and a different player number.
bool checkEntries(const std::vector<SeedingEntry>& entries, const std::vector<int>& lines,
                  std::string& error) {
    // The count is also the highest position allowed. As positions must differ, 8 entries have to
    // use each of 1 to 8 exactly once.
    const int count = static_cast<int>(entries.size());
    if (!isPlayoffSize(count)) {
        error = std::to_string(count) + " entries where a pairing has 4, 8 or 16";
        return false;
    }
    std::vector<int> positions, players;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string at = "line " + std::to_string(lines[i]) + ": ";
        const std::optional<int> position = seedingNumber(entries[i].position, count);
        const std::optional<int> player = seedingNumber(entries[i].player, kMaxPlayers);
        if (!position) {
            error =
                at + "position " + entries[i].position + " is not 1 to " + std::to_string(count);
        } else if (!player) {
            error = at + "player number " + entries[i].player + " is not 1 to " +
                    std::to_string(kMaxPlayers);
        } else if (std::find(positions.begin(), positions.end(), *position) != positions.end()) {
            error = at + "position " + entries[i].position + " seeded twice";
        } else if (std::find(players.begin(), players.end(), *player) != players.end()) {
            error = at + "player " + entries[i].player + " seeded twice";
        } else {
            positions.push_back(*position);
            players.push_back(*player);
            // Only an entry without an error gets here; every other branch sets `error` and falls
            // through to the return below.
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

bool parseSeedingFile(std::string_view bytes, SeedingFile& out, std::string& error) {
    CsvReader reader(bytes);
    SeedingFile f;
    if (!reader.text(f.method)) {
        error = reader.error();
        return false;
    }
    std::vector<int> lines;
    // A file with nothing after the method ends this loop at once and is then refused by
    // checkEntries for having 0 entries.
    while (!reader.onlyBlanksLeft()) {
        SeedingEntry e;
        // The || reads the fields strictly in file order and stops at the first one that fails.
        if (!reader.text(e.position) || !reader.text(e.player) || !reader.text(e.name)) {
            error = reader.error();
            return false;
        }
        f.entries.push_back(std::move(e));
        // Kept in step with `entries`, one line number for each, so checkEntries can name the line
        // of a bad entry after reading is over.
        lines.push_back(reader.line());
    }
    if (!checkEntries(f.entries, lines, error)) {
        return false;
    }
    out = std::move(f);
    return true;
}

}  // namespace swissdraw
