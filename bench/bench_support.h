/*
 * Supplies the fixed surroundings in which benchmarks and fuzz targets run the program's own code.
 * A Workspace makes the directories, and its paths are handed to a SilentHost, which passes them
 * on to code that asks where the data lies. The Workspace must therefore outlive the work done
 * through that host. The two tournament builders work in memory alone: one stops before any draw,
 * the other plays every round through the scoring code.
 */
#pragma once
// What the benchmarks share: a Host that answers nothing and shows nothing, with a seeded
// generator, a temporary data directory removed at the end, and a full tournament.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/random_source.h"
#include "model/file_names.h"
#include "model/tournament.h"
#include "scoring/scoring.h"

namespace swissdraw::bench {

// Every answer is immediate and fixed, so code that would wait for a user runs straight through.
// Messages are answered with Ok, and a request for text gets no value.
class SilentHost : public Host {
  public:
    explicit SilentHost(std::uint64_t seed = 1, std::string dataDir = ".",
                        std::string disketteDir = ".")
        : random_(seed), dataDir_(std::move(dataDir)), disketteDir_(std::move(disketteDir)) {}
    Answer message(const Message&) override { return Answer::Ok; }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    void beep() override {}
    void beginBusy() override {}
    void endBusy() override {}
    void processEvents() override {}
    // Date and time stand still, so output that contains them is the same in every run.
    std::string currentDate() override { return "12/20/26"; }
    std::string currentTime() override { return "10:15:30"; }
    // Does nothing, so the sequence stays the one given by the constructor's seed.
    void randomize() override {}
    int random(int n) override { return random_.random(n); }
    std::string dataDirectory() override { return dataDir_; }
    std::string disketteDirectory() override { return disketteDir_; }
    std::string organiserName() override { return kProgramTitle; }
    // Returns to the caller instead of ending the process, so a benchmark goes on afterwards.
    void endProgram() override {}
    // The pages are built and kept by the job; nothing is printed.
    std::unique_ptr<PrintJob> preparePrinter() override { return std::make_unique<PageRecorder>(); }

  private:
    RandomSource random_;
    std::string dataDir_;
    std::string disketteDir_;
};

// The tournament B998 of `players` active players for `rounds` rounds, nothing drawn yet.
inline Tournament benchTournament(int players, int rounds) {
    Tournament t;
    t.tournamentCode = "B998";
    setFileNames(t);
    t.setup.tournamentName = "Benchmark Open";
    t.setup.rounds = rounds;
    t.setup.maxRounds = rounds;
    t.partnerCode = "B998";
    t.playerLimit = players;
    for (int p = 1; p <= players; ++p) {
        // The third value runs from 1400 to 1999 and starts over every 600 players: player 599
        // gets 1999, player 600 gets 1400.
        t.players.push_back({p, "Player " + std::to_string(p), 1400 + p % 600, 0, p * 7, ""});
    }
    t.activeCount = players;
    return t;
}

// A fresh directory under the system's temporary directory, with a diskette folder "a" in it.
class Workspace {
  public:
    // The random number in the name keeps runs with the same name apart, including ones going on
    // at the same time.
    explicit Workspace(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("swissdraw-bench-" + name + "-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_ / "a");
    }
    ~Workspace() {
        // With an error code the removal reports failure without throwing, which matters in a
        // destructor; a directory that can't be removed is left behind.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Each object removes its directory at the end, so a copy would delete it while the other
    // still uses it.
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string dir() const { return path_.string(); }
    std::string diskette() const { return (path_ / "a").string(); }

  private:
    std::filesystem::path path_;
};

// A full tournament, 998 players after 20 completed rounds: random pairings each round
// (rematches allowed), results entered through scoreMatch.
inline Tournament fullTournament(bool pointConversion) {
    Tournament t;
    t.setup.rounds = kMaxRoundsLimit;
    t.setup.maxRounds = kMaxRoundsLimit;
    if (pointConversion) {
        t.setup.pointConversion = 1;
        t.setup.duelWonPoints = 2;
        t.setup.matchWonPoints = 2;
        t.setup.matchDrawnPoints = 1;
    }
    // Derived from the setup, so it comes after the point conversion values are in place.
    t.validationActive = validationRule(t.setup);
    // Players are numbered from 1, so slot 0 is extra and number 998 is the last index.
    t.players.resize(kMaxPlayers + 1);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        t.players[p].number = p;
    }
    sizeRoundTablesToPlayers(t);

    static constexpr int kPointPairs[19][2] = {
        {0, 0}, {0, 3}, {0, 6}, {0, 9}, {1, 1}, {1, 4}, {1, 7}, {2, 2}, {2, 5}, {3, 0},
        {3, 3}, {3, 6}, {4, 1}, {4, 4}, {5, 2}, {6, 0}, {6, 3}, {7, 1}, {9, 0}};
    static constexpr int kDuelResults[][3] = {{2, 0, 0}, {2, 1, 0}, {1, 0, 1}, {1, 0, 2},
                                              {1, 1, 1}, {0, 0, 3}, {0, 0, 0}, {0, 2, 0},
                                              {1, 2, 0}, {0, 1, 2}};
    // A constant seed gives the same pairings and results each time with a given standard library,
    // so timings can be compared.
    std::mt19937 generator(20);
    std::vector<int> order(kMaxPlayers);
    std::iota(order.begin(), order.end(), 1);
    for (int r = 1; r <= kMaxRoundsLimit; ++r) {
        // Shuffling a list that holds each number once puts every player at exactly one table per
        // round.
        std::shuffle(order.begin(), order.end(), generator);
        for (int n = 1; n <= kMaxPlayers / 2; ++n) {
            // Table 1 takes order[0] and order[1], table 499 takes order[996] and order[997]. The
            // pairing has to be stored before scoreMatch enters a result for it.
            t.table(r, n) = {n, order[2 * n - 2], order[2 * n - 1], 0, 0, 0};
            if (pointConversion) {
                const auto& d = kDuelResults[generator() % std::size(kDuelResults)];
                scoreMatch(t, r, n, d[0], d[1], d[2]);
            } else {
                const auto& p = kPointPairs[generator() % std::size(kPointPairs)];
                scoreMatch(t, r, n, p[0], p[1], 0);
            }
        }
    }
    t.currentRound = kMaxRoundsLimit;
    t.roundsCompleted = kMaxRoundsLimit;
    return t;
}

}  // namespace swissdraw::bench
