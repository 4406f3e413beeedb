#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/lifecycle.h"

namespace swissdraw::fuzz {

const Tournament& fixtureTournament() {
    static const Tournament loaded = [] {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path dir = fs::temp_directory_path() /
                             ("swissdraw-fuzz-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir, ec);
        fs::copy(SWISSDRAW_FUZZ_FIXTURE, dir,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        QuietHost host(dir.string());
        Tournament t;
        startUp(t);
        const bool started = selectTournament(t, host, "Y143");
        fs::remove_all(dir, ec);
        require(started, "the fixture tournament starts");
        return t;
    }();
    return loaded;
}

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property does not hold: %s\n", what);
        std::abort();
    }
}

}  // namespace swissdraw::fuzz
