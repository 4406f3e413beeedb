#pragma once
// Renders the pages of a print job on a QPrinter in a fixed-pitch font: the desktop program's
// printer and preview, and the command line's PDF files.

#include <QFont>
#include <QString>
#include <optional>
#include <string>

#include "host/print_job.h"

class QPrinter;

namespace swissdraw::render {

inline constexpr const char* kPrintFontFamily = "Courier";
inline constexpr int kPrintFontSize = 10;

// The font for `family` in `pointSize`: the installed fixed-pitch face the family resolves to
// ("Courier" becomes the installed Courier-metric face), the system's fixed font when the family
// is not fixed-pitch.
QFont printFont(const QString& family, int pointSize);

// Draws the pages on the printer, each page on a new sheet (a page longer than the sheet goes on
// over the next). False when the printer cannot be opened.
bool printPages(QPrinter& printer, const Pages& pages, const QFont& font);

// Writes the pages as a PDF file. Works without a display: when no application is running, one is
// started on the offscreen platform. The error text (UTF-8) when the file cannot be written.
std::optional<std::string> writePdf(const std::string& path, const Pages& pages,
                                    const std::string& family, int pointSize);

}  // namespace swissdraw::render
