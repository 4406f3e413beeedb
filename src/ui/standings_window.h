#pragma once
// frmStilling: the current standings in a grid, with "&Update" to recalculate them.

#include "ui/form_window.h"

class QPushButton;
class QTableWidget;

namespace swissdraw::ui {

class StandingsWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit StandingsWindow(MainWindow& main);

    void activated() override;
    // ShowStandings: the grid filled from the StandingsTable, the caption with the time.
    void showStandings();

  private:
    QTableWidget* grid_;
    QPushButton* updateButton_;
};

}  // namespace swissdraw::ui
