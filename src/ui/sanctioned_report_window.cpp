/*
 * Shows the tournament report in a grid, filled in the same order as the master list: the cells
 * first, then the centred first heading and the widening, which need them.
 */
#include "ui/sanctioned_report_window.h"

#include "reports/sanctioned_reports.h"
#include "ui/main_window.h"
#include "ui/sanctioned_master_window.h"

namespace swissdraw::ui {

SanctionedReportWindow::SanctionedReportWindow(MainWindow& main)
    : GridWindow(main, "frmDCreport", QStringLiteral("Tournament Report")) {
    setFormSize(6960, 5595);
    setBorder(Border::Sizable);
}

void SanctionedReportWindow::fill() {
    showGrid(sanctionedReportCaption(t(), host().currentTime()), sanctionedReportGrid(t(), host()));
    centreHeadings(grid_, {0});
    widenToTexts(grid_, *this);
}

}  // namespace swissdraw::ui
