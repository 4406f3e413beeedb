#pragma once
// Reading numbers typed into boxes and input boxes: a number is optional blanks, an optional sign,
// digits with at most one decimal point, an optional exponent, and optional blanks.

#include <optional>
#include <string>

namespace swissdraw {

// The value of a numeric text; nothing for any other text (empty included).
std::optional<double> numericValue(const std::string& text);
// The value of a numeric text that is a whole number within the range of int; nothing otherwise.
std::optional<int> wholeNumber(const std::string& text);
// True when the text is one or more decimal digits and nothing else.
bool allDigits(const std::string& text);

}  // namespace swissdraw
