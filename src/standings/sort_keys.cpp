#include "standings/sort_keys.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace swissdraw {
namespace {

std::string padded(std::uint64_t magnitude, int width, bool negative) {
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    }
    return negative && magnitude != 0 ? "-" + digits : digits;
}

// |value| in thousandths, rounded half away from zero on the value's decimal text. The double is
// first written with 15 significant digits, the precision a double holds reliably, and that
// decimal is rounded: a sum that reads 1.0005 but is held in binary as 1.000499999... rounds up
// to 1.001 as its written value says, where rounding the binary value would give 1.000.
std::uint64_t thousandths(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        return 0;  // never reached by a ratio sum; keeps the text reading below in bounds
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text - 1, std::fabs(value),
                                       std::chars_format::scientific, 14);
    *written.ptr = '\0';
    // text: d.dddddddddddddde[+-]xx
    std::uint64_t digits = 0;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    const int exponent = std::atoi(p + 1);
    // value = digits x 10^(exponent - 14); in thousandths: digits x 10^(exponent - 11).
    const int shift = exponent - 11;
    if (shift >= 0) {
        std::uint64_t result = digits;
        for (int i = 0; i < shift && result < UINT64_MAX / 10; ++i) {
            result *= 10;
        }
        return result;
    }
    if (shift < -18) {
        return 0;
    }
    std::uint64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) {
        divisor *= 10;
    }
    const std::uint64_t whole = digits / divisor;
    const std::uint64_t rest = digits % divisor;
    return rest * 2 >= divisor ? whole + 1 : whole;
}

}  // namespace

std::string zeroPadded(double value, int width) {
    double rounded = std::round(std::fabs(value));  // std::round: halves away from zero
    if (!(rounded < 1e18)) {
        rounded = 0;  // not a number of any standings column
    }
    return padded(static_cast<std::uint64_t>(rounded), width, value < 0);
}

std::string ratioKey(double value) {
    const std::uint64_t t = thousandths(value);
    const std::string fraction = padded(t % 1000, 3, false);
    return padded(t / 1000, 2, value < 0 && t != 0) + "." + fraction;
}

}  // namespace swissdraw
