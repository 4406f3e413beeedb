#pragma once
// frmM2: the match program of a round by player, in name order.

#include "ui/grid_window.h"

namespace swissdraw::ui {

class ProgramByPlayerWindow : public GridWindow {
    Q_OBJECT
  public:
    explicit ProgramByPlayerWindow(MainWindow& main);

    // ShowProgramByPlayer: every player of the round with table and opponent.
    void showProgram(int round);
};

}  // namespace swissdraw::ui
