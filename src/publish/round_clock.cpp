/*
 * Keeps a round's clock as a small value that is read from a file, changed and written back. A
 * running clock is stored as the moment it ends and a paused one as the seconds left, so nothing
 * has to tick or be saved while time passes. The functions that change the clock work on the value
 * alone and take the current time as an argument; storing the result is a separate call to
 * writeRoundClock.
 */
#include "publish/round_clock.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "model/file_names.h"
#include "model/text.h"
#include "publish/write_failure.h"

namespace swissdraw {
namespace {

std::optional<std::int64_t> parseField(const std::string& line, const std::string& key) {
    if (line.rfind(key + "=", 0) != 0) {
        return std::nullopt;
    }
    const std::string value = line.substr(key.size() + 1);
    // At most 18 digits: 999999999999999999 still fits 64 bits, so the loop below cannot overflow.
    // A sign, a space or a carriage return is refused like any other non-digit.
    if (value.empty() || value.size() > 18) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string twoDigits(std::int64_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string roundClockFileName(const Tournament& t) {
    return isTournamentCode(t.tournamentCode) ? upper(t.tournamentCode) + "clock.txt" : "";
}

std::optional<RoundClock> readRoundClock(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string round, state, ends, left;
    std::getline(in, round);
    std::getline(in, state);
    std::getline(in, ends);
    std::getline(in, left);
    RoundClock clock;
    const auto r = parseField(round, "round");
    const auto e = parseField(ends, "ends");
    const auto l = parseField(left, "left");
    // A missing line reads as empty and fails here, so all four lines are needed in either state,
    // though a running clock does not use "left" nor a paused one "ends".
    if (!r || !e || !l || (state != "state=running" && state != "state=paused")) {
        return std::nullopt;
    }
    clock.round = static_cast<int>(*r);
    clock.paused = state == "state=paused";
    clock.endsAt = *e;
    clock.secondsLeft = *l;
    return clock;
}

FileWriteResult writeRoundClock(const std::filesystem::path& path, const RoundClock& clock) {
    std::ostringstream out;
    out << "round=" << clock.round << "\nstate=" << (clock.paused ? "paused" : "running")
        << "\nends=" << clock.endsAt << "\nleft=" << clock.secondsLeft << "\n";
    return replaceFileAtomically(path, out.str());
}

FileWriteResult removeRoundClock(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        return writeFailure(ec.message());
    }
    return {};
}

RoundClock startedClock(int round, int minutes, std::int64_t now) {
    RoundClock clock;
    clock.round = round;
    clock.endsAt = now + std::int64_t{minutes} * 60;
    return clock;
}

// Counts from the time left, not from the old end: a clock that ended at 1000 and gets 5 minutes
// at 1300 now ends at 1600, not at 1300.
void addMinutes(RoundClock& clock, int minutes, std::int64_t now) {
    std::int64_t left = secondsLeft(clock, now) + std::int64_t{minutes} * 60;
    if (left < 0) {
        left = 0;
    }
    if (clock.paused) {
        clock.secondsLeft = left;
    } else {
        clock.endsAt = now + left;
    }
}

void pauseClock(RoundClock& clock, std::int64_t now) {
    if (!clock.paused) {
        // Taken before the flag is set, since secondsLeft looks at the flag and would then return
        // the stored value.
        clock.secondsLeft = secondsLeft(clock, now);
        clock.endsAt = 0;
        clock.paused = true;
    }
}

void resumeClock(RoundClock& clock, std::int64_t now) {
    // Without this test, resuming a running clock would end it at once, as its stored seconds are
    // normally 0.
    if (clock.paused) {
        clock.endsAt = now + clock.secondsLeft;
        clock.secondsLeft = 0;
        clock.paused = false;
    }
}

std::int64_t secondsLeft(const RoundClock& clock, std::int64_t now) {
    if (clock.paused) {
        return clock.secondsLeft;
    }
    return clock.endsAt > now ? clock.endsAt - now : 0;
}

std::string clockTimeOfDay(std::int64_t epochSeconds) {
    const std::time_t time = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&time, &tm);
    return twoDigits(tm.tm_hour) + ":" + twoDigits(tm.tm_min);
}

std::string clockCountdown(std::int64_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    // 3900 seconds give 1 hour, 65 % 60 = 5 minutes and 0 seconds, so "1:05:00"; 2999 gives 0
    // hours and "49:59".
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::string tail = twoDigits(seconds % 60);
    if (hours > 0) {
        return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + tail;
    }
    return std::to_string(minutes) + ":" + tail;
}

}  // namespace swissdraw
