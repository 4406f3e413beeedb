#pragma once
// What the fuzz targets share: the benchmarks' silent Host, the small fixture tournament loaded
// once through the start-up path, and the check that stops a run when a property of the program
// does not hold.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "model/tournament.h"

namespace swissdraw::fuzz {

// The fixture tournament Y143 (nine players, round 2 of 8 drawn, round 1 complete) as the
// start-up path loads it, once per process.
const Tournament& fixtureTournament();

// The input as the bytes of a file.
inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Empties the folder of its files and writes the input into it as the files of tournament Y143,
// one for each suffix in turn, separated in the input by NUL bytes (missing ones empty).
void writeTournamentFiles(const std::filesystem::path& dir, std::string_view input,
                          const std::vector<const char*>& suffixes);

// Stops the run with `what` when a property does not hold: libFuzzer keeps the input.
void require(bool holds, const char* what);

}  // namespace swissdraw::fuzz
