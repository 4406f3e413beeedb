/*
 * Loads the shared tournament through a temporary copy of the fixture, splits fuzz input into
 * tournament files, and turns a broken property into an abort.
 */
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/lifecycle.h"

namespace swissdraw::fuzz {

const Tournament& fixtureTournament() {
    // The workspace is deleted when the lambda returns, so only the loaded tournament remains, not
    // its files. It is const and shared by all inputs; a target that changes it works on a copy.
    static const Tournament loaded = [] {
        const bench::Workspace workspace("fuzz");
        std::error_code ec;
        std::filesystem::copy(SWISSDRAW_FUZZ_FIXTURE, workspace.path(),
                              std::filesystem::copy_options::recursive, ec);
        bench::SilentHost host(1, workspace.dir(), workspace.diskette());
        Tournament t;
        startUp(t);
        require(selectTournament(t, host, "Y143"), "the fixture tournament starts");
        return t;
    }();
    return loaded;
}

void writeTournamentFiles(const std::filesystem::path& dir, std::string_view input,
                          const std::vector<const char*>& suffixes) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file()) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    for (const char* suffix : suffixes) {
        // Without a NUL the rest of the input is one file. For three suffixes, "ab", NUL, "c"
        // gives files of 2, 1 and 0 bytes.
        const size_t end = std::min(input.find('\0'), input.size());
        std::ofstream out(dir / (std::string("Y143") + suffix), std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(end));
        // The limit keeps the step past the NUL within the input when none was found.
        input.remove_prefix(std::min(end + 1, input.size()));
    }
}

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property does not hold: %s\n", what);
        std::abort();
    }
}

}  // namespace swissdraw::fuzz
