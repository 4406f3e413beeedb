/*
 * Converts text between UTF-8 and Windows-1252 by way of Unicode code points, and trims, folds,
 * compares and pads the one-byte form. Decoding takes the limits of a sequence from utf8Lead,
 * gathers the code point and then looks for its byte; encoding goes the opposite way. The
 * comparisons rest on upperCase, one byte at a time, so folding never changes a text's length. The
 * functions share no changing state and can be called in any order.
 */
#include "model/text.h"

#include <algorithm>
#include <array>

namespace swissdraw {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 = undefined in the code page.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Outside 0x80..0x9F a Windows-1252 byte equals its code point, so only these 32 bytes need the
// table: 0x80 reads entry 0 and gives U+20AC, the euro sign.
char32_t ansiToCodePoint(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) {
        const char32_t cp = kHighControls[c - 0x80];
        return cp ? cp : U'?';
    }
    return c;
}

char codePointToAnsi(char32_t cp) {
    // U+0080..U+009F are left out because Windows-1252 uses those bytes for other characters; the
    // table does not hold them either, so they end as '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp && cp != 0) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The euro sign U+20AC takes this branch and becomes E2 82 AC: the top 4 bits, then twice
        // 6 bits.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// What a UTF-8 lead byte allows: the sequence length and the range of the second byte that keeps
// the sequence shortest-form, off the surrogates and at most U+10FFFF; length 0 for a byte that
// starts no sequence.
struct Utf8Lead {
    size_t length = 0;
    // The bits of the lead byte that belong to the code point.
    unsigned char payloadMask = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

Utf8Lead utf8Lead(unsigned char c) {
    if (c < 0x80) {
        return {1, 0x7F};
    }
    // C0 and C1 could only spell code points below 0x80, which fit in one byte.
    if (c >= 0xC2 && c <= 0xDF) {
        return {2, 0x1F};
    }
    if (c >= 0xE0 && c <= 0xEF) {
        // E0 A0 80 is U+0800, the first code point that needs three bytes; ED A0 80 would be
        // U+D800, the first surrogate.
        return {3, 0x0F, static_cast<unsigned char>(c == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(c == 0xED ? 0x9F : 0xBF)};
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
        return {4, 0x07, static_cast<unsigned char>(c == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(c == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

// Capital and small letters of Windows-1252: ASCII, the Latin-1 letters (not the multiplication
// and division signs), S/Z caron, OE and Y diaeresis. Sharp s and micro have no capital.
char upperCase(char c) {
    const auto u = static_cast<unsigned char>(c);
    // 0xFF stays out of the range: less 0x20 it would become 0xDF, sharp s, so the switch handles
    // it.
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) {
        return static_cast<char>(u - 0x20);
    }
    switch (u) {
        case 0x9A:  // s caron
        case 0x9C:  // oe
        case 0x9E:  // z caron
            return static_cast<char>(u - 0x10);
        case 0xFF:  // y diaeresis
            return static_cast<char>(0x9F);
        default:
            return c;
    }
}

char lowerCase(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
        return static_cast<char>(u + 0x20);
    }
    switch (u) {
        case 0x8A:  // S caron
        case 0x8C:  // OE
        case 0x8E:  // Z caron
            return static_cast<char>(u + 0x10);
        case 0x9F:  // Y diaeresis
            return static_cast<char>(0xFF);
        default:
            return c;
    }
}

}  // namespace

std::string utf8ToAnsi(const std::string& utf8) {
    std::string out;
    // Enough for the whole result: each output byte uses up at least one input byte.
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t size = utf8.size();
    size_t i = 0;
    while (i < size) {
        const Utf8Lead lead = utf8Lead(bytes[i]);
        if (lead.length == 0) {  // a stray continuation byte, C0, C1 or F5..FF
            out += '?';
            ++i;
            continue;
        }
        char32_t cp = bytes[i] & lead.payloadMask;
        size_t k = 1;
        for (; k < lead.length && i + k < size; ++k) {
            const unsigned char c = bytes[i + k];
            // Only the second byte has a range that depends on the lead byte; later ones may be
            // anything in 0x80..0xBF.
            const unsigned char low = k == 1 ? lead.secondLow : 0x80;
            const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
            if (c < low || c > high) {
                break;
            }
            // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // An ill-formed sequence becomes one '?' for its longest well-formed start, and reading
        // goes on at the byte that broke it.
        out += k == lead.length ? codePointToAnsi(cp) : '?';
        // E2 82 41 stops with k = 2, giving one '?', and 0x41 is then read as 'A'. As k is at
        // least 1, the outer loop always moves on.
        i += k;
    }
    return out;
}

std::string ansiToUtf8(const std::string& ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) {
        appendUtf8(out, ansiToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string typedText(const std::string& utf8) {
    std::string text = utf8ToAnsi(utf8);
    for (char& c : text) {
        if (c == '"') {
            c = '\'';
        }
    }
    return text;
}

std::string trim(const std::string& s) {
    size_t begin = 0;
    size_t end = s.size();
    // Only blanks and tabs go; line breaks stay. In a text of nothing else begin reaches end, and
    // the result is empty.
    while (begin < end && (s[begin] == ' ' || s[begin] == '\t')) {
        ++begin;
    }
    while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t')) {
        --end;
    }
    return s.substr(begin, end - begin);
}

std::string upper(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), upperCase);
    return out;
}

std::string lower(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), lowerCase);
    return out;
}

int compareIgnoringCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned because plain char may be signed, which would put accented capitals
        // (0xC0 and up) before 'A'.
        const auto x = static_cast<unsigned char>(upperCase(a[i]));
        const auto y = static_cast<unsigned char>(upperCase(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // With an equal start the shorter text comes first: "Ann" before "Anna".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    const int c = compareIgnoringCase(a, b);
    // The byte order as a tie-break makes the order total: "ANN" and "Ann" fold alike, and 'N'
    // (0x4E) comes before 'n' (0x6E).
    return c != 0 ? c < 0 : a < b;
}

std::string rightAlign(const std::string& text, int width) {
    // Also guards the subtraction below, which is unsigned and would wrap to a huge count for a
    // text longer than the width.
    if (static_cast<int>(text.size()) >= width) {
        return text;
    }
    return std::string(width - text.size(), ' ') + text;
}

std::string rightAlign(long long value, int width) {
    return rightAlign(std::to_string(value), width);
}

}  // namespace swissdraw
