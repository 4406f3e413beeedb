#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/lifecycle.h"

namespace swissdraw::fuzz {

const Tournament& fixtureTournament() {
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

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property does not hold: %s\n", what);
        std::abort();
    }
}

}  // namespace swissdraw::fuzz
