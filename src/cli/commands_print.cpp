// print CODE REPORT [ARG] [--out FILE] [--pdf FILE] [--font FAMILY] [--font-size N].

#include <filesystem>

#include "cli/command.h"
#include "model/atomic_file.h"
#include "model/text.h"
#include "model/typed_number.h"
#ifdef SWISSDRAW_PDF
#include "render/page_renderer.h"
#endif

namespace swissdraw::cli {
namespace {

constexpr const char* kPrintUsage =
    "print CODE REPORT [ARG] [--out FILE] [--pdf FILE] [--font FAMILY] [--font-size N]";

// Where the pages of a print go.
struct PrintOutput {
    std::optional<std::string> textFile;  // nothing: standard output, unless a PDF is asked for
    std::optional<std::string> pdfFile;
    std::string fontFamily = "Courier";
    int fontSize = 10;
};

bool writePages(CliHost& host, const Pages& pages, const PrintOutput& output) {
    const std::string text = ansiToUtf8(pagesAsText(pages));
    if (output.textFile) {
        const FileWriteResult written = replaceFileAtomically(*output.textFile, text);
        if (!written.ok) {
            host.printError("The file " + *output.textFile +
                            " could not be written: " + written.reason);
            return false;
        }
    } else if (!output.pdfFile) {
        host.printText(text);
    }
    if (output.pdfFile) {
#ifdef SWISSDRAW_PDF
        if (const auto error =
                render::writePdf(*output.pdfFile, pages, output.fontFamily, output.fontSize)) {
            host.printError(*error);
            return false;
        }
#else
        host.printError("This swissdraw-cli was built without PDF output");
        return false;
#endif
    }
    return true;
}

int printCommand(const Registry& registry, Invocation& inv) {
    ArgParser parser({"--out", "--pdf", "--font", "--font-size"}, {});
    if (!parser.parse(inv.args)) {
        return usageError(inv, parser.error());
    }
    const auto& positionals = parser.positionals();
    if (positionals.size() < 2) {
        return usageError(inv, "print takes a CODE and a REPORT");
    }
    const Report* report = registry.findReport(positionals[1]);
    if (!report) {
        return usageError(inv, "unknown report " + positionals[1]);
    }
    PrintOutput output;
    output.textFile = parser.value("--out");
    output.pdfFile = parser.value("--pdf");
    if (const auto family = parser.value("--font")) {
        output.fontFamily = *family;
    }
    if (const auto size = parser.value("--font-size")) {
        const auto points = parseInt(*size);
        if (!points || *points < 4 || *points > 72) {
            return usageError(inv, "--font-size takes a size from 4 to 72 points");
        }
        output.fontSize = *points;
    }
    const std::vector<std::string> rest(positionals.begin() + 2, positionals.end());
    return withTournament(inv.host, positionals[0], [&](Tournament& t) {
        const size_t before = inv.host.printed().size();
        const int status = report->print(inv.host, t, rest);
        for (size_t job = before; job < inv.host.printed().size(); ++job) {
            if (!writePages(inv.host, inv.host.printed()[job], output)) {
                return kRefused;
            }
        }
        return status;
    });
}

}  // namespace

void addPrintCommands(Registry& registry) {
    registry.commands.push_back({"print", kPrintUsage, [&registry](Invocation& inv) {
                                     return printCommand(registry, inv);
                                 }});
}

}  // namespace swissdraw::cli
