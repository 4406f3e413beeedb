#include "ui/grid_window.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTableWidget>

#include "ui/form_style.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {
namespace {

// The window repaints after each of these first rows, so the top of a long list shows at once.
constexpr int kRepaintedRows = 21;

}  // namespace

void setUpListGrid(QTableWidget* grid) {
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFont(formFont(8));
    grid->verticalHeader()->setDefaultSectionSize(18);
}

GridWindow::GridWindow(MainWindow& main, const char* formName, const QString& caption)
    : FormWindow(main, formName, caption), grid_(named(new QTableWidget(this), "Grid1")) {
    setUpListGrid(grid_);
}

void GridWindow::setGridMargins(int widthTwips, int heightTwips) {
    marginWidth_ = widthTwips;
    marginHeight_ = heightTwips;
}

void GridWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    // The margins count from the window's outer size, as the form's measures do.
    const QMdiSubWindow* sub = subWindow();
    if (sub && (sub->isMinimized() || sub->isMaximized())) {
        return;
    }
    const QSize outer = sub ? sub->size() : size();
    grid_->setGeometry(0, 0, std::max(0, outer.width() - twips(marginWidth_)),
                       std::max(0, outer.height() - twips(marginHeight_)));
}

void GridWindow::showGrid(const std::string& caption, const ListGrid& grid) {
    Hourglass busy(host());
    setWindowTitle(fromAnsi(caption));
    const int columns = static_cast<int>(grid.columnWidths.size());
    grid_->clear();
    grid_->setColumnCount(columns);
    grid_->setRowCount(std::max(grid.rowCount, static_cast<int>(grid.rows.size())));
    // A column is as wide as the form gives it, or as its heading needs where that is wider: a
    // narrow "Table" column would otherwise read "Ta...".
    const QFontMetrics metrics(grid_->font());
    constexpr int kCellPadding = 10;
    for (int c = 0; c < columns; ++c) {
        const int heading =
            grid.rows.empty() || c >= static_cast<int>(grid.rows.front().size())
                ? 0
                : metrics.horizontalAdvance(fromAnsi(grid.rows.front()[c])) + kCellPadding;
        grid_->setColumnWidth(c, std::max(twips(grid.columnWidths[c]), heading));
    }
    const QColor fixed = formColor(0xC0C0C0);
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
        for (int c = 0; c < columns && c < static_cast<int>(grid.rows[r].size()); ++c) {
            auto* cell = new QTableWidgetItem(fromAnsi(grid.rows[r][c]));
            const std::vector<bool>& centring =
                r > 0 && !grid.cellsCentred.empty() ? grid.cellsCentred : grid.centred;
            const bool centred = c < static_cast<int>(centring.size()) && centring[c];
            cell->setTextAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            if (r == 0) {
                cell->setBackground(fixed);
            }
            grid_->setItem(r, c, cell);
        }
        if (r <= kRepaintedRows) {
            host().processEvents();
        }
    }
}

}  // namespace swissdraw::ui
