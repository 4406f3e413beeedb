/*
 * Fills a grid with the sanctioned master list and holds two grid helpers that the tournament
 * report window shares. Both helpers work on cells that are already there, so fill calls showGrid
 * before them.
 */
#include "ui/sanctioned_master_window.h"

#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableWidget>

#include "reports/sanctioned_reports.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

void centreHeadings(QTableWidget* grid, std::initializer_list<int> columns) {
    for (int c : columns) {
        // item gives null for a cell that was never set or a column outside the grid; such a
        // column is passed over.
        if (QTableWidgetItem* cell = grid->item(0, c)) {
            cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
}

void widenToTexts(QTableWidget* grid, FormWindow& form) {
    int needed = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid->columnCount(); ++c) {
        const int given = grid->columnWidth(c);
        grid->resizeColumnToContents(c);
        // Fitting to the contents can also narrow a column, so the larger width wins: given 80, a
        // need of 60 leaves 80 and a need of 95 gives 95.
        grid->setColumnWidth(c, std::max(given, grid->columnWidth(c)));
        needed += grid->columnWidth(c);
    }
    QMdiSubWindow* sub = form.subWindow();
    const int missing = needed - grid->width();
    if (sub && missing > 0 && !sub->isMaximized() && !sub->isMinimized()) {
        sub->resize(sub->width() + missing, sub->height());
    }
}

SanctionedMasterWindow::SanctionedMasterWindow(MainWindow& main)
    : GridWindow(main, "frmMaster", QStringLiteral("Master List")) {
    setFormSize(5970, 5625);
    setBorder(Border::SizableNoMaximise);
}

void SanctionedMasterWindow::fill() {
    showGrid(sanctionedMasterListCaption(t(), host().currentTime()), sanctionedMasterListGrid(t()));
    centreHeadings(grid_, {0, 2});
    widenToTexts(grid_, *this);
}

}  // namespace swissdraw::ui
