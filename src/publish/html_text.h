#pragma once
// Text for the published pages: Windows-1252 from the tables becomes UTF-8 with every character
// that means something in HTML written as an entity, so a name shows as typed and runs nothing.

#include <string>

namespace swissdraw {

// Escapes & < > " ' and turns control characters into '?'; safe in element text and in quoted
// attribute values alike.
std::string htmlText(const std::string& ansi);

}  // namespace swissdraw
