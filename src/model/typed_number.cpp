/*
 * Reads text through numericValue and turns the number into an int, giving nothing both for text
 * that is not numeric and for values outside the bounds.
 */
#include "model/typed_number.h"

#include <cmath>

namespace swissdraw {

bool isNumeric(const std::string& text) {
    return numericValue(text).has_value();
}

std::optional<int> wholeInRange(const std::string& text, int low, int high) {
    const auto value = numericValue(text);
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
    // Rounds down before the range check: with 0..10, 10.7 gives 10, while -0.5 becomes -1 and is
    // refused.
    const double whole = std::floor(*value);
    if (whole < low || whole > high) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

}  // namespace swissdraw
