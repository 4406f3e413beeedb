/*
 * Checks the characters of a text by hand before strtod converts it, so forms strtod would take by
 * itself, such as "0x10", "inf" or the start of "12abc", give nothing. wholeNumber builds on that
 * result, while allDigits looks at the characters only and sets no limit on length or value.
 */
#include "model/numeric_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/text.h"

namespace swissdraw {
namespace {

bool isDigit(char c) {
    // std::isdigit is undefined for negative values other than EOF, and a char outside ASCII can
    // be negative, hence the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// True when s[i..] is digits (at least one when `required`), advancing i past them.
bool digits(const std::string& s, size_t& i, bool required) {
    const size_t start = i;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
    }
    return !required || i > start;
}

}  // namespace

std::optional<double> numericValue(const std::string& text) {
    const std::string s = trim(text);
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    const size_t intStart = i;
    digits(s, i, false);
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "+" do not.
    bool any = i > intStart;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const size_t fracStart = i;
        digits(s, i, false);
        any = any || i > fracStart;
    }
    if (!any) {
        return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        if (!digits(s, i, true)) {
            return std::nullopt;
        }
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    const double value = std::strtod(s.c_str(), nullptr);
    // A well-formed text can still be too large: "1e999" converts to infinity.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> wholeNumber(const std::string& text) {
    const auto value = numericValue(text);
    // The range is tested before the cast, because converting a double outside int is undefined.
    // "1e3" gives 1000, "2.5" nothing.
    if (!value || std::trunc(*value) != *value ||
        *value < static_cast<double>(std::numeric_limits<int>::min()) ||
        *value > static_cast<double>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

bool allDigits(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace swissdraw
