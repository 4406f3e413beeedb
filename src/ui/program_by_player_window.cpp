/*
 * Shows one round's match program by player in a grid; each call to showProgram builds the caption
 * and rows anew from the tournament, so calling it again picks up later changes.
 */
#include "ui/program_by_player_window.h"

#include <QTableWidget>

#include "reports/match_program_view.h"

namespace swissdraw::ui {

ProgramByPlayerWindow::ProgramByPlayerWindow(MainWindow& main)
    : GridWindow(main, "frmM2", QStringLiteral("Match Program by Player")) {
    setFormSize(6480, 5430);
    setFormLeft(700);
    setBorder(Border::Sizable);
    // Five columns and one fixed row from the start.
    grid_->setColumnCount(5);
    grid_->setRowCount(1);
}

void ProgramByPlayerWindow::showProgram(int round) {
    showGrid(programByPlayerCaption(round, host().currentTime()), programByPlayerGrid(t(), round));
}

}  // namespace swissdraw::ui
