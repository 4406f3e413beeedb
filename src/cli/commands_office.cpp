// The office and player reports: show and print the sanctioned master list and tournament report
// and the tournament summary, print certificates and the progress report, and save the sanctioned
// files and the ranking-system file.

#include "cli/answering_host.h"
#include "cli/command.h"
#include "model/text.h"
#include "reports/certificate.h"
#include "reports/progress_report.h"
#include "reports/ranking_file.h"
#include "reports/sanctioned_reports.h"
#include "reports/tournament_summary.h"

namespace swissdraw::cli {
namespace {

int showSanctionedMasterList(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    if (!openSanctionedMasterList(t, host)) {
        return kRefused;
    }
    return showGrid(host, sanctionedMasterListCaption(t, host.currentTime()),
                    sanctionedMasterListGrid(t));
}

int showSanctionedReport(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    if (!openSanctionedReport(t, host)) {
        return kRefused;
    }
    return showGrid(host, sanctionedReportCaption(t, host.currentTime()),
                    sanctionedReportGrid(t, host));
}

int showSummary(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    const auto items = viewTournamentSummary(t, host);
    if (!items) {
        return kRefused;
    }
    host.print("Tournament Summary");
    for (const auto& item : *items) {
        host.print(item);
    }
    return kDone;
}

// The certificate of PLAYER: the number is the answer to the input box; "More ?" is answered by
// --yes, and the next input box, with no answer left, ends the series.
int printCertificateReport(CliHost& host, Tournament& t, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        host.printError("usage: swissdraw-cli [OPTIONS] print CODE certificate PLAYER");
        return kUsage;
    }
    AnsweringHost answering(host, {utf8ToAnsi(args[0])});
    const size_t before = host.printed().size();
    if (!printCertificates(t, answering)) {
        return kRefused;
    }
    return host.printed().size() > before ? kDone : kRefused;
}

int oneCodeCommand(Invocation& inv, const char* name,
                   const std::function<bool(Tournament&, Host&)>& body) {
    if (inv.args.size() != 1) {
        return usageError(inv, std::string(name) + " takes a CODE");
    }
    return withTournament(inv.host, inv.args[0],
                          [&](Tournament& t) { return body(t, inv.host) ? kDone : kRefused; });
}

// Perform > "Save San&ctioned Reports to Diskette": the window's notice, then "&Make file".
bool saveSanctioned(Tournament& t, Host& host, CliHost& cli) {
    if (!openSanctionedReport(t, host)) {
        return false;
    }
    for (const auto& line : sanctionedFilesNotice(t)) {
        cli.print(line);
    }
    return makeSanctionedFiles(t, host);
}

}  // namespace

void addOfficeCommands(Registry& registry) {
    registry.commands.push_back({"save-sanctioned", "save-sanctioned CODE", [](Invocation& inv) {
                                     return oneCodeCommand(
                                         inv, "save-sanctioned", [&inv](Tournament& t, Host& host) {
                                             return saveSanctioned(t, host, inv.host);
                                         });
                                 }});
    registry.commands.push_back({"save-ranking", "save-ranking CODE", [](Invocation& inv) {
                                     return oneCodeCommand(
                                         inv, "save-ranking", [](Tournament& t, Host& host) {
                                             return saveResultsForRankingSystem(t, host);
                                         });
                                 }});
    registry.views.push_back({"sanctioned-master-list", showSanctionedMasterList});
    registry.views.push_back({"sanctioned-report", showSanctionedReport});
    registry.views.push_back({"summary", showSummary});
    registry.reports.push_back(plainReport("sanctioned-master-list", printSanctionedMasterList));
    registry.reports.push_back(plainReport("sanctioned-report", printSanctionedReport));
    registry.reports.push_back(plainReport("summary", printTournamentSummary));
    registry.reports.push_back(plainReport("progress", printProgressReport));
    registry.reports.push_back({"certificate", printCertificateReport});
}

}  // namespace swissdraw::cli
