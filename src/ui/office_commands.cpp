// The menu commands of the office and player reports: the sanctioned views, prints and files, the
// ranking-system file, the summary, the certificates and the progress report. Each handler checks
// the tournament again, whatever the menu's state.

#include "reports/certificate.h"
#include "reports/progress_report.h"
#include "reports/ranking_file.h"
#include "reports/sanctioned_reports.h"
#include "reports/tournament_summary.h"
#include "ui/main_window.h"
#include "ui/sanctioned_files_window.h"
#include "ui/sanctioned_master_window.h"
#include "ui/sanctioned_report_window.h"
#include "ui/summary_window.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

// Must run after the menus are built, since setCommand finds its actions by name. The handlers
// outlive this function: t and host refer to the objects the main window works with, not to
// locals, so capturing them by reference stays valid after the return.
void addOfficeCommands(MainWindow& main) {
    Tournament& t = main.tournament();
    Host& host = main.host();
    main.setCommand(QStringLiteral("viewSanctionedMasterList"), [&main, &t, &host] {
        // The check runs on each click and no window opens if it fails. showOrReveal returns the
        // window already loaded or a new one, and fill() follows in both cases, so a reused window
        // shows current data.
        if (openSanctionedMasterList(t, host)) {
            main.showOrReveal<SanctionedMasterWindow>(
                    [&main] { return new SanctionedMasterWindow(main); })
                ->fill();
        }
    });
    main.setCommand(QStringLiteral("viewSanctionedReport"), [&main, &t, &host] {
        if (openSanctionedReport(t, host)) {
            main.showOrReveal<SanctionedReportWindow>(
                    [&main] { return new SanctionedReportWindow(main); })
                ->fill();
        }
    });
    // Uses the same check as the sanctioned report view, but calls no fill() on its window.
    main.setCommand(QStringLiteral("performSaveSanctioned"), [&main, &t, &host] {
        if (openSanctionedReport(t, host)) {
            main.showOrReveal<SanctionedFilesWindow>(
                [&main] { return new SanctionedFilesWindow(main); });
        }
    });
    // The print and file commands open no child window here; they pass the tournament and the host
    // straight on.
    main.setCommand(QStringLiteral("printSanctionedMasterList"),
                    [&t, &host] { printSanctionedMasterList(t, host); });
    main.setCommand(QStringLiteral("printSanctionedReport"),
                    [&t, &host] { printSanctionedReport(t, host); });
    main.setCommand(QStringLiteral("performSaveRanking"),
                    [&t, &host] { saveResultsForRankingSystem(t, host); });
    main.setCommand(QStringLiteral("viewSummary"), [&main, &t, &host] {
        // The result is both the permission and the data: without lines no window is opened,
        // otherwise the same lines go into the new or reused window.
        if (const auto lines = viewTournamentSummary(t, host)) {
            main.showOrReveal<SummaryWindow>([&main] { return new SummaryWindow(main); })
                ->fill(*lines);
        }
    });
    main.setCommand(QStringLiteral("printSummary"),
                    [&t, &host] { printTournamentSummary(t, host); });
    main.setCommand(QStringLiteral("printCertificate"),
                    [&t, &host] { printCertificates(t, host); });
    main.setCommand(QStringLiteral("printProgressReport"),
                    [&t, &host] { printProgressReport(t, host); });
}

}  // namespace swissdraw::ui
