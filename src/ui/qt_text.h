#pragma once
// The window edge of the text conversion: QString to and from the core's Windows-1252 bytes.

#include <QString>
#include <string>

#include "model/text.h"

namespace swissdraw::ui {

inline QString fromAnsi(const std::string& ansi) {
    return QString::fromStdString(ansiToUtf8(ansi));
}
inline std::string toAnsi(const QString& text) {
    return utf8ToAnsi(text.toStdString());
}
// What was typed into a box, as the files can hold it (a double quote becomes an apostrophe).
inline std::string toTyped(const QString& text) {
    return typedText(text.toStdString());
}

}  // namespace swissdraw::ui
