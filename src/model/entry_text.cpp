/*
 * Replaces characters one for one, so only the final cut can change the length.
 */
#include "model/entry_text.h"

namespace swissdraw {

std::string entryText(const std::string& ansi, std::size_t maxLength) {
    std::string text = ansi;
    for (char& c : text) {
        if (c == '"') {
            // Without the cast, bytes above 0x7F could be negative and turn into blanks.
            c = '\'';
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    if (maxLength > 0 && text.size() > maxLength) {
        text.resize(maxLength);
    }
    return text;
}

}  // namespace swissdraw
