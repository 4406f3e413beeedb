#pragma once
// The round clock: the time the organiser gives a round, kept in a small file of its own beside
// the tournament's files so the desk, the projector and the published pages agree. No file means
// no clock.
//
// The file holds four lines, "round=N", "state=running|paused", "ends=S" (seconds since the epoch,
// while running) and "left=S" (seconds, while paused).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/atomic_file.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr int kDefaultRoundMinutes = 50;

struct RoundClock {
    int round = 0;
    bool paused = false;
    std::int64_t endsAt = 0;       // while running
    std::int64_t secondsLeft = 0;  // while paused
};

// The clock file's name: the tournament code and a fixed suffix; empty without a valid code.
std::string roundClockFileName(const Tournament& t);

// Nothing when the file is missing or cannot be read as a clock.
std::optional<RoundClock> readRoundClock(const std::filesystem::path& path);
FileWriteResult writeRoundClock(const std::filesystem::path& path, const RoundClock& clock);
FileWriteResult removeRoundClock(const std::filesystem::path& path);

RoundClock startedClock(int round, int minutes, std::int64_t now);
// Minutes may be negative; the time left never goes below zero.
void addMinutes(RoundClock& clock, int minutes, std::int64_t now);
void pauseClock(RoundClock& clock, std::int64_t now);
void resumeClock(RoundClock& clock, std::int64_t now);
std::int64_t secondsLeft(const RoundClock& clock, std::int64_t now);

// "12:40", the local time a running clock ends at.
std::string clockTimeOfDay(std::int64_t epochSeconds);
// "49:59", or "1:05:00" from an hour on.
std::string clockCountdown(std::int64_t seconds);

}  // namespace swissdraw
