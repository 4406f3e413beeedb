#pragma once
// What a text box or input box can hold: the files have no escape for a double quote and a value
// cannot span lines, so a double quote becomes an apostrophe and a control character a blank; a
// box with a length limit holds at most that many characters.

#include <cstddef>
#include <string>

namespace swissdraw {

// `ansi` as a box of at most `maxLength` characters holds it (0: no limit).
std::string entryText(const std::string& ansi, std::size_t maxLength = 0);

}  // namespace swissdraw
