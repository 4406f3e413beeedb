#pragma once
// The base of the list windows that show one grid: the grid follows the window's size in the
// normal window state, and is filled from a report's grid with the fixed header row, the column
// widths and centring, and a repaint after each of the first rows.

#include "reports/list_grid.h"
#include "ui/form_window.h"

class QTableWidget;

namespace swissdraw::ui {

// A grid as the list windows show it: no headers of its own, read-only, no selection.
void setUpListGrid(QTableWidget* grid);

class GridWindow : public FormWindow {
    Q_OBJECT
  public:
    GridWindow(MainWindow& main, const char* formName, const QString& caption);

  protected:
    // On a resize the grid takes the window's size less these margins (twips).
    void setGridMargins(int widthTwips, int heightTwips);
    // Fills the grid under the hourglass and sets the caption.
    void showGrid(const std::string& caption, const ListGrid& grid);

    void resizeEvent(QResizeEvent* event) override;

    QTableWidget* grid_;

  private:
    int marginWidth_ = 300;
    int marginHeight_ = 600;
};

}  // namespace swissdraw::ui
