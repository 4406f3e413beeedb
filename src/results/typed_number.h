#pragma once
// Numbers as the boxes and the result file hold them: a text is numeric when, blanks aside, it is
// an optional sign, digits and an optional decimal fraction. Everything else (letters, an empty
// box, a lone sign) is not a number.

#include <optional>
#include <string>

namespace swissdraw {

// The value of a numeric text; nothing when the text is not a number.
std::optional<double> numericValue(const std::string& text);
bool isNumeric(const std::string& text);

// The value of a text that holds a whole number in low..high; nothing for anything else,
// fractions included.
std::optional<int> wholeInRange(const std::string& text, int low, int high);

// The whole part (rounded down) of a numeric text, when it lies in low..high.
std::optional<int> wholePartInRange(const std::string& text, int low, int high);

}  // namespace swissdraw
