#pragma once
// Conversion between the faces' UTF-8 and the core's Windows-1252 bytes.

#include <string>

namespace swissdraw {

// Decodes UTF-8 strictly: a character Windows-1252 cannot hold becomes '?', and so does every
// ill-formed sequence (overlong forms, surrogates, beyond U+10FFFF, cut or stray bytes), one '?'
// for each longest start of a sequence that could have been well formed.
std::string utf8ToAnsi(const std::string& utf8);
std::string ansiToUtf8(const std::string& ansi);
// A typed text as the files can hold it: Windows-1252, a double quote becomes an apostrophe.
std::string typedText(const std::string& utf8);
std::string trim(const std::string& s);
// The one case fold of the program, for Windows-1252 text: the capitals and small letters of
// the code page (not only ASCII), whatever the environment's locale.
std::string upper(const std::string& s);
std::string lower(const std::string& s);
// Compares as the capitals compare, byte by byte as unsigned: < 0, 0 or > 0.
int compareIgnoringCase(const std::string& a, const std::string& b);
bool equalsIgnoreCase(const std::string& a, const std::string& b);
// Order without regard to case; texts that differ only in case stand in byte order.
bool lessIgnoringCase(const std::string& a, const std::string& b);
// Right-aligns a number in `width` characters (wider numbers are not cut).
std::string rightAlign(long long value, int width);
std::string rightAlign(const std::string& text, int width);

}  // namespace swissdraw
