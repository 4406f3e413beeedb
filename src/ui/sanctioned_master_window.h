#pragma once
// frmMaster: the sanctioned master list, every player with his membership number, in a grid.

#include "ui/grid_window.h"

namespace swissdraw::ui {

class SanctionedMasterWindow : public GridWindow {
    Q_OBJECT
  public:
    explicit SanctionedMasterWindow(MainWindow& main);
    // Fills the grid, with the caption and the time.
    void fill();
};

// The headings of these columns are centred whatever their cells are.
void centreHeadings(QTableWidget* grid, std::initializer_list<int> columns);
// Widens the columns where this face's font needs more room than the given widths, and the child
// window with them; it never shrinks.
void widenToTexts(QTableWidget* grid, FormWindow& form);

}  // namespace swissdraw::ui
