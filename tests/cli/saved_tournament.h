#pragma once
// A 200-player tournament saved in a data directory for the tests that interrupt or refuse its
// saves, and the writing commands they run on it: with round 1 drawn (results at all tables but
// the last) and before the first draw.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/tournament_files.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw::test {

using Files = std::map<std::string, std::string>;

// The tournament's files; the instance lock and the writer's own files are not among them.
inline Files tournamentFiles(const std::filesystem::path& dir) {
    Files all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.rfind("Y143", 0) == 0) {
            all[name] = readFileBytes(entry.path());
        }
    }
    return all;
}

// The directory's files become `wanted`, nothing else.
inline void restoreFiles(const std::filesystem::path& dir, const Files& wanted) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            std::filesystem::remove(entry.path());
        }
    }
    for (const auto& [name, bytes] : wanted) {
        writeFileBytes(dir / name, bytes);
    }
}

// A temporary file or commit record of an unfinished save.
inline bool saveInFlight(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(".~", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Saves the tournament into `dir` and returns its files.
inline Files savedTournament(const std::filesystem::path& dir, bool drawn) {
    Tournament t = loadedTournament(200);
    if (drawn) {
        drawInOrder(t, 1);
        for (int table = 1; table < 100; ++table) {
            setResult(t, 1, table, 6, 0, 6, 0);
        }
    }
    ScriptedHost host(dir);
    const bool saved = saveFile(t, host, TournamentFile::Setup) &&
                       saveFile(t, host, TournamentFile::Players) &&
                       saveFile(t, host, TournamentFile::PreRegistrations) &&
                       static_cast<bool>(updateRounds(t, host));
    return saved ? tournamentFiles(dir) : Files{};
}

// The files the import commands read, in the diskette directory `disk`.
inline void writeImportFiles(const std::filesystem::path& disk) {
    std::filesystem::create_directories(disk);
    writeFileBytes(disk / "ZRBMATCH.DAT", "Y143,1\r\n100,6,3\r\n");
    std::string players = "Y143\r\n";
    for (int i = 1; i <= 300; ++i) {
        players += "Imported Player " + std::to_string(i) + "\r\n";
    }
    writeFileBytes(disk / "ZRBPLAY.DAT", players);
}

// Commands that save the tournament with round 1 drawn: a result, a results file, a redraw, a
// late enrolment, a setup save, a recount (which writes nothing).
inline const std::vector<std::vector<std::string>>& drawnRoundCommands() {
    static const std::vector<std::vector<std::string>> commands = {
        {"result", "Y143", "100", "6", "3"},
        {"import-results", "Y143"},
        {"--yes", "draw", "Y143"},
        {"--answer", "2", "enrol", "Y143", "Late Player"},
        {"setup", "Y143", "--name", "Renamed Cup"},
        {"recount", "Y143"}};
    return commands;
}

// Commands that save the tournament before its first draw: the draw, a player import, an
// enrolment, a pre-registration.
inline const std::vector<std::vector<std::string>>& firstRoundCommands() {
    static const std::vector<std::vector<std::string>> commands = {
        {"draw", "Y143"},
        {"import-players", "Y143"},
        {"enrol", "Y143", "New Player"},
        {"preregister", "Y143", "Early Player"}};
    return commands;
}

}  // namespace swissdraw::test
