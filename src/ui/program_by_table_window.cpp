#include "ui/program_by_table_window.h"

#include "reports/match_program_view.h"

namespace swissdraw::ui {

ProgramByTableWindow::ProgramByTableWindow(MainWindow& main)
    : GridWindow(main, "frmM1", QStringLiteral("Match Program by Table")) {
    setFormSize(6840, 5400);
    setFormLeft(500);
    setBorder(Border::Sizable);
}

void ProgramByTableWindow::showProgram(int round) {
    showGrid(programByTableCaption(round, host().currentTime()), programByTableGrid(t(), round));
}

}  // namespace swissdraw::ui
