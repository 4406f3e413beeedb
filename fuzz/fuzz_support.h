#pragma once
// What the fuzz targets share: the benchmarks' silent Host, the small fixture tournament loaded
// once through the start-up path, and the check that stops a run when a property of the program
// does not hold.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// Stops the run with `what` when a property does not hold: libFuzzer keeps the input.
void require(bool holds, const char* what);

}  // namespace swissdraw::fuzz
