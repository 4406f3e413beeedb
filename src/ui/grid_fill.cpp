/*
 * Copies a report grid into a table control, replacing what was there, and then sizes the columns.
 * The widths come last because they are measured from the cells just filled in.
 */
#include "ui/grid_fill.h"

#include <QTableWidget>

#include "ui/form_style.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {

void fillGrid(QTableWidget* table, const Grid& grid, const std::vector<int>& columnTwips,
              const std::function<bool(int column)>& centred) {
    const int columns = grid.rows.empty() ? 0 : static_cast<int>(grid.rows.front().size());
    table->clear();
    table->setColumnCount(columns);
    table->setRowCount(static_cast<int>(grid.rows.size()));
    const QColor fixed = formColor(0xC0C0C0);
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
        // The first row sets the column count. A shorter row leaves its remaining cells without an
        // item, and a longer one is cut off.
        for (int c = 0; c < columns && c < static_cast<int>(grid.rows[r].size()); ++c) {
            auto* cell = new QTableWidgetItem(fromAnsi(grid.rows[r][c]));
            cell->setTextAlignment((centred(c) ? Qt::AlignHCenter : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
            if (r < grid.fixedRows) {
                cell->setBackground(fixed);
            }
            table->setItem(r, c, cell);
        }
    }
    for (int c = 0; c < columns; ++c) {
        table->resizeColumnToContents(c);
        // A column without a given width counts as 0 and takes what its contents need. A given 580
        // twips make 38 pixels, so contents needing 45 win.
        const int given = c < static_cast<int>(columnTwips.size()) ? twips(columnTwips[c]) : 0;
        table->setColumnWidth(c, std::max(given, table->columnWidth(c)));
    }
}

}  // namespace swissdraw::ui
