#pragma once
// The fixed-width digit texts the rankings sort on.

#include <string>

namespace swissdraw {

// A value rounded to a whole number (halves away from zero) and padded with leading zeros to
// `width` digits, as the formats "000", "0000" and "00" write it. Wider values are not cut.
std::string zeroPadded(double value, int width);

// A ratio sum as the format "00.000" writes it: two integer digits, a period, three decimals.
std::string ratioKey(double value);

}  // namespace swissdraw
