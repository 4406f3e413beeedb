#pragma once
// Numbers as the boxes and the result file hold them, on top of numericValue: whole numbers
// within a range, and the whole part of a value as the import file counts it.

#include <optional>
#include <string>

#include "model/numeric_text.h"

namespace swissdraw {

bool isNumeric(const std::string& text);

// The value of a text that holds a whole number in low..high; nothing for anything else,
// fractions included.
std::optional<int> wholeInRange(const std::string& text, int low, int high);

// The whole part (rounded down) of a numeric text, when it lies in low..high.
std::optional<int> wholePartInRange(const std::string& text, int low, int high);

}  // namespace swissdraw
