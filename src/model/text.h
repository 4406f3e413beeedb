#pragma once
// Conversion between the faces' UTF-8 and the core's Windows-1252 bytes.

#include <string>

namespace swissdraw {

std::string utf8ToAnsi(const std::string& utf8);  // unmappable characters become '?'
std::string ansiToUtf8(const std::string& ansi);
// A typed text as the files can hold it: Windows-1252, a double quote becomes an apostrophe.
std::string typedText(const std::string& utf8);
std::string trim(const std::string& s);
std::string upper(const std::string& s);
std::string lower(const std::string& s);
bool equalsIgnoreCase(const std::string& a, const std::string& b);
// Right-aligns a number in `width` characters (wider numbers are not cut).
std::string rightAlign(long long value, int width);
std::string rightAlign(const std::string& text, int width);

}  // namespace swissdraw
