/*
 * Turns text from the tables into UTF-8 HTML in one pass over its bytes, escaping first and
 * converting the finished string at the end.
 */
#include "publish/html_text.h"

#include "model/text.h"

namespace swissdraw {

std::string htmlText(const std::string& ansi) {
    std::string escaped;
    escaped.reserve(ansi.size() + 8);
    for (const char c : ansi) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                // The cast matters where char is signed: an accented letter such as 0xE9 would be
                // negative there, pass the < 0x20 test and come out as '?'.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    escaped += '?';
                } else {
                    escaped += c;
                }
        }
    }
    // The entities are ASCII, so converting afterwards leaves them as they are.
    return ansiToUtf8(escaped);
}

}  // namespace swissdraw
