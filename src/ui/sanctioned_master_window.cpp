#include "ui/sanctioned_master_window.h"

#include <QTableWidget>

#include "reports/sanctioned_reports.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

void centreHeadings(QTableWidget* grid, std::initializer_list<int> columns) {
    for (int c : columns) {
        if (QTableWidgetItem* cell = grid->item(0, c)) {
            cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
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
}

}  // namespace swissdraw::ui
