#pragma once
// The difference between two versions of a file as the few spans that changed, and its inverse:
// the history stores most versions of a tournament file as such a difference from the version
// recorded before it.

#include <optional>
#include <string>
#include <string_view>

namespace swissdraw {

// A delta that turns `base` into `target`. Files of the same number of lines are compared line
// by line (a result changes a few lines of files whose length stays); others as one changed span
// between the common beginning and end.
std::string makeDelta(std::string_view base, std::string_view target);

// `base` with `delta` applied; nothing when the delta does not fit the base.
std::optional<std::string> applyDelta(std::string_view base, std::string_view delta);

}  // namespace swissdraw
