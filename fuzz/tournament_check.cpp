// The independent checker over a tournament directory of any content: the input holds the setup,
// round, player, match program, schedule and totals files and the reasons of rounds 1 and 2,
// separated by NUL bytes. Whatever the files hold, the checker names what breaks a rule (or what
// it could not read), gives the same findings when run again, and writes nothing.

#include <filesystem>
#include <map>

#include "check/tournament_check.h"
#include "fuzz_support.h"
#include "model/file_access.h"

using namespace swissdraw;

namespace {

const std::vector<const char*> kSuffixes = {"fast.dat", "rund.dat", "delt.dat", "kamp.dat",
                                            "skem.dat", "slut.dat", "g01.dat",  "g02.dat"};

std::map<std::string, std::string> filesIn(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        files[entry.path().filename().string()] = readWholeFile(entry.path()).bytes;
    }
    return files;
}

bool sameFindings(const check::CheckReport& a, const check::CheckReport& b) {
    if (a.findings.size() != b.findings.size()) {
        return false;
    }
    for (size_t i = 0; i < a.findings.size(); ++i) {
        if (a.findings[i].severity != b.findings[i].severity ||
            a.findings[i].text != b.findings[i].text) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bench::Workspace workspace("fuzz-check");
    fuzz::writeTournamentFiles(workspace.path(), fuzz::bytesOf(data, size), kSuffixes);
    const auto before = filesIn(workspace.path());
    const check::CheckReport first = check::checkTournament(workspace.path(), "Y143");
    const check::CheckReport again = check::checkTournament(workspace.path(), "Y143");
    fuzz::require(sameFindings(first, again), "the checker finds the same again");
    fuzz::require(filesIn(workspace.path()) == before, "the checker writes nothing");
    return 0;
}
