#pragma once
// Fixed-width fields of the printed reports: numbers and membership numbers right-aligned in a
// width (a value longer than its width is printed whole), blanks.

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

}  // namespace swissdraw
