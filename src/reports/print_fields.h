#pragma once
// Fixed-width fields of the printed reports: numbers and membership numbers right-aligned in a
// width (a value longer than its width is printed whole), blanks.

#include <cstdio>
#include <string>

namespace swissdraw {

inline std::string rightAligned(const std::string& text, int width) {
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(pad, ' ') + text : text;
}

inline std::string rightAligned(long long value, int width) {
    return rightAligned(std::to_string(value), width);
}

inline std::string blanks(int count) {
    return std::string(count, ' ');
}

// Exactly two decimals, padded with leading zeros to `width` characters: "fixed" with width 0
// (250.00, 0.50), "000.00" with width 6 (050.00).
inline std::string twoDecimals(double value, int width = 0) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%0*.2f", width, value);
    return buffer;
}

}  // namespace swissdraw
