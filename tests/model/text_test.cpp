/*
 * Pins the conversion between UTF-8 and Windows-1252 and the case rules of that code page. Literal
 * cases fix the result for well-formed and broken input, and a loop sends the byte values 1 to 255
 * out and back. The last test covers folding together with the comparisons that ignore case.
 */
#include "model/text.h"

#include <gtest/gtest.h>

namespace swissdraw {
namespace {

TEST(Utf8Decoding, IllFormedSequencesBecomeQuestionMarks) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string ansi;
    };
    // A sequence that starts validly but is cut short gives one mark for all of its start (E2 82).
    // Where the second byte is not allowed, each byte gets its own: A0 may not follow ED, so ED A0
    // 80 gives three.
    const Case cases[] = {
        {"ASCII and Latin-1", "a\xC3\xA9z", "a\xE9z"},
        {"euro sign (three bytes)", "\xE2\x82\xAC", "\x80"},
        {"outside the code page", "\xE4\xB8\xAD", "?"},
        {"four bytes, in range", "\xF0\x9F\x98\x80!", "?!"},
        {"two-byte overlong of 'a'", "\xC1\xA1", "??"},
        {"two-byte overlong of '/'", "\xC0\xAF", "??"},
        {"three-byte overlong", "\xE0\x81\xA1", "???"},
        {"four-byte overlong", "\xF0\x80\x81\xA1", "????"},
        {"high surrogate", "\xED\xA0\x80x", "???x"},
        {"low surrogate", "\xED\xBF\xBF", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"F5 lead", "\xF5\x80\x80\x80", "????"},
        {"stray continuation", "\x80z", "?z"},
        {"cut at the end", "ab\xC3", "ab?"},
        {"cut three-byte at the end", "\xE2\x82", "?"},
        {"cut before ASCII", "\xE2\x82z", "?z"},
        {"cut before another lead", "\xC3\xC3\xA9", "?\xE9"},
        {"FE and FF", "\xFE\xFF", "??"},
        {"largest code point", "\xF4\x8F\xBF\xBF", "?"},
        {"last before surrogates", "\xED\x9F\xBF", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8ToAnsi(c.utf8), c.ansi);
    }
}

TEST(Utf8Decoding, EveryCodePageCharacterRoundTrips) {
    for (int b = 1; b <= 0xFF; ++b) {
        const std::string ansi(1, static_cast<char>(b));
        const std::string utf8 = ansiToUtf8(ansi);
        // The five bytes the code page leaves undefined come back as '?'.
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        EXPECT_EQ(utf8ToAnsi(utf8), undefined ? "?" : ansi) << b;
    }
}

TEST(CaseFold, CoversTheWindows1252Letters) {
    // a..z, a-grave..thorn, s/z caron, oe, y diaeresis.
    EXPECT_EQ(upper("abz\xE0\xE9\xFE\x9A\x9C\x9E\xFF"), "ABZ\xC0\xC9\xDE\x8A\x8C\x8E\x9F");
    // No single offset serves all pairs: E0 and C0 lie 0x20 apart, 9A and 8A 0x10, FF and 9F 0x60.
    EXPECT_EQ(lower("ABZ\xC0\xC9\xDE\x8A\x8C\x8E\x9F"), "abz\xE0\xE9\xFE\x9A\x9C\x9E\xFF");
    // No case: division and multiplication signs, sharp s, micro, digits.
    EXPECT_EQ(upper("\xF7\xDF\xB5"
                    "1"),
              "\xF7\xDF\xB5"
              "1");
    EXPECT_EQ(lower("\xD7\xDF\xB5"
                    "1"),
              "\xD7\xDF\xB5"
              "1");
    EXPECT_TRUE(equalsIgnoreCase("\xC9mile \x8A", "\xE9MILE \x9A"));
    // These two signs also lie 0x20 apart, so folding by offset alone would make them equal.
    EXPECT_FALSE(equalsIgnoreCase("\xF7", "\xD7"));
    EXPECT_FALSE(equalsIgnoreCase("ab", "abc"));
    // Once folded, the first letters tie and l sorts before m; raw bytes would put C9 before E9
    // and reverse the order.
    EXPECT_LT(compareIgnoringCase("\xE9lise", "\xC9mile"), 0);
    EXPECT_TRUE(lessIgnoringCase("ANN", "ann"));  // only case differs: byte order
    // Just one direction holds, so texts that differ only in case still have a fixed order.
    EXPECT_FALSE(lessIgnoringCase("ann", "ANN"));
}

}  // namespace
}  // namespace swissdraw
