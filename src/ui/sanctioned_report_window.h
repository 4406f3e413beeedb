#pragma once
// frmDCreport: the sanctioned tournament report, every match outcome by round, three to a row.

#include "ui/grid_window.h"

namespace swissdraw::ui {

class SanctionedReportWindow : public GridWindow {
    Q_OBJECT
  public:
    explicit SanctionedReportWindow(MainWindow& main);
    // Fills the grid from the rounds so far and the playoff file, with the caption and the time.
    void fill();
};

}  // namespace swissdraw::ui
