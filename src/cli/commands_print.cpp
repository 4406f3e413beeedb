// print CODE REPORT [ARG] [--out FILE] [--pdf FILE] [--font FAMILY] [--font-size N], and the views
// and reports of the player lists, the standings and the match programs.

#include <filesystem>

#include "cli/command.h"
#include "model/atomic_file.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "reports/match_program_print.h"
#include "reports/match_program_view.h"
#include "reports/match_slips.h"
#include "reports/player_lists.h"
#include "reports/standings_print.h"
#ifdef SWISSDRAW_PDF
#include "render/page_renderer.h"
#endif

namespace swissdraw::cli {
namespace {

// Turns a report name and its options into pages on standard output, in a text file or in a PDF,
// and shows three of the same reports as grids. The print command finds the report in the
// registry, runs it inside withTournament and then passes the jobs that the run added to the
// host's printed list to writePages. Reports and views open the player list or the program first
// and stop with kRefused if that fails. Those about a single round then share one check of the
// ROUND argument.
constexpr const char* kPrintUsage =
    "print CODE REPORT [ARG] [--out FILE] [--pdf FILE] [--font FAMILY] [--font-size N]";

// Where the pages of a print go.
struct PrintOutput {
    std::optional<std::string> textFile;  // nothing: standard output, unless a PDF is asked for
    // May be set together with textFile; the text file is then written first and the PDF after it.
    std::optional<std::string> pdfFile;
    // Family and size reach the PDF writer alone; the text output is the same whatever they are.
    std::string fontFamily = "Courier";
    int fontSize = 10;
};

// Writes one print job and returns false once a target has failed, after printing the reason. The
// targets are not undone together: if the PDF fails, a text file written just before it stays.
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
    // Looked up before the tournament is opened, so a mistyped report name is a usage error and
    // does not depend on the CODE being good.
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
        // Both ends are allowed: 4 and 72 pass, while 3, 73 and text that is no number are usage
        // errors.
        if (!points || *points < 4 || *points > 72) {
            return usageError(inv, "--font-size takes a size from 4 to 72 points");
        }
        output.fontSize = *points;
    }
    // For "print CODE program-by-table 3" this holds just "3". The check for two positionals above
    // keeps begin() + 2 within the vector.
    const std::vector<std::string> rest(positionals.begin() + 2, positionals.end());
    return withTournament(inv.host, positionals[0], [&](Tournament& t) {
        // The host's list of jobs may already hold some, so the count taken before the run marks
        // where this report's own jobs begin. The loop does not look at status: pages produced
        // before a refusal are still written, and a failed write turns the outcome into kRefused.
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

// The round of a match program view or print: a number from 1 to CurrentRound, as the chooser
// offers them.
std::optional<int> chosenProgramRound(CliHost& host, const Tournament& t,
                                      const std::vector<std::string>& args, const char* usage) {
    // A wrong number of arguments and a round out of range both come back as nothing. Callers tell
    // them apart by testing args.size() again, to return kUsage for the first and kRefused for the
    // second.
    if (args.size() != 1) {
        host.printError(std::string("usage: swissdraw-cli [OPTIONS] ") + usage);
        return std::nullopt;
    }
    const auto round = wholeInRange(utf8ToAnsi(args[0]), 1, t.currentRound);
    if (!round) {
        host.printError("refused: the rounds to choose from are 1 to " +
                        std::to_string(t.currentRound));
    }
    return round;
}

int showMasterList(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    if (!openPlayerList(t, host)) {
        return kRefused;
    }
    return showGrid(host, masterListCaption(t, host.currentTime()), masterListGrid(t));
}

int showByName(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    if (!openPlayerList(t, host)) {
        return kRefused;
    }
    return showGrid(host, byNameCaption(host.currentTime()), byNameGrid(t));
}

int showProgramByPlayer(CliHost& host, Tournament& t, const std::vector<std::string>& args) {
    if (!openProgramView(t, host)) {
        return kRefused;
    }
    const auto round = chosenProgramRound(host, t, args, "show CODE program-by-player ROUND");
    if (!round) {
        return args.size() != 1 ? kUsage : kRefused;
    }
    return showGrid(host, programByPlayerCaption(*round, host.currentTime()),
                    programByPlayerGrid(t, *round));
}

// A match program print of a chosen round.
Report roundReport(const char* name, void (*print)(const Tournament&, Host&, int)) {
    // The lambda outlives this call, so it copies both captures. What it copies of name is the
    // pointer, so the text must live as long as the registry; the string literals passed below do.
    return {name,
            [name, print](CliHost& host, Tournament& t, const std::vector<std::string>& args) {
                if (!openProgramPrint(t, host)) {
                    return kRefused;
                }
                // Kept in a named string because chosenProgramRound takes a plain pointer, which
                // must stay valid during the call.
                const std::string usage = std::string("print CODE ") + name + " ROUND";
                const auto round = chosenProgramRound(host, t, args, usage.c_str());
                if (!round) {
                    return args.size() != 1 ? kUsage : kRefused;
                }
                // The print function returns nothing, so once the round is accepted the report
                // counts as done.
                print(t, host, *round);
                return kDone;
            }};
}

}  // namespace

void addPrintCommands(Registry& registry) {
    // The registry is captured by reference and searched when the command runs, so reports added
    // after this line are found too. It must outlive the command and must not be moved elsewhere.
    registry.commands.push_back({"print", kPrintUsage, [&registry](Invocation& inv) {
                                     return printCommand(registry, inv);
                                 }});
    registry.views.push_back({"master-list", showMasterList});
    registry.views.push_back({"by-name", showByName});
    registry.views.push_back({"program-by-player", showProgramByPlayer});
    registry.reports.push_back(plainReport("master-list", printMasterList));
    registry.reports.push_back(plainReport("by-name", printPlayersByName));
    registry.reports.push_back(plainReport("standings", printStandings));
    registry.reports.push_back(roundReport("program-by-table", printProgramByTable));
    registry.reports.push_back(roundReport("program-by-player", printProgramByPlayer));
    // A lambda without captures converts to the plain function pointer that roundReport takes;
    // giving it a capture would stop this from compiling.
    registry.reports.push_back(roundReport(
        "match-slips",
        [](const Tournament& t, Host& host, int round) { printMatchSlips(t, host, round); }));
}

}  // namespace swissdraw::cli
