#pragma once
// frmDouble: the combined standings of both tournaments of a double tournament in a grid.

#include "reports/standings_view.h"
#include "ui/form_window.h"

class QTableWidget;

namespace swissdraw::ui {

class DoubleStandingsWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit DoubleStandingsWindow(MainWindow& main);

    // ShowCombinedStandings in the window: the caption with the time, the grid filled.
    void showGrid(const Grid& grid);

  private:
    QTableWidget* grid_;
};

}  // namespace swissdraw::ui
