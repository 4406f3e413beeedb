/*
 * Lays text pages out line by line on a QPrinter and can send the result to a PDF file. writePdf
 * makes sure a Qt application exists, sets up an A4 printer that writes to a temporary file, and
 * passes it with a resolved fixed-pitch font to printPages. The temporary file takes the target's
 * name only after printing succeeded.
 */
#include "render/page_renderer.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "model/text.h"

namespace swissdraw::render {

QFont printFont(const QString& family, int pointSize) {
    QFont font(family, pointSize);
    // QFontInfo describes the face Qt actually picked, which can differ from the family asked for.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(pointSize);
    }
    // The face the family resolved to, so that the font dialog finds it in its list.
    font.setFamily(QFontInfo(font).family());
    return font;
}

bool printPages(QPrinter& printer, const Pages& pages, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The font is tied to the printer device so that its point size scales to the printer's
    // resolution. The metrics use the same device, otherwise the line steps would not fit the
    // drawn text.
    painter.setFont(QFont(font, painter.device()));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF sheet = printer.pageLayout().paintRectPixels(printer.resolution());
    const double height = sheet.height();
    bool firstSheet = true;
    for (const Page& page : pages) {
        // The painter starts on a first sheet, so a new one is requested only before later pages.
        if (!firstSheet && !printer.newPage()) {
            return false;
        }
        firstSheet = false;
        // drawText takes the baseline, so the first line sits one ascent below the top edge.
        double y = metrics.ascent();
        for (const std::string& line : page) {
            // Checks the bottom of the line, not its baseline. With ascent 80, descent 20, spacing
            // 100 and height 250, the third baseline would be 280; 300 exceeds 250, so that line
            // starts a new sheet at 80.
            if (y + metrics.descent() > height) {
                if (!printer.newPage()) {
                    return false;
                }
                y = metrics.ascent();
            }
            painter.drawText(QPointF(0, y), QString::fromStdString(ansiToUtf8(line)));
            y += metrics.lineSpacing();
        }
    }
    return painter.end();
}

namespace {

// The command line has no application of its own: one on the offscreen platform, for its life.
void ensureApplication() {
    if (QCoreApplication::instance()) {
        return;
    }
    // QGuiApplication keeps referring to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "swissdraw-cli";
    static char* argv[] = {name, nullptr};
    // Must come before the application is constructed, because Qt chooses its platform there.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The platform's notes about its run-time folders are not the command's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

}  // namespace

std::optional<std::string> writePdf(const std::string& path, const Pages& pages,
                                    const std::string& family, int pointSize) {
    ensureApplication();
    // Written beside the target and renamed over it, so a failed print leaves no half file.
    const QString target = QString::fromStdString(path);
    const QString partial = target + ".part";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(partial);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const bool printed =
        printPages(printer, pages, printFont(QString::fromStdString(family), pointSize));
    std::error_code renamed;
    if (printed && QFileInfo(partial).size() > 0) {
        std::filesystem::rename(partial.toStdString(), path, renamed);
    }
    // A successful rename takes the partial file away; one that still exists means the rename was
    // skipped or failed. An earlier PDF at the target then stays as it was.
    if (!printed || QFileInfo(partial).exists() || renamed) {
        QFile::remove(partial);
        return "The PDF file " + path + " could not be written";
    }
    return std::nullopt;
}

}  // namespace swissdraw::render
