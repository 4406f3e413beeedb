#pragma once
// The program's random generator: random(n) = Int(n * r + 1), r uniform in [0, 1).

#include <cstdint>
#include <random>

namespace swissdraw {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : engine_(seed) {}
    void seed(std::uint64_t value) { engine_.seed(value); }
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int random(int n) {
        const int value = static_cast<int>(n * next()) + 1;
        return value > n ? n : value;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace swissdraw
