// Whole tournaments run through swissdraw-cli from the first draw to the last result, in every
// scoring system and at 9, 64 and 998 players: enrolment from the diskette import, two late
// enrolments, drop-outs between rounds and during a drawn round, a redraw without and with results,
// an ordered pairing and a table swap, and bad input that must leave every file as it was. The
// finished tournament is then read back with the core and checked as a whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "cli/cli_run.h"
#include "core/lifecycle.h"
#include "core/status.h"
#include "support/scripted_host.h"

#if defined(__SANITIZE_ADDRESS__)
#define SWISSDRAW_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWISSDRAW_SANITIZED 1
#endif
#endif

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

enum class System { ValidatedPoints, PointConversion, Uk };

struct Case {
    int players;
    System system;
    int rounds;
};

std::string systemName(System s) {
    switch (s) {
        case System::ValidatedPoints:
            return "Points";
        case System::PointConversion:
            return "Conversion";
        case System::Uk:
            return "Uk";
    }
    return "";
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::to_string(info.param.players) + "Players" + systemName(info.param.system);
}

// One entered result: the two values and the drawn duels typed, and the match points each player
// must be awarded for it.
struct Outcome {
    int first, second, draws, firstPoints, secondPoints;
};

// A spread of results per system, 0-0 included; conversion at its defaults (duel won 2, drawn 1,
// match won 2, match drawn 1).
const std::vector<Outcome>& outcomes(System s) {
    static const std::vector<Outcome> points = {{6, 0, 0, 6, 0}, {0, 6, 0, 0, 6}, {3, 3, 0, 3, 3},
                                                {9, 0, 0, 9, 0}, {4, 1, 0, 4, 1}, {0, 0, 0, 0, 0},
                                                {6, 3, 0, 6, 3}, {1, 7, 0, 1, 7}};
    static const std::vector<Outcome> conversion = {
        {2, 0, 0, 6, 0}, {0, 2, 0, 0, 6}, {2, 1, 0, 6, 2}, {1, 1, 1, 4, 4},
        {0, 0, 3, 4, 4}, {1, 0, 2, 6, 2}, {0, 0, 0, 1, 1}};
    static const std::vector<Outcome> uk = {{2, 0, 0, 10, 0}, {2, 1, 0, 8, 2}, {2, 0, 1, 9, 1},
                                            {1, 0, 2, 7, 3},  {1, 1, 1, 5, 5}, {0, 2, 0, 0, 10},
                                            {0, 0, 0, 5, 5}};
    return s == System::ValidatedPoints ? points : s == System::PointConversion ? conversion : uk;
}

// The final result of a table of a round (an earlier result of a redrawn round is gone).
const Outcome& outcomeOf(System s, int round, int table) {
    const auto& list = outcomes(s);
    return list[static_cast<size_t>(round * 5 + table * 3) % list.size()];
}

using Files = std::map<std::string, std::string>;

class TournamentScript : public ::testing::Test {
  protected:
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", data.string(), "--diskette", disk.string(), "--seed",
                                   std::to_string(++seed), "--now", "2026-12-20 10:15:30"});
        return runCli(args);
    }
    std::string command(const std::vector<std::string>& args) {
        std::string line;
        for (const auto& a : args) {
            line += a + " ";
        }
        return line;
    }
    // A command that must do its work.
    std::string ok(const std::vector<std::string>& args) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 0) << command(args) << "\n" << r.out << r.err;
        return r.out;
    }
    // A command that must be refused without changing a byte of any file; `why` is in its
    // messages.
    void unchanged(const std::vector<std::string>& args, const std::string& why) {
        const Files before = files();
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 1) << command(args) << "\n" << r.out << r.err;
        EXPECT_TRUE(contains(r.out + r.err, why)) << command(args) << "\n" << r.out << r.err;
        EXPECT_TRUE(before == files()) << command(args) << " changed a file";
    }
    // Every file of the data directory but the instance lock, by name.
    Files files() {
        Files all;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name != "swissdraw.lock") {
                all[name] = test::readFileBytes(entry.path());
            }
        }
        return all;
    }
    // The tournament as the desktop program starts it.
    Tournament loaded() {
        test::ScriptedHost host(data);
        Tournament t;
        startUp(t);
        for (const auto& entry : listTournaments(host)) {
            if (entry.rfind(code, 0) == 0) {
                EXPECT_TRUE(selectTournament(t, host, entry));
            }
        }
        EXPECT_TRUE(t.tournamentLoaded);
        return t;
    }

    // Creates the tournament in the data directory; its code.
    std::string create(System system) {
        std::vector<std::string> args = {"create", "Whole Tournament", "--max-rounds", "8"};
        if (system == System::PointConversion) {
            args.push_back("--point-conversion");
        } else if (system == System::Uk) {
            args.push_back("--uk-scoring");
        }
        const std::string out = ok(args);
        std::smatch m;
        EXPECT_TRUE(std::regex_search(out, m, std::regex("Tournament Code ([A-Z][0-9]{3}) \\(")))
            << out;
        return m.size() > 1 ? m[1].str() : "";
    }

    // The field but its two late players: imported from the diskette and enrolled from the list.
    // The full field's 996 are enrolled once by keyboard (an enrolment from a list of that size
    // loads, sorts and saves it each time) and copied for each scoring system.
    void registerField(const Case& c) {
        if (c.players < kMaxPlayers) {
            code = create(c.system);
            ok({"setup", code, "--rounds", std::to_string(c.rounds)});
            enrolFromImport(c.players - 2);
            return;
        }
        if (!fullField) {
            fullField = std::make_unique<test::TempDir>(dataBase());
            data = fullField->path();
            const int ownSeed = seed;
            fullFieldCode = create(System::ValidatedPoints);
            code = fullFieldCode;
            for (int i = 1; i < kMaxPlayers - 1; ++i) {
                ok({"enrol", code, playerName(i)});
            }
            seed = ownSeed;
            data = dir->path();
        }
        for (const auto& entry : std::filesystem::directory_iterator(fullField->path())) {
            if (entry.is_regular_file() && entry.path().filename() != "swissdraw.lock") {
                std::filesystem::copy_file(entry.path(), data / entry.path().filename());
            }
        }
        code = fullFieldCode;
        std::vector<std::string> args = {"setup", code, "--rounds", std::to_string(c.rounds)};
        if (c.system == System::PointConversion) {
            args.insert(args.end(), {"--point-conversion", "yes"});
        } else if (c.system == System::Uk) {
            args.insert(args.end(), {"--uk-scoring", "yes"});
        }
        ok(args);
    }
    static std::string playerName(int i) { return "Player " + std::to_string(1000 + i).substr(1); }

    void enrolFromImport(int count) {
        std::string list = code + "\r\n";
        for (int i = 1; i <= count; ++i) {
            list += playerName(i) + "\r\n";
        }
        test::writeFileBytes(disk / "ZRBPLAY.DAT", list);
        EXPECT_TRUE(contains(ok({"import-players", code}),
                             std::to_string(count) + " Players successfully pre-registered"));
        for (int i = 1; i <= count; ++i) {
            ok({"enrol-pre", code, playerName(i)});
        }
        EXPECT_EQ(loaded().preRegCount(), 0);
    }

    // The results of the current round: table 1 by keyboard, the rest from a results file, or
    // every table by keyboard where the file is not supported (UK scoring).
    void enterResults(System s, int from = 1) {
        const Tournament t = loaded();
        const int round = t.currentRound;
        std::string file = code + "," + std::to_string(round) + "\r\n";
        bool anyInFile = false;
        for (int table = from; table <= t.tablesInUseLimit(); ++table) {
            if (!t.table(round, table).inUse()) {
                continue;
            }
            const Outcome& o = outcomeOf(s, round, table);
            std::vector<std::string> typed = {std::to_string(o.first), std::to_string(o.second)};
            if (s != System::ValidatedPoints) {
                typed.push_back(std::to_string(o.draws));
            }
            if (table == 1 || s == System::Uk) {
                std::vector<std::string> args = {"result", code, std::to_string(table)};
                args.insert(args.end(), typed.begin(), typed.end());
                ok(args);
            } else {
                file += std::to_string(table);
                for (const auto& v : typed) {
                    file += "," + v;
                }
                file += "\r\n";
                anyInFile = true;
            }
        }
        if (anyInFile) {
            test::writeFileBytes(disk / "ZRBMATCH.DAT", file);
            const std::string out = ok({"import-results", code});
            EXPECT_FALSE(contains(out, "Result error")) << out;
        }
        EXPECT_EQ(loaded().roundsCompleted, round);
    }

    // The players who sit at table `table` of the current round.
    std::pair<int, int> seated(const Tournament& t, int table) {
        return {t.table(t.currentRound, table).playerOne, t.table(t.currentRound, table).playerTwo};
    }
    static bool met(const Tournament& t, int a, int b) {
        for (int r = 1; r <= t.roundsCompleted; ++r) {
            if (t.scheduleOf(r, a).opponent == b) {
                return true;
            }
        }
        return false;
    }

    // Ordered pairing of two bottom-half players who may be paired, and refusals.
    void orderedPairing() {
        const Tournament t = loaded();
        const int last = t.currentRound;
        const int bottom = t.playerCount() / 4;
        int tables = 0;
        while (tables + 1 <= t.tablesInUseLimit() && t.table(last, tables + 1).inUse()) {
            ++tables;
        }
        // A top-half player is not listed in the window.
        const int top = seated(t, 1).first;
        const int someone = seated(t, tables).first;
        unchanged({"--yes", "pair", code, std::to_string(top), std::to_string(someone)},
                  "Player " + std::to_string(top) + " is not present");
        bool rematchRefused = false;
        for (int ta = tables; ta >= bottom; --ta) {
            for (int tb = ta - 1; tb >= bottom; --tb) {
                for (int seats = 0; seats < 4; ++seats) {
                    auto [a, c] = seated(t, ta);
                    auto [b, d] = seated(t, tb);
                    if (seats & 1) {
                        std::swap(a, c);
                    }
                    if (seats & 2) {
                        std::swap(b, d);
                    }
                    if (met(t, a, b)) {
                        if (!rematchRefused) {
                            rematchRefused = true;
                            unchanged({"--yes", "pair", code, std::to_string(a), std::to_string(b)},
                                      "These players met each other in round");
                        }
                        continue;
                    }
                    if (met(t, c, d)) {
                        continue;
                    }
                    unchanged({"pair", code, std::to_string(a), std::to_string(b)},
                              "Please accept this new pairing");
                    ok({"--yes", "pair", code, std::to_string(a), std::to_string(b)});
                    const Tournament after = loaded();
                    EXPECT_EQ(seated(after, ta), std::make_pair(a, b));
                    EXPECT_EQ(seated(after, tb), std::make_pair(c, d));
                    EXPECT_EQ(after.setup.orderedPairingCount, 1);
                    for (const auto& [p, q] : {std::pair{a, b}, {b, a}, {c, d}, {d, c}}) {
                        EXPECT_EQ(after.scheduleOf(last, p).opponent, q);
                    }
                    return;
                }
            }
        }
        ADD_FAILURE() << "no two bottom-half pairs to re-mix";
    }

    // Swaps the first and the last table of the current round, and refuses a free table.
    void tableSwap() {
        const Tournament t = loaded();
        int tables = 0;
        while (tables + 1 <= t.tablesInUseLimit() && t.table(t.currentRound, tables + 1).inUse()) {
            ++tables;
        }
        unchanged({"swap", code, "0", "1"}, "refused: tables 0 and 1");
        if (tables < t.tablesInUseLimit()) {
            unchanged({"swap", code, "1", std::to_string(tables + 1)}, "must both be in use");
        }
        ok({"swap", code, "1", std::to_string(tables)});
        const Tournament after = loaded();
        EXPECT_EQ(seated(after, 1), seated(t, tables));
        EXPECT_EQ(seated(after, tables), seated(t, 1));
    }

    // Results the window and the file refuse, in a drawn round with table 1 already entered.
    void badResults(System s, int freeTable) {
        const Tournament t = loaded();
        const std::string beyond = std::to_string(t.tablesInUseLimit() + 1);
        const std::vector<std::string> valid = s == System::ValidatedPoints
                                                   ? std::vector<std::string>{"6", "0"}
                                                   : std::vector<std::string>{"2", "0", "0"};
        auto result = [&](const std::string& table, std::vector<std::string> values) {
            std::vector<std::string> args = {"result", code, table};
            args.insert(args.end(), values.begin(), values.end());
            return args;
        };
        unchanged(result("0", valid), "no table 0");
        unchanged(result(beyond, valid), "no table " + beyond);
        if (freeTable > 0) {
            unchanged(result(std::to_string(freeTable), valid),
                      "no table " + std::to_string(freeTable) + " in use");
        }
        if (s == System::ValidatedPoints) {
            unchanged(result("2", {"8", "0"}), "8-0 is not a valid result");
        } else {
            unchanged(result("2", {"2", "2", "0"}), "2-2 with 0 drawn is not a valid result");
        }
        unchanged(result("1", valid), "Please confirm change of previous result");
        if (s == System::Uk) {
            test::writeFileBytes(disk / "ZRBMATCH.DAT", code + ",2\r\n2,2,0,0\r\n");
            unchanged({"import-results", code}, "Sorry, the UK scoring system is not supported");
            return;
        }
        const std::string records = s == System::ValidatedPoints ? "2,6,0\r\n" : "2,2,0,0\r\n";
        test::writeFileBytes(disk / "ZRBMATCH.DAT",
                             code + "," + std::to_string(t.currentRound + 1) + "\r\n" + records);
        unchanged({"import-results", code}, "Wrong round in the first record");
        test::writeFileBytes(disk / "ZRBMATCH.DAT",
                             "A100," + std::to_string(t.currentRound) + "\r\n" + records);
        unchanged({"import-results", code}, "Wrong tournament code in the first record");
    }

    void checkWholeTournament(const Case& c);
    void checkTotalsAndStatus();
    void checkFileShapes();

    // Memory rather than disk where the machine has it: every save syncs its files.
    static std::filesystem::path dataBase() {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) {
            return "/dev/shm";
        }
        return std::filesystem::temp_directory_path();
    }
    // A fresh data directory with its diskette folder, and the seeds from the start.
    void freshDirectory() {
        dir = std::make_unique<test::TempDir>(dataBase());
        data = dir->path();
        disk = data / "a";
        std::filesystem::create_directories(disk);
        seed = 0;
    }
    void SetUp() override { freshDirectory(); }

    void runWholeTournament(const Case& c);

    std::unique_ptr<test::TempDir> dir;
    std::filesystem::path data;
    std::filesystem::path disk;
    std::string code;
    int seed = 0;
    std::unique_ptr<test::TempDir> fullField;
    std::string fullFieldCode;
};

class WholeTournament : public TournamentScript, public ::testing::WithParamInterface<Case> {};
class FullField : public TournamentScript {};

// Reads the finished tournament back and checks the draw's promises for every round.
void TournamentScript::checkWholeTournament(const Case& c) {
    const Tournament t = loaded();
    ASSERT_EQ(t.playerCount(), c.players);
    EXPECT_EQ(t.currentRound, c.rounds);
    EXPECT_EQ(t.roundsCompleted, c.rounds);
    std::set<std::pair<int, int>> pairs;
    std::vector<int> byes(t.playerCount() + 1, 0);
    for (int r = 1; r <= c.rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        std::vector<int> seen(t.playerCount() + 1, 0);
        int playing = 0;
        for (int p = 1; p <= t.playerCount(); ++p) {
            const int status = t.player(p).status;
            playing += status == 0 || (status > r && status < kDeletedStatus);
        }
        int tables = 0;
        for (int table = 1; table <= t.tableCapacity(); ++table) {
            const TableEntry& e = t.table(r, table);
            if (!e.inUse()) {
                continue;
            }
            EXPECT_EQ(table, ++tables) << "tables 1 to T without a gap";
            EXPECT_EQ(e.tableNumber, table);
            EXPECT_TRUE(e.hasResult()) << "table " << table;
            ++seen[e.playerOne];
            ++seen[e.playerTwo];
            const auto pair = std::minmax(e.playerOne, e.playerTwo);
            EXPECT_TRUE(pairs.insert(pair).second)
                << e.playerOne << " and " << e.playerTwo << " meet again at table " << table;
            EXPECT_EQ(t.scheduleOf(r, e.playerOne).opponent, e.playerTwo);
            EXPECT_EQ(t.scheduleOf(r, e.playerTwo).opponent, e.playerOne);
            const Outcome& o = outcomeOf(c.system, r, table);
            EXPECT_EQ(t.scheduleOf(r, e.playerOne).matchPointsAwarded, o.firstPoints);
            EXPECT_EQ(t.scheduleOf(r, e.playerTwo).matchPointsAwarded, o.secondPoints);
        }
        EXPECT_EQ(tables, playing / 2);
        int byesOfRound = 0;
        for (int p = 1; p <= t.playerCount(); ++p) {
            const int status = t.player(p).status;
            const bool plays = status == 0 || (status > r && status < kDeletedStatus);
            if (t.scheduleOf(r, p).opponent == kByeOpponent) {
                ++byesOfRound;
                ++byes[p];
                ++seen[p];
                EXPECT_EQ(t.scheduleOf(r, p).matchPointsAwarded, t.setup.byePoints);
            }
            EXPECT_EQ(seen[p], plays ? 1 : 0) << "player " << p << " status " << status;
        }
        EXPECT_EQ(byesOfRound, playing % 2);
    }
    const int most = *std::max_element(byes.begin(), byes.end());
    for (int p = 1; p <= t.playerCount(); ++p) {
        if (t.player(p).active() && most > 1) {
            EXPECT_GE(byes[p], 1) << "player " << p << " has no bye, another has " << most;
        }
    }
}

// The totals file lists every active player in the standings order with the points of the
// schedule; the status panel counts what the player table holds.
void TournamentScript::checkTotalsAndStatus() {
    const Tournament t = loaded();
    std::istringstream totals(files().at(code + "slut.dat"));
    std::vector<int> listed;
    std::string line;
    while (std::getline(totals, line)) {
        ASSERT_TRUE(!line.empty() && line.back() == '\r') << "CR LF";
        std::istringstream fields(line);
        std::string no, points;
        std::getline(fields, no, ',');
        std::getline(fields, points, ',');
        const int player = std::stoi(no);
        listed.push_back(player);
        int sum = 0;
        for (int r = 1; r <= t.roundsCompleted; ++r) {
            sum += t.scheduleOf(r, player).matchPointsAwarded;
        }
        EXPECT_EQ(std::stod(points), sum) << "player " << player;
    }
    std::vector<int> ranked;
    for (int pos = 1; pos < static_cast<int>(t.standings.size()); ++pos) {
        const int player = t.standings[pos].playerNo;
        if (player > 0 && t.player(player).active()) {
            ranked.push_back(player);
        }
        if (pos > 1) {
            EXPECT_LE(t.standings[pos].matchPoints, t.standings[pos - 1].matchPoints);
        }
    }
    EXPECT_EQ(listed, ranked);

    // The standings window shows the same ranking, ranks running from 1.
    std::istringstream shown(ok({"show", code, "standings"}));
    std::getline(shown, line);  // caption
    std::vector<int> viewed;
    while (std::getline(shown, line)) {
        std::istringstream cells(line);
        std::string rank, no;
        std::getline(cells, rank, '\t');
        std::getline(cells, no, '\t');
        if (!rank.empty() && rank != "Rank") {
            EXPECT_EQ(rank, std::to_string(viewed.size() + 1));
            viewed.push_back(std::stoi(no));
        }
    }
    EXPECT_EQ(viewed, listed);
    EXPECT_EQ(static_cast<int>(listed.size()), t.activeCount);

    int active = 0, deleted = 0, dropped = 0;
    for (int p = 1; p <= t.playerCount(); ++p) {
        active += t.player(p).active();
        deleted += t.player(p).deleted();
        dropped += t.player(p).droppedOut();
    }
    const auto n = [](int v) { return (v < 10 ? "  " : v < 100 ? " " : "") + std::to_string(v); };
    const std::string status = ok({"status", code});
    for (const std::string& expected :
         {" Current round          " + n(t.setup.rounds),
          " Latest  round completed" + n(t.setup.rounds),
          std::string(" Results Outstanding      0"), "    Active              " + n(active),
          "    Enrolled            " + n(t.playerCount()), "    Deleted             " + n(deleted),
          "    Dropped Out         " + n(dropped), std::string(" The Swiss-Draw is over")}) {
        EXPECT_TRUE(contains(status, expected + "\n")) << expected << "\n" << status;
    }
}

// Every file has CR LF line ends and the number of lines its layout gives.
void TournamentScript::checkFileShapes() {
    const Tournament t = loaded();
    const auto lines = [](const std::string& bytes) {
        return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    };
    for (const auto& [name, bytes] : files()) {
        size_t crlf = 0;
        for (size_t at = bytes.find("\r\n"); at != std::string::npos;
             at = bytes.find("\r\n", at + 2)) {
            ++crlf;
        }
        EXPECT_EQ(static_cast<int>(crlf), lines(bytes)) << name;
        EXPECT_TRUE(bytes.empty() || bytes.back() == '\n') << name;
    }
    const Files all = files();
    const int rounds = t.maxRounds();
    EXPECT_EQ(lines(all.at(code + "fast.dat")), 23);
    EXPECT_EQ(lines(all.at(code + "rund.dat")), 5);
    EXPECT_EQ(lines(all.at(code + "delt.dat")), t.playerCount());
    EXPECT_EQ(lines(all.at(code + "delt.pre")), 0) << "every pre-registration enrolled";
    EXPECT_EQ(lines(all.at(code + "kamp.dat")), t.playerCount() / 2 * 6 * rounds);
    EXPECT_EQ(lines(all.at(code + "skem.dat")), t.playerCount() * 2 * rounds);
    EXPECT_EQ(lines(all.at(code + "slut.dat")), t.activeCount);
}

// The tournament from the creation to the last result.
void TournamentScript::runWholeTournament(const Case& c) {
    registerField(c);
    ASSERT_FALSE(code.empty());

    // Round 1: a late player for whom the round is drawn again, a redraw confirmed, a late
    // player who meets the bye or gets one, the results.
    ok({"draw", code});
    EXPECT_TRUE(contains(ok({"--answer", "1", "enrol", code, "First Late"}),
                         "Match program for round 1 has been deleted"));
    {
        const Tournament t = loaded();
        EXPECT_EQ(t.currentRound, 0);
        EXPECT_EQ(t.playerCount(), c.players - 2) << "enrolled by the next Enter";
        EXPECT_FALSE(t.table(1, 1).inUse());
    }
    ok({"enrol", code, "First Late"});
    ok({"draw", code});
    const Files firstDraw = files();
    unchanged({"draw", code}, "Please confirm a NEW DRAW of round 1");
    ok({"--yes", "draw", code});
    EXPECT_NE(files().at(code + "kamp.dat"), firstDraw.at(code + "kamp.dat"));
    const bool evenField = (c.players - 1) % 2 == 0;
    unchanged({"enrol", code, "Late Comer"}, "A late enrolment may be handled in two ways:");
    EXPECT_TRUE(contains(ok({"--answer", "2", "enrol", code, "Late Comer"}),
                         evenField ? "Give the late player a bye" : "Pair the bye with"));
    {
        const Tournament t = loaded();
        EXPECT_EQ(t.player(c.players).name, "Late Comer");
        EXPECT_EQ(t.scheduleOf(1, c.players).opponent == kByeOpponent, evenField);
    }
    enterResults(c.system);
    // A full register does not open at all.
    const bool full = c.players == kMaxPlayers;
    const auto registerRefusal = [&](const std::string& why) {
        return full ? std::string("Sorry, no more players") : why;
    };
    unchanged({"enrol", code, "Too Late"}, registerRefusal("Too late to enroll new players"));
    const Files afterRoundOne = files();
    ok({"recount", code});
    EXPECT_TRUE(afterRoundOne == files()) << "a recount rewrites every file as it was";

    // Round 2: a drop-out between the rounds, one during the drawn round (the round is drawn
    // again), bad input, a redraw with results, the ordered pairing and the swap.
    if (full) {
        unchanged({"delete", code, "2"}, "Sorry, no more players");
        ok({"draw", code});
    } else {
        ok({"delete", code, "2"});
        ok({"draw", code});
        unchanged({"delete", code, "3"}, "You will have to draw round 2 again.");
        ok({"--yes", "delete", code, "3"});
        EXPECT_EQ(loaded().currentRound, 1);
        ok({"draw", code});
        const Tournament t = loaded();
        EXPECT_EQ(t.player(2).status, 2);
        EXPECT_EQ(t.player(3).status, 2);
    }
    const Outcome& first = outcomeOf(c.system, 2, 1);
    std::vector<std::string> one = {"result", code, "1", std::to_string(first.first),
                                    std::to_string(first.second)};
    if (c.system != System::ValidatedPoints) {
        one.push_back(std::to_string(first.draws));
    }
    ok(one);
    const Files roundUnderway = files();
    ok({"recount", code});
    EXPECT_TRUE(roundUnderway == files()) << "a recount during a round rewrites nothing else";
    const Tournament drawn = loaded();
    const int freeTable =
        drawn.table(2, drawn.tablesInUseLimit()).inUse() ? 0 : drawn.tablesInUseLimit();
    EXPECT_EQ(freeTable > 0, !full) << "two drop-outs leave the last table free";
    badResults(c.system, freeTable);
    unchanged({"--yes", "pair", code, "1", "2"}, "Sorry, results for this round have been entered");
    unchanged({"swap", code, "1", "2"}, "Sorry, results for this round have been entered");
    unchanged({"draw", code}, "Match results have been entered for round 2");
    ok({"--yes", "draw", code});
    EXPECT_FALSE(loaded().table(2, 1).hasResult()) << "the redraw deleted the results";
    orderedPairing();
    tableSwap();
    enterResults(c.system);

    // The remaining rounds: tables at random, then pairing on matches won where it is offered.
    for (int round = 3; round <= c.rounds; ++round) {
        std::vector<std::string> draw = {"draw", code};
        if (round == 3) {
            draw.push_back("--random-tables");
        } else if (c.system == System::PointConversion) {
            draw.push_back("--match-win");
        }
        ok(draw);
        enterResults(c.system);
    }
    unchanged({"draw", code}, "The tournament is over");
    unchanged({"delete", code, "1"}, registerRefusal("The tournament is over"));

    const Files finished = files();
    ok({"recount", code});
    EXPECT_TRUE(finished == files()) << "a recount rewrites every file as it was";
    checkWholeTournament(c);
    checkTotalsAndStatus();
    checkFileShapes();
}

TEST_P(WholeTournament, RunsFromTheFirstDrawToTheLastResult) {
    runWholeTournament(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    SmallFields, WholeTournament,
    ::testing::Values(Case{9, System::ValidatedPoints, 3}, Case{9, System::PointConversion, 3},
                      Case{9, System::Uk, 3}, Case{64, System::ValidatedPoints, 6},
                      Case{64, System::PointConversion, 6}, Case{64, System::Uk, 6}),
    caseName);

// One test for the three systems: the 997 players enrolled before the late one are enrolled once.
TEST_F(FullField, RunsInEveryScoringSystem) {
    for (const Case& c : {Case{998, System::ValidatedPoints, 4},
                          Case{998, System::PointConversion, 4}, Case{998, System::Uk, 2}}) {
        SCOPED_TRACE(systemName(c.system));
#ifdef SWISSDRAW_SANITIZED
        if (c.system == System::Uk) {
            // Each of its 997 keyboard results loads and saves the whole tournament; the
            // sanitizer build takes two minutes for them, the normal build six seconds.
            std::cout << "[ SKIPPED  ] UK scoring at 998 players in the sanitizer build\n";
            continue;
        }
#endif
        freshDirectory();
        runWholeTournament(c);
    }
}

}  // namespace
}  // namespace swissdraw
