/*
 * Parses typed text into numbers by hand and offers range checks on top. Every function goes
 * through the one parser, so they agree on what counts as a number.
 */
#include "results/typed_number.h"

#include <cctype>
#include <cmath>

namespace swissdraw {

std::optional<double> numericValue(const std::string& text) {
    size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string::npos) {
        return std::nullopt;
    }
    const size_t end = text.find_last_not_of(" \t") + 1;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    double value = 0;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers but "." and "-" are
    // not.
    int digits = 0;
    for (; pos < end && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos, ++digits) {
        value = value * 10 + (text[pos] - '0');
    }
    if (pos < end && text[pos] == '.') {
        double scale = 0.1;
        for (++pos; pos < end && std::isdigit(static_cast<unsigned char>(text[pos]));
             ++pos, ++digits) {
            value += (text[pos] - '0') * scale;
            scale /= 10;
        }
    }
    // Parsing must have reached the last non-blank character, which refuses "12a" and "1 2".
    if (digits == 0 || pos != end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool isNumeric(const std::string& text) {
    return numericValue(text).has_value();
}

std::optional<int> wholeInRange(const std::string& text, int low, int high) {
    const auto value = numericValue(text);
    // The range is tested on the double, before the cast, so a huge number cannot overflow the
    // int.
    if (!value || *value != std::floor(*value) || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<int> wholePartInRange(const std::string& text, int low, int high) {
    const auto value = numericValue(text);
    if (!value) {
        return std::nullopt;
    }
    // "-1.5" gives -2, and "9.9" still fits a range ending at 9.
    const double whole = std::floor(*value);
    if (whole < low || whole > high) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

}  // namespace swissdraw
