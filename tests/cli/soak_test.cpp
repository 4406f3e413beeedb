// Soak: whole tournaments through swissdraw-cli in each scoring system with random results,
// drop-outs, late entries, redraws with and without results, ordered pairings and table swaps.
// After every round the tournament is read back and checked: no pair met twice, at most one bye
// a round and none twice for a player, tables 1..T, and every file rewritten from the loaded
// state is byte for byte the file on disk; and the independent checker (`check`) finds every rule
// of every round so far kept.
//
// The CI run is small; SWISSDRAW_SOAK_PLAYERS, SWISSDRAW_SOAK_ROUNDS and SWISSDRAW_SOAK_SEED set
// the size and the seed (scripts/soak.sh runs 998 players, whose full register refuses drop-outs,
// and 990 players over 20 rounds).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>

#include "cli/cli_run.h"
#include "core/lifecycle.h"
#include "model/file_formats.h"
#include "scoring/scoring.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::runCli;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

enum class System { ValidatedPoints, PointConversion, Uk };

class Soak : public ::testing::TestWithParam<System> {
  protected:
    void SetUp() override {
        std::error_code ec;
        const bool shm =
            std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
        dir = std::make_unique<test::TempDir>(shm ? std::filesystem::path("/dev/shm")
                                                  : std::filesystem::temp_directory_path());
        disk = dir->path() / "a";
        std::filesystem::create_directories(disk);
        players = std::clamp(fromEnvironment("SWISSDRAW_SOAK_PLAYERS", 40), 8, kMaxPlayers);
        rounds = std::clamp(fromEnvironment("SWISSDRAW_SOAK_ROUNDS", 9), 1, kMaxRoundsLimit);
        rounds = std::min(rounds, players / 2 - 1);
        random.seed(static_cast<unsigned>(fromEnvironment("SWISSDRAW_SOAK_SEED", 20261220)) +
                    static_cast<unsigned>(GetParam()));
    }

    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"--data", dir->path().string(), "--diskette", disk.string(), "--seed",
                     std::to_string(random()), "--now", "2026-12-20 10:15:30"});
        return runCli(args);
    }
    std::string ok(const std::vector<std::string>& args) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 0) << args[0] << " " << (args.size() > 1 ? args[1] : "") << "\n"
                               << r.out << r.err;
        return r.out;
    }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    Tournament loaded() {
        test::ScriptedHost host(dir->path());
        Tournament t;
        startUp(t);
        const bool started = selectTournament(t, host, code);
        EXPECT_TRUE(started) << (host.shownTexts().empty() ? "" : host.shownTexts().back());
        return t;
    }

    void create();
    void registerField();
    void drawRound(int round);
    void enterResults(int round, bool allTables);
    void remixAndSwap(const Tournament& t);
    void dropOuts(const Tournament& t);
    void checkRound(int round);
    void checkFilesReload(const Tournament& t);

    std::unique_ptr<test::TempDir> dir;
    std::filesystem::path disk;
    std::string code;
    int players = 0;
    int rounds = 0;
    std::mt19937 random;
    std::set<std::pair<int, int>> metPairs;
    std::vector<int> byes;
    int orderedPairings = 0, swaps = 0, dropped = 0, reentered = 0, redraws = 0;
};

std::string playerName(int i) {
    return "Soak Player " + std::to_string(10000 + i).substr(1);
}

void Soak::create() {
    std::vector<std::string> args = {"create", "Soak", "--max-rounds", "20"};
    if (GetParam() == System::PointConversion) {
        args.push_back("--point-conversion");
    } else if (GetParam() == System::Uk) {
        args.push_back("--uk-scoring");
    }
    std::smatch m;
    const std::string out = ok(args);
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Tournament Code ([A-Z][0-9]{3}) \\(")));
    code = m[1].str();
    ok({"setup", code, "--rounds", std::to_string(rounds)});
}

// All but two by keyboard; then round 1 is drawn, a late entry has it drawn again and the other
// is paired with the bye or given one.
void Soak::registerField() {
    for (int i = 1; i <= players - 2; ++i) {
        ok({"enrol", code, playerName(i)});
    }
    ok({"draw", code});
    ok({"--answer", "1", "enrol", code, playerName(players - 1)});
    ok({"enrol", code, playerName(players - 1)});
    ok({"draw", code});
    ok({"--answer", "2", "enrol", code, playerName(players)});
}

// A valid result typed for a table of the tournament's scoring system.
std::vector<std::string> randomResult(System s, std::mt19937& random) {
    if (s == System::ValidatedPoints) {
        static constexpr int kPairs[][2] = {{0, 0}, {0, 3}, {0, 6}, {0, 9}, {1, 1}, {1, 4}, {1, 7},
                                            {2, 2}, {2, 5}, {3, 0}, {3, 3}, {3, 6}, {4, 1}, {4, 4},
                                            {5, 2}, {6, 0}, {6, 3}, {7, 1}, {9, 0}};
        const auto& p = kPairs[random() % 19];
        return {std::to_string(p[0]), std::to_string(p[1])};
    }
    int a = 0, b = 0;
    do {
        a = static_cast<int>(random() % 3);
        b = static_cast<int>(random() % 3);
    } while (a == 2 && b == 2);
    const int drawn = static_cast<int>(random() % (4 - std::min(3, a + b)));
    return {std::to_string(a), std::to_string(b), std::to_string(drawn)};
}

// The results of the round's tables, or of its first half: from a results file, by keyboard where
// the file is not supported (UK scoring).
void Soak::enterResults(int round, bool allTables) {
    const Tournament t = loaded();
    std::string file = code + "," + std::to_string(round) + "\r\n";
    int last = 0;
    while (last < t.tablesInUseLimit() && t.table(round, last + 1).inUse()) {
        ++last;
    }
    const int upTo = allTables ? last : last / 2;
    for (int table = 1; table <= upTo; ++table) {
        const std::vector<std::string> typed = randomResult(GetParam(), random);
        if (GetParam() == System::Uk) {
            std::vector<std::string> args = {"result", code, std::to_string(table)};
            args.insert(args.end(), typed.begin(), typed.end());
            ok(args);
            continue;
        }
        file += std::to_string(table);
        for (const auto& v : typed) {
            file += "," + v;
        }
        file += "\r\n";
    }
    if (GetParam() != System::Uk && upTo > 0) {
        test::writeFileBytes(disk / "ZRBMATCH.DAT", file);
        const std::string out = ok({"import-results", code});
        EXPECT_FALSE(test::contains(out, "Result error")) << out;
    }
}

// Before any result: an ordered pairing of two bottom-half players (refused when they met or
// are not in the bottom half) and a swap of two tables.
void Soak::remixAndSwap(const Tournament& t) {
    const int round = t.currentRound;
    int tables = 0;
    while (tables < t.tablesInUseLimit() && t.table(round, tables + 1).inUse()) {
        ++tables;
    }
    const int bottom = std::max(1, t.playerCount() / 4);
    if (tables - bottom >= 1 && chance(60)) {
        const int ta = pick(bottom, tables);
        int tb = pick(bottom, tables);
        tb = tb == ta ? (ta == tables ? ta - 1 : ta + 1) : tb;
        const TableEntry& a = t.table(round, ta);
        const TableEntry& b = t.table(round, tb);
        const CliRun r =
            run({"--yes", "pair", code, std::to_string(chance(50) ? a.playerOne : a.playerTwo),
                 std::to_string(chance(50) ? b.playerOne : b.playerTwo)});
        orderedPairings += r.status == 0;
    }
    if (tables >= 2 && chance(40)) {
        const int x = pick(1, tables);
        const int y = x == tables ? 1 : x + 1;
        ok({"swap", code, std::to_string(x), std::to_string(y)});
        ++swaps;
    }
}

// A few active players leave between the rounds, some coming back at once; a full register does
// not open at all.
void Soak::dropOuts(const Tournament& t) {
    if (t.playerCount() >= t.setup.maxPlayers) {
        return;
    }
    const int leaving = pick(0, std::max(1, t.playerCount() / 200));
    std::set<int> left;
    for (int i = 0; i < leaving; ++i) {
        const int p = pick(1, t.playerCount());
        if (t.player(p).active() && left.insert(p).second &&
            t.activeCount - static_cast<int>(left.size()) >= 2 * rounds + 2) {
            ok({"delete", code, std::to_string(p)});
            ++dropped;
            if (chance(30)) {
                ok({"--yes", "reenter", code, std::to_string(p)});  // back in the same round
                ++reentered;
            }
        }
    }
}

void Soak::drawRound(int round) {
    ok({"draw", code});
    if (chance(25)) {
        ok({"--yes", "draw", code});  // drawn again before any result
        ++redraws;
    }
    if (chance(25)) {
        enterResults(round, false);
        ok({"--yes", "draw", code});  // drawn again, the results entered deleted
        ++redraws;
    }
    remixAndSwap(loaded());
}

void Soak::checkFilesReload(const Tournament& t) {
    const std::map<std::string, std::string> expected = {
        {"fast.dat", formatSetupFile(t.setup)}, {"delt.dat", formatPlayerFile(t)},
        {"delt.pre", formatPreRegFile(t)},      {"kamp.dat", formatMatchProgramFile(t)},
        {"skem.dat", formatScheduleFile(t)},    {"rund.dat", formatRoundFile(t)},
        {"slut.dat", formatTotalsFile(t)}};
    for (const auto& [suffix, bytes] : expected) {
        EXPECT_EQ(test::readFileBytes(dir->path() / (code + suffix)), bytes)
            << code + suffix << " does not read back to the same state";
    }
}

void Soak::checkRound(int round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Tournament t = loaded();
    ASSERT_TRUE(t.tournamentLoaded);
    ASSERT_EQ(t.roundsCompleted, round);
    byes.resize(static_cast<size_t>(t.playerCount()) + 1, 0);
    std::vector<int> seen(t.playerCount() + 1, 0);
    int tables = 0;
    for (int table = 1; table <= t.tableCapacity(); ++table) {
        const TableEntry& e = t.table(round, table);
        if (!e.inUse()) {
            continue;
        }
        ASSERT_EQ(table, ++tables) << "tables run 1 to T";
        EXPECT_EQ(e.tableNumber, table);
        EXPECT_TRUE(e.hasResult());
        ++seen[e.playerOne];
        ++seen[e.playerTwo];
        EXPECT_TRUE(metPairs.insert(std::minmax(e.playerOne, e.playerTwo)).second)
            << e.playerOne << " and " << e.playerTwo << " meet again at table " << table;
    }
    int playing = 0, byesOfRound = 0;
    for (int p = 1; p <= t.playerCount(); ++p) {
        const int status = t.player(p).status;
        const bool plays = status == 0 || (status > round && status < kDeletedStatus);
        playing += plays;
        if (t.scheduleOf(round, p).opponent == kByeOpponent) {
            ++byesOfRound;
            ++seen[p];
            EXPECT_EQ(++byes[p], 1) << "player " << p << " has a second bye";
        }
        EXPECT_EQ(seen[p], plays ? 1 : 0) << "player " << p << " status " << status;
    }
    EXPECT_EQ(tables, playing / 2);
    EXPECT_EQ(byesOfRound, playing % 2);
    checkFilesReload(t);
    const CliRun checked = run({"check", code});
    EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
}

TEST_P(Soak, WholeTournamentsStaySoundRoundAfterRound) {
    create();
    ASSERT_FALSE(code.empty());
    registerField();
    enterResults(1, true);
    checkRound(1);
    for (int round = 2; round <= rounds && !HasFatalFailure(); ++round) {
        dropOuts(loaded());
        drawRound(round);
        enterResults(round, true);
        checkRound(round);
    }
    const Tournament t = loaded();
    EXPECT_EQ(t.roundsCompleted, rounds);
    std::cout << "[ SOAK     ] " << t.playerCount() << " players, " << rounds << " rounds, "
              << metPairs.size() << " pairings, " << redraws << " redraws, " << orderedPairings
              << " ordered pairings, " << swaps << " table swaps, " << dropped << " drop-outs, "
              << reentered << " re-entries\n";
}

INSTANTIATE_TEST_SUITE_P(EveryScoringSystem, Soak,
                         ::testing::Values(System::ValidatedPoints, System::PointConversion,
                                           System::Uk),
                         [](const ::testing::TestParamInfo<System>& info) {
                             return std::string(info.param == System::ValidatedPoints ? "Points"
                                                : info.param == System::PointConversion
                                                    ? "Conversion"
                                                    : "Uk");
                         });

}  // namespace
}  // namespace swissdraw
