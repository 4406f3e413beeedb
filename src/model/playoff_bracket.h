#pragma once
// The playoff grid: 12 columns by 16 rows, three columns (match number, player, result) for each
// of the up to four playoff rounds; the elim.dat file that stores it whole, and the seeding file
// the bracket is printed from.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swissdraw {

inline constexpr int kBracketRows = 16;
inline constexpr int kBracketColumns = 12;

struct PlayoffBracket {
    int size = 0;  // PlayoffSize: 4, 8 or 16
    // cells[row][column], both from 1; index 0 unused.
    std::array<std::array<int, kBracketColumns + 1>, kBracketRows + 1> cells{};

    int& at(int row, int column) { return cells[row][column]; }
    int at(int row, int column) const { return cells[row][column]; }
    // The rounds in use: 2, 3 or 4; the last holds the final (rows 1-2) and the match for 3rd and
    // 4th place (rows 3-4).
    int rounds() const;
    int semifinalRound() const { return rounds() - 1; }
};

inline int matchColumn(int round) {
    return 3 * round - 2;
}
inline int playerColumn(int round) {
    return 3 * round - 1;
}
inline int resultColumn(int round) {
    return 3 * round;
}

bool isPlayoffSize(int size);
// An empty grid of that size with every match number in its cell: round 1 numbered from the top,
// each later round going on, the last two numbers the final and the match for 3rd and 4th place.
PlayoffBracket emptyBracket(int size);
// The rows of round `round` that can hold players.
int rowsInRound(const PlayoffBracket& b, int round);

// elim.dat: PlayoffSize, then the 192 cells row by row, one bare number a line, CR LF.
std::string formatPlayoffFile(const PlayoffBracket& b);
// Reads elim.dat as seeding and result entry write it: 193 whole numbers, the match numbers where
// the size puts them, players 0..playerCount, results 0..9, nothing outside the rounds in use.
// False with `error` saying what is wrong and on which line.
bool parsePlayoffFile(std::string_view bytes, int playerCount, PlayoffBracket& out,
                      std::string& error);

// zrbsepo.dat, the latest seeding of the data directory, from which the bracket is printed: the
// method ("By Ranking"), then one line per row of round 1 with the standings position, the player
// number and the name, every field a quoted text.
inline constexpr const char* kSeedingFileName = "zrbsepo.dat";
struct SeedingEntry {
    std::string position, player, name;
};
struct SeedingFile {
    std::string method;
    std::vector<SeedingEntry> entries;
};
std::string formatSeedingFile(const SeedingFile& f);
// False with `error` when the method line is missing, an entry is cut short, or the entries are
// not what seeding writes: 4, 8 or 16 of them, each with a different position of the playoff and
// a different player number 1..MaxPlayers.
bool parseSeedingFile(std::string_view bytes, SeedingFile& out, std::string& error);

}  // namespace swissdraw
