#pragma once
// Fills a grid control from a grid of the core: header rows fixed and grey, column widths in twips
// (or what a cell needs where this platform's font is wider).

#include <functional>
#include <vector>

#include "reports/standings_view.h"

class QTableWidget;

namespace swissdraw::ui {

// `centred(column)` says which columns are centred; the others are left-aligned.
void fillGrid(QTableWidget* table, const Grid& grid, const std::vector<int>& columnTwips,
              const std::function<bool(int column)>& centred);

}  // namespace swissdraw::ui
