#pragma once
// frmM1: the match program of a round by table.

#include "ui/grid_window.h"

namespace swissdraw::ui {

class ProgramByTableWindow : public GridWindow {
    Q_OBJECT
  public:
    explicit ProgramByTableWindow(MainWindow& main);

    // ShowProgramByTable: the bye first, then every table in use with its result.
    void showProgram(int round);
};

}  // namespace swissdraw::ui
